#include "towers/main_parameters_editor.h"

#include "formats/numbers.h"
#include "forms/forms.h"

namespace korvex::towers {
namespace {

/// The head table has several lines for each diameter.
Texts headDiameters(const Installation& installation) {
    Texts diameters;
    int previous = 0;
    for (const std::string& line : installation.lines("Tq\\JB_T4737.Dat")) {
        const int diameter = integerPart(left(line, 5));
        if (diameter != previous) diameters.push_back(numberText(diameter));
        previous = diameter;
    }
    return diameters;
}

bool isComplete(const MainParameters& tower) {
    return integerPart(tower.diameter) > 0 && tower.courseCount > 0 &&
           singleValue(tower.upperHeadThickness) > 0 && singleValue(tower.lowerHeadThickness) > 0;
}

class MainParametersEditor : public Dialog {
public:
    MainParametersEditor(const Installation& installation, const MainParameters& stored,
                         const BodyEditors& editors)
        : Dialog("Dztcs", "主体参数"), stored(stored) {
        arrange();
        diameter.setItems(headDiameters(installation));
        upperMaterial.setItems(installation.list("Com\\MatName1.Txt"));
        lowerMaterial.setItems(upperMaterial.items());
        showStored();

        flangePairs.onClick = [&] {
            if (const auto pairs = editors.flanges(integerPart(diameter.text())))
                flangePairs.setText(numberText(*pairs));
        };
        courses.onClick = moreCourses.onClick = [&] {
            courses.setText(numberText(editors.courses(std::max(1, integerPart(courses.text())))));
        };
        courses.onKeyPress = [this](const std::string&) {
            courses.onClick();
            return true;
        };
        support.onClick = [&] { editors.support(support.index()); };
        for (Option& option : support) option.onDoubleClick = support.onClick;
        connectionParts.onClick = editors.connectionParts;

        ok.onClick = [this] {
            toInt16(diameter.text());
            if (isComplete(entered())) accept();
        };
        cancel.onClick = [this] { close(); };
    }

    MainParameters entered() const {
        return {.diameter = diameter.text(),
                .flangePairs = flangePairs.text(),
                .courseCount = integerPart(courses.text()),
                .supportKind = support.index() < 0 ? stored.supportKind : support.index(),
                .upperHeadThickness = upperThickness.text(),
                .upperHeadMaterial = upperMaterial.text(),
                .lowerHeadThickness = lowerThickness.text(),
                .lowerHeadMaterial = lowerMaterial.text(),
                .groundingPlates = groundingPlates.text(),
                .stiffenerKind = stiffener.index() < 0 ? stored.stiffenerKind : stiffener.index()};
    }

private:
    void arrange() {
        moreCourses.shrink();
        courses.setReadOnly(true);
        layout(Column{Row{Fields{{named("zjt", "筒体公称直径mm"), diameter},
                                 {named("flt", "设备法兰付数"), flangePairs},
                                 {"筒体段数", Row{courses, moreCourses}},
                                 {named("jdbt", "静电接地板数量"), groundingPlates}},
                          Fields{{named("sbht", "上封头壁厚mm"), upperThickness},
                                 {"上封头材料", upperMaterial},
                                 {named("xbht", "下封头壁厚mm"), lowerThickness},
                                 {named("xftclt", "下封头材料"), lowerMaterial}}},
                      Row{Group{"支座形式", support.across(), "zzxst"},
                          Group{"小接管加强筋", stiffener.across(), "xjgt"}},
                      hint, Row{connectionParts, Buttons{ok, cancel}}});

        hint.showOnFocus({{diameter, " "},
                          {flangePairs, "0～10付， 0-无设备法兰"},
                          {courses, "1～10段，最小为1"},
                          {moreCourses, "1～10段，最小为1"},
                          {support[0], "用于小型塔，用户自己添加简易支座"},
                          {support[1], " "},
                          {support[2], " "},
                          {upperThickness, ""},
                          {upperMaterial, ""},
                          {lowerThickness, ""},
                          {lowerMaterial, ""},
                          {groundingPlates, "接地板数量，0-无接地板"},
                          {stiffener[0], "无加强筋"},
                          {stiffener[1], "用30X45的扁钢加强"},
                          {stiffener[2], "用45X60的扁钢加强"},
                          {connectionParts, ""}});
    }

    void showStored() {
        diameter.setText(stored.diameter);
        flangePairs.setText(stored.flangePairs);
        courses.setText(FormatNumberText(static_cast<float>(stored.courseCount)));
        support.select(stored.supportKind);
        upperThickness.setText(stored.upperHeadThickness);
        upperMaterial.setText(stored.upperHeadMaterial);
        lowerThickness.setText(stored.lowerHeadThickness);
        lowerMaterial.setText(stored.lowerHeadMaterial);
        groundingPlates.setText(stored.groundingPlates);
        stiffener.select(stored.stiffenerKind);
    }

    const MainParameters& stored;

    ComboBox diameter{this, "zjcom"};
    TextBox flangePairs{this, "sbflfs"}, courses{this, "ttds"}, groundingPlates{this, "jdjdbs"};
    Button moreCourses{this, "TtdsPoint", "..."};
    TextBox upperThickness{this, "sftbh"}, lowerThickness{this, "xftbh"};
    ComboBox upperMaterial{this, "sftcl"}, lowerMaterial{this, "xftcl"};
    Options support{this, {{"zzxs0", "无支座"}, {"zzxs1", "裙座"}, {"zzxs2", "耳座"}}};
    Options stiffener{this, {{"xjgjq1", "无加强"}, {"xjgjq2", "30x45"}, {"xjgjq3", "45x60"}}};
    HintPanel hint{this, "Tsnr", 1};
    Button connectionParts{this, "gfl_ljj", "管法兰连接件"};
    Button ok{this, "ztcsok", "确  认"}, cancel{this, "ztcsx", "取  消"};
};

} // namespace

std::optional<MainParameters> editMainParameters(const Installation& installation,
                                                 const MainParameters& parameters, const BodyEditors& editors) {
    return runEditor<MainParametersEditor>(installation, parameters, editors);
}

} // namespace korvex::towers
