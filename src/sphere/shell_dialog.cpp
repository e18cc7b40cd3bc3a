#include "sphere/shell_dialog.h"

#include "shared/suite/stored_choice.h"

#include "sphere/data_dialog.h"
#include "sphere/shell_series.h"
#include "sphere/sketches.h"

namespace korvex::sphere {
namespace {

struct Shell {
    std::string division = "0"; ///< "0" standard
    std::string volume, thickness;
    std::string type = "1"; ///< "1" orange petals, "2" mixed
    std::string polePieces, zones, columns, plateLength, plateWidth, material, wrapAngle;
};

/// The lists are stored as typed, and shown trimmed.
struct ListText : Untrimmed {
    static void read(const std::string& text, std::string& value) { value = trim(text); }
};

constexpr auto shellFields =
    fields(field<&Shell::division>(1), field<&Shell::volume>(2, ListText{}), field<&Shell::thickness>(3),
           field<&Shell::type>(4), field<&Shell::polePieces>(5), field<&Shell::zones>(6, ListText{}),
           field<&Shell::columns>(7, ListText{}), field<&Shell::plateLength>(8), field<&Shell::plateWidth>(9),
           field<&Shell::material>(10, ListText{}), field<&Shell::wrapAngle>(13));

class ShellDialog : public DataDialog {
public:
    explicit ShellDialog(const Host& program) : DataDialog(program, "ShellParam", "主体参数") {
        layout(Column{Row{Column{Row{Group{"分瓣", division.down()}, Group{"型式", type.down()}},
                                 Group{"极板参数", Fields{{"中间板包角", wrapAngle}}}},
                          picture},
                      Row{Fields{{"球罐公称容积 (M**3)", volume},
                                 {"上/下极板分块数", polePieces},
                                 {"球罐分带数", zones},
                                 {"支柱根数", columns}},
                          Fields{{"球壳厚度(mm)", thickness},
                                 {"板材长度(mm)", plateLength},
                                 {"板材宽度(mm)", plateWidth},
                                 {"球壳材料", material}}},
                      buttons(false)});
        setTabOrder({division[0], division[1], type[0], type[1], volume});
        sketches::petals().drawIn(picture);
        picture.onClick = host.openPetalDivision;
        explain(wrapAngle, "中间板包角是由板材宽度而定,如无法确定可以不输,由程序内定");
        material.addAll(host.list("matname1.txt"));
        for (const Input* number : std::initializer_list<const Input*>{&volume, &thickness, &zones, &columns,
                                                                       &plateLength, &plateWidth, &wrapAngle})
            holdsANumber(*number);

        division.onClick = [this] {
            picture.setVisible(!isStandard());
            offerVolumes();
        };
        type.onClick = [this] {
            offerVolumes();
            polePieces.setItems(isMixed() ? Texts{"7"} : Texts{"2", "3"});
        };
        volume.onClick = volume.onChange = [this] { offerDivision(); };
        zones.onClick = zones.onChange = [this] { offerColumns(); };
        load(host.startsEmpty ? Shell{} : shellFields.load(host.records, at::shell));
    }

private:
    bool isStandard() const { return division.index() == 0; }
    bool isMixed() const { return type.index() == 1; }

    void offerVolumes() { volume.setItems(standardVolumes(isStandard() && isMixed())); }

    void offerDivision() {
        const Division standard = standardDivision(volume.text(), isMixed());
        zones.setItems(standard.zones);
        columns.setItems(standard.columns);
    }

    void offerColumns() {
        const auto counts = columnsForZones(volume.text(), isMixed(), zones.text());
        if (!counts) return;
        if (counts->empty()) columns.clear();
        for (int i = 0; i < std::ssize(*counts); ++i) {
            if (i < columns.count())
                columns.setItem(i, (*counts)[i]);
            else
                columns.add((*counts)[i]);
        }
    }

    void load(const Shell& shell) {
        division.select(shell.division == "0" ? 0 : 1);
        type.select(shell.type == "1" ? 0 : 1);
        volume.setText(shell.volume);
        thickness.setText(shell.thickness);
        // A count that the type does not offer is reported, and shown and kept all the same.
        if (!shell.polePieces.empty() && !polePieces.setText(shell.polePieces)) {
            warn("数据文件有错！忽略");
            showStoredChoice(polePieces, shell.polePieces);
        }
        zones.setText(shell.zones);
        columns.setText(shell.columns);
        plateLength.setText(shell.plateLength);
        plateWidth.setText(shell.plateWidth);
        material.setText(shell.material);
        wrapAngle.setText(shell.wrapAngle);
    }

    RecordFile::Changes entered() const override {
        const Shell shell{isStandard() ? "0" : "1", volume.text(),   thickness.text(), isMixed() ? "2" : "1",
                          polePieces.text(),        zones.text(),    columns.text(),   plateLength.text(),
                          plateWidth.text(),        material.text(), wrapAngle.text()};
        ProjRec record = shellFields.write(shell, host.records.read(at::shell));
        zeroIfBlank(record, at::shellExtraCount);
        return {{at::shell, record}};
    }

    Options division{this, {{"Option1", "标准分瓣"}, {"Option2", "非标准分瓣"}}};
    Options type{this, {{"Option3", "纯橘瓣"}, {"Option4", "混合型"}}};
    PictureBox picture{this, "Picture1", 110, 110};
    ComboBox volume{this, "Combo1"}, zones{this, "Combo3"}, columns{this, "Combo4"}, material{this, "Combo5"};
    PickList polePieces{this, "Combo2"};
    TextBox thickness{this, "Text1"}, plateLength{this, "Text2"}, plateWidth{this, "Text3"},
        wrapAngle{this, "Text4"};
};

} // namespace

DialogPtr makeShellDialog(const Host& host) {
    return std::make_unique<ShellDialog>(host);
}

} // namespace korvex::sphere
