#include "vessels/inputs/main_data_dialog.h"

#include "vessels/editing/showing.h"

namespace korvex::vessels {
namespace {

/// In the order of their codes, from 1. The first three and the last are never shown.
const std::vector<Options::Entry> lowerHeads{
    {"Option1", "60°锥形封头"},          {"Option2", "90°锥形封头"},
    {"Option3", "标准椭圆封头"},         {"LowDHADieFT_Opt", "DHA蝶形封头"},
    {"LowDHBDieFT_Opt", "DHB蝶形封头"},  {"LowEHATuoFT_Opt", "EHA椭圆封头"},
    {"LowEHBTuoFT_Opt", "EHB椭圆封头"},  {"LowCHAZhuiFT_Opt", "CHA锥形封头"},
    {"LowCHBZhuiFT_Opt", "CHB锥形封头"}, {"LowCHCZhuiFT_Opt", "CHC锥形封头"}};

} // namespace

MainDataDialog::MainDataDialog(const Installation& installation, const MainData& data, const Form& form)
    : Dialog("JMainData_Form", form.caption), stored(data), lowerHead(this, lowerHeads),
      series(this, form.series), support(this, "Check1", form.supportCaption) {
    diameter.setText(unlessZero(data.ShellDN));
    height.setText(unlessZero(data.ShellHeight));
    shellWall.setText(unlessZero(data.ShellThick));
    upperWall.setText(unlessZero(data.UpHeadThick));
    lowerWall.setText(unlessZero(data.LowHeadThick));

    const Texts materials = installation.lines(form.materialTable);
    for (ComboBox* list : {&shellMaterial, &upperMaterial, &lowerMaterial}) list->setItems(materials);
    shellMaterial.setText(trim(data.ShellMat));
    upperMaterial.setText(trim(data.UpHeadMat));
    lowerMaterial.setText(trim(data.LowHeadMat));

    const int successor = entryAt(form.successors, data.LowHeadType - 1);
    lowerHead.select((successor != 0 ? successor : data.LowHeadType) - 1);
    series.select(data.series == PipeSeries::Imperial ? 1 : 0);
    support.setChecked(data.SupportFlag);
    flange.setChecked(data.FlangeFlag);
    weldDetails.setChecked(data.WeldDetailFlag);
    fittings.setChecked(data.FittingFlag);

    FocusRing::join({diameter, height, shellWall, upperWall, lowerWall});
    hintWhileFocused(hint,
                     {{diameter, form.diameterHint},
                      {height, "为上环缝至下环缝之间的距离；若有设备法兰，则为设备法兰密封面至下环缝的距离。"
                               "筒体高度不小于300。"}});
    cancel.onClick = [this] { close(); };
}

void MainDataDialog::arrange(const Item& choices) {
    layout(Column{Row{Fields{{"筒体内径(mm):", diameter},
                             {"筒体高度(mm):", height},
                             {"筒体壁厚(mm):", shellWall},
                             {"上封头壁厚(mm):", upperWall},
                             {"下封头壁厚(mm):", lowerWall}},
                      gap(),
                      Column{Fields{{"筒体材料名称:", shellMaterial},
                                    {"上封头材料名称:", upperMaterial},
                                    {"下封头材料名称:", lowerMaterial}},
                             stretch()}},
                  choices, Group{"提     示:", hint}, Buttons{ok, cancel}});
}

Item MainDataDialog::lowerHeadFrame() {
    return Group{
        "下封头类型:",
        Table{{lowerHead[3], lowerHead[4]}, {lowerHead[5], lowerHead[6]}, {lowerHead[7], lowerHead[8]}}};
}

MainData MainDataDialog::enteredBody() const {
    MainData data = stored;
    data.ShellDN = toInt16(diameter.text());
    data.ShellHeight = enteredSingle(height.text(), data.ShellHeight);
    data.ShellThick = enteredSingle(shellWall.text(), data.ShellThick);
    data.UpHeadThick = enteredSingle(upperWall.text(), data.UpHeadThick);
    data.LowHeadThick = enteredSingle(lowerWall.text(), data.LowHeadThick);
    data.ShellMat = shellMaterial.text();
    data.UpHeadMat = upperMaterial.text();
    data.LowHeadMat = lowerMaterial.text();
    if (lowerHead.index() >= 0) data.LowHeadType = toInt16(lowerHead.index() + 1);
    data.SupportFlag = support.checked();
    data.FlangeFlag = flange.checked();
    data.WeldDetailFlag = weldDetails.checked();
    data.FittingFlag = fittings.checked();
    data.series = static_cast<PipeSeries>(series.index());
    return data;
}

bool MainDataDialog::seriesAgreed() const {
    return static_cast<PipeSeries>(series.index()) == stored.series ||
           ask("法兰类型(公制或英制)已改变, 所有接管数据应重新填写!", Choices::YesNo, {.title = "警告"}) ==
               Answer::Yes;
}

void MainDataDialog::inform(std::string_view message) {
    tell(message, {.title = "警告", .icon = Icon::Information});
}

} // namespace korvex::vessels
