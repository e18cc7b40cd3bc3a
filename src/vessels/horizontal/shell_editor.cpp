#include "vessels/horizontal/shell_editor.h"

#include "forms/forms.h"
#include "vessels/editing/showing.h"
#include "vessels/horizontal/cells.h"
#include "vessels/horizontal/help.h"

#include <fmt/core.h>

namespace korvex::dovi {
namespace {

class ShellEditor : public Dialog {
public:
    ShellEditor(const Installation& installation, const MainData& stored, ShellEditorOptions options)
        : Dialog("ztcsfrm", "筒体和封头"), stored(stored), seriesInForce(static_cast<int>(stored.series)) {
        layout(Column{Row{Fields{{"筒体公称直径 mm", diameter},
                                 {"筒体长度 mm", length},
                                 {"筒体厚度 mm", shellThickness},
                                 {"封头厚度 mm", headThickness},
                                 {"筒体材料", shellMaterial},
                                 {"封头材料", headMaterial}},
                          Group{"设备法兰安装方式", mounting.down()}, Group{"小接管加固方式", bracing.down()}},
                      Row{Group{"接管类型", series.across()}, Column{weldDetails, connectionParts}}, hint,
                      Buttons{ok, cancel, help}});
        shellMaterial.addAll(vessels::tableItems(installation, "COM\\MATNAME8.TXT"));
        headMaterial.addAll(vessels::tableItems(installation, "COM\\MATNAME7.TXT"));
        showStored();
        giveHints();
        mounting.onClick = [this] { mountingPicked = true; };
        bracing.onClick = [this] { bracingPicked = true; };

        if (options.asksBeforeSeriesChange) series.onClick = [this] { confirmSeries(); };
        ok.onClick = [this] {
            const std::string fault = CheckShellData();
            showHint(fault);
            if (fault.empty()) accept();
        };
        cancel.onClick = [this] { close(); };
        help.onClick = [&installation] { showVesselHelp(installation); };
    }

    MainData entered() const {
        MainData main = stored;
        main.ShellDN = singleValue(diameter.text());
        main.ShellLength = singleValue(length.text());
        main.ShellThick = singleValue(shellThickness.text());
        main.HeadThick = singleValue(headThickness.text());
        main.ShellMaterial = shellMaterial.trimmed();
        main.HeadMaterial = headMaterial.trimmed();
        main.WeldDetailFlag = weldDetails.checked() ? 1 : 0;
        main.PipeLinkFlag = connectionParts.checked() ? 1 : 0;
        // A stored code that no option stands for stays until the designer picks one.
        if (mountingPicked) main.FlangeMounting = toInt16(mounting.index());
        if (bracingPicked) main.NozzleBracing = toInt16(bracing.index());
        main.series = static_cast<PipeSeries>(series.index());
        main.TitleDoneMark = main.MainDoneMark = 1;
        return main;
    }

private:
    static void selectOrFirst(Options& options, int position) {
        options.select(position >= 0 && position < options.count() ? position : 0);
    }

    void showStored() {
        diameter.setText(BasicNumberText(stored.ShellDN));
        length.setText(BasicNumberText(stored.ShellLength));
        shellThickness.setText(BasicNumberText(stored.ShellThick));
        headThickness.setText(BasicNumberText(stored.HeadThick));
        shellMaterial.setText(fit(stored.ShellMaterial, cellWidth));
        headMaterial.setText(fit(stored.HeadMaterial, cellWidth));
        selectOrFirst(mounting, stored.FlangeMounting);
        selectOrFirst(bracing, stored.NozzleBracing);
        series.select(seriesInForce);
        weldDetails.setChecked(stored.WeldDetailFlag != 0);
        connectionParts.setChecked(stored.PipeLinkFlag != 0);
    }

    void giveHints() {
        showHint("");
        weldDetails.onPointer = [this] { showHint("选中此项可输出焊接节点图"); };
        connectionParts.onPointer = [this] { showHint("有法兰盖或配对法兰选此项"); };
        length.onGotFocus = length.onPointer = [this] { showHint("筒体二焊缝线或二密封面间距离"); };
        onPointer = [this] { showHint(""); };
    }

    void showHint(std::string_view text) {
        hint.setText(text);
        hint.setVisible(!text.empty());
    }

    /// Names the last box that is empty, if any is.
    std::string CheckShellData() const {
        if (headThickness.text().empty()) return " 封头厚度不能为空！";
        if (shellThickness.text().empty()) return " 筒体厚度不能为空！";
        if (length.text().empty()) return " 筒体长度不能为空！";
        if (diameter.text().empty()) return " 筒体公称直径不能为空！";
        return {};
    }

    void confirmSeries() {
        if (series.index() == seriesInForce) return;
        const std::string question = fmt::format("当前设备选用的法兰类型是{}\n"
                                                 "修改设备选用的法兰类型将删除所有已输入的与法兰相关的数据\n"
                                                 "是否要改变当前设备选用的法兰类型?",
                                                 seriesInForce == 1 ? "英制法兰" : "公制法兰");
        if (ask(question, Choices::YesNo, {" 警告！", Icon::Critical, Answer::No}) == Answer::Yes)
            seriesInForce = series.index();
        else
            series.select(seriesInForce);
    }

    const MainData stored;
    int seriesInForce;
    bool mountingPicked = false, bracingPicked = false;

    TextBox diameter{this, "Text0"}, length{this, "Text1"}, shellThickness{this, "Text2"},
        headThickness{this, "Text3"};
    ComboBox shellMaterial{this, "Cmb1", 16}, headMaterial{this, "Cmb2", 16};
    Options mounting{this, "Option1", {"不安装", "只安装在左面", "只安装在右面", "两面都安装"}};
    Options bracing{this, "Option2", {"不加固", "支撑板(30X5)", "支撑板(40X5)"}};
    Options series{this, "MnORInOption", Texts{"公制管", "英制管"}};
    CheckBox weldDetails{this, "Check1", "焊接节点图"}, connectionParts{this, "Check2", "管法兰连接件"};
    HintPanel hint{this, "Lab", 1};
    Button ok{this, "Command1", "确  认"}, cancel{this, "Command2", "取  消"}, help{this, "Command3", "帮  助"};
};

} // namespace

std::optional<MainData> editShellAndHeads(const Installation& installation, const MainData& main,
                                          ShellEditorOptions options) {
    return runEditor<ShellEditor>(installation, main, options);
}

} // namespace korvex::dovi
