#pragma once

#include "formats/numbers.h"
#include "forms/forms.h"
#include "vessels/inputs/main_data.h"

namespace korvex::vessels {

/// What the main-data dialogs of the agitated and the vertical vessel have in common.
class MainDataDialog : public Dialog {
protected:
    struct Form {
        std::string caption, materialTable, supportCaption, diameterHint;
        /// Metric, then imperial.
        std::vector<Options::Entry> series;
        /// The lower heads that show for the old codes 1 to 3.
        std::array<int, 3> successors;
    };
    MainDataDialog(const Installation& installation, const MainData& data, const Form& form);

    /// The sizes and materials, then the dialog's own `choices`, the hint and the buttons.
    void arrange(const Item& choices);
    Item lowerHeadFrame();
    /// What was handed in, with the common controls' values. No lower head leaves its code as it was.
    MainData enteredBody() const;
    /// Asks only if the series is not the one that was handed in.
    bool seriesAgreed() const;
    static void inform(std::string_view message);

    const MainData stored;
    Options lowerHead, series;
    CheckBox support, flange{this, "Check2", "有无设备法兰"}, weldDetails{this, "Check3", "有无焊接节点图"},
        fittings{this, "Check4", "有无管法兰连接件"};
    Button ok{this, "Command1", "确认"};

private:
    TextBox diameter{this, "Text1"}, height{this, "Text2"}, shellWall{this, "Text3"}, upperWall{this, "Text4"},
        lowerWall{this, "Text5"};
    ComboBox shellMaterial{this, "Combo1", 14}, upperMaterial{this, "Combo2", 14},
        lowerMaterial{this, "Combo3", 14};
    HintPanel hint{this, "Label9", 2};
    Button cancel{this, "Command2", "取消"};
};

} // namespace korvex::vessels
