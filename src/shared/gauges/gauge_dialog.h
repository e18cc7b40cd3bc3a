#pragma once

#include "forms/forms.h"

#include "shared/gauges/gauge.h"
#include "shared/record_bar/record_bar.h"

namespace korvex::gauges {

/// What the two gauge dialogs share: the gauge itself, its flange and its pipe. Each adds where it sits.
class GaugeDialog : public Dialog {
public:
    std::vector<Gauge> entered() const { return bar.kept(); }

protected:
    struct Form {
        std::string_view name, caption, lengthName, helpName, helpFile;
        /// Names the second material of each standard.
        std::string_view materialTable;
        record_bar::BarOptions bar;
    };

    GaugeDialog(const Installation& installation, const std::vector<Gauge>& gauges, const Form& form);

    /// Chooses the first standard and shows the first gauge, once the subclass has set its handlers.
    void start();
    void chooseStandard();
    void chooseLength();
    /// Asks for the position of a nozzle on the shell only if the gauge reaches beyond shellNozzleLimit.
    void offerShellNozzle();

    Item gaugeFields();
    Item flangeFields();
    Item bottomRow() { return Column{prompt, Buttons{help}}; }

    float shellNozzleLimit = 0;

    HintPanel prompt{this, "Prompt", 1};
    record_bar::RecordBar<Gauge> bar;
    Tabs tabs{this, "SSTab1"};
    TextBox nozzle1{this, "Text0"}, nozzle2{this, "Text1"}, position1{this, "Text2"}, position2{this, "Text3"};
    TextBox pipeDiameter{this, "Text4"}, pipeWall{this, "Text5"}, projection{this, "Text6"};
    TextBox weight{this, "Text8"}, shellNozzlePosition{this, "Text9"};
    ComboBox standard{this, "cmb10", 14}, length, pipeMaterial{this, "cmb7"}, flangeMaterial{this, "Cmb6"};
    ComboBox flangeStandard{this, "Cmb1"}, pressure{this, "Cmb2"}, dn{this, "Cmb3"};
    PickList facing{this, "Cmb4", {"突面", "凸面"}}, mounting{this, "cmb9"},
        head{this, "Cmb8", {"左封头", "右封头"}};

private:
    void show(const Gauge& gauge);
    void store(Gauge& gauge) const;
    std::optional<std::string> tableWeight() const;
    void proposePipe();

    Texts secondMaterials;
    /// The options that the designer has chosen since the gauge was shown.
    struct Chosen {
        bool facing = false, style = false, material = false;
    } chosen_;
    bool showing_ = false;

    Options structure{this, {{"Op1", "普通型"}, {"Op2", "保温型"}}};
    Options material{this, {{"Op3", "碳钢"}, {"Op4", "不锈钢"}}};
    Options bottomPart{this, {{"Op5", "阀门"}, {"Op6", "螺塞"}}};
    Frame bottomFrame{this, "Frame8", "液面计底部配零部件"};
    Button help;
};

} // namespace korvex::gauges
