#include "shared/internals/sectional_trays.h"

#include "shared/internals/tray_editor.h"

namespace korvex::internals {
namespace {

using Trays = SectionalTrays;

struct Variant {
    std::string name, caption, picture;
    DiameterSeries diameters;
    int greatestCoefficient, mostTrays;
    std::string traysHint, spacingHint;
};

const DiameterSeries singlePassDiameters{" 800 1000 1200 1400 1600 1800 2000 2200 2400 2600 "};
const DiameterSeries doublePassDiameters{"1800 2000 2200 2400 2600 2800 3000 3200 3400 3600 3800 4000 "};

/// In the order of TrayFlow.
const Variant variants[] = {
    {"CLbj49", "单溢流分块式塔盘", "CLbj49.Bmp", singlePassDiameters, 800, 10,
     "连续安装的塔盘参数和间距相同的塔盘块数", "相邻两块塔盘之间的距离"},
    {"CLbj47", "双溢流两侧降液塔盘", "CLbj47.Bmp", doublePassDiameters, 700, 50,
     "连续安装且其塔盘参数和间距相同的塔盘块数", "相邻两块塔盘（另一块塔盘为双溢流中间降液塔盘）之间的距离"},
    {"CLbj47", "双溢流中间降液塔盘", "CLbj48.Bmp", doublePassDiameters, 700, 50,
     "连续安装且其塔盘参数和间距相同的塔盘块数", "相邻两块塔盘（另一块塔盘为双溢流两侧降液塔盘）之间的距离"},
};

const Variant& variantOf(TrayFlow flow) {
    return variants[static_cast<int>(flow)];
}

ListProfile profileOf(const Variant& variant, int ShellDN) {
    return trayProfile(variant.name, variant.caption, variant.diameters.refusal(ShellDN, variant.caption));
}

bool isOneToTwo(std::string_view code) {
    return ParseNumberText(code) >= 1 && ParseNumberText(code) <= 2;
}

class SectionalTrayEditor final : public TrayEditor<Trays> {
public:
    SectionalTrayEditor(const Installation& installation, const Context& context, TrayFlow flow,
                        const std::vector<Trays>& groups)
        : TrayEditor(installation, profileOf(variantOf(flow), context.ShellDN), context), flow(flow) {
        layOut();
        picture.load(installation.picture(variantOf(flow).picture));
        coefficient.setItems(weirCoefficients(variantOf(flow).greatestCoefficient));
        trays.setItems(counts(1, variantOf(flow).mostTrays));
        bindInputs();
        giveHints();
        open(groups, {trays, spacing, height});
    }

private:
    bool singlePass() const { return flow == TrayFlow::SinglePass; }
    Item ifSinglePass(Control& control) const { return Item{control}.onlyIf(singlePass()); }

    void layOut() {
        const Column tray{Fields{{"安装高度H", height},
                                 {"系数C", coefficient},
                                 {"塔盘块数", trays},
                                 {"塔板间距HT", spacing},
                                 {"塔盘板厚度", plateThickness},
                                 {"入口堰高度", inletWeirHeight},
                                 {"受液盘厚度", panThickness},
                                 {"凹受液盘深度", ifSinglePass(panDepth)},
                                 {"卡子型号", ifSinglePass(clampType)}},
                          Group{"支承圈结构型式", ringForm}.onlyIf(singlePass()),
                          Group{"塔盘板材料", material, "Frame3"}, stretch()};
        const Group weir{"溢流堰", Fields{{"溢流堰高度Hw", weirHeight}, {"溢流堰板厚度", weirThickness}},
                         "Frame4"};
        const Group downcomer{"降液管",
                              Fields{{"降液管安装方位角", azimuth, "度"}, {"降液管厚度", downcomerThickness}},
                              "Frame2"};
        const Group plates{"降液板",
                           Fields{{"上段厚度", upperThickness},
                                  {"下段厚度", lowerThickness},
                                  {"安装距离H0", clearance},
                                  {"上段高度H1", upperHeight},
                                  {"下段倾斜度Ct", slope}},
                           "Frame1"};
        const Overlay perforation{
            valveFrame(), holes.holding(Row{holeFields(), Fields{{"B1", marginAcross}, {"C1", marginAlong}}})};
        arrange(Column{Group{"", Row{tray, Column{weir, downcomer, plates}}, variantOf(flow).name + "Frame"},
                       perforation},
                hint);
        valves.setVisible(!sieve());
        holes.setVisible(sieve());

        if (singlePass()) return;
        setTabOrder({height,
                     coefficient,
                     trays,
                     plateThickness,
                     inletWeirHeight,
                     panThickness,
                     material,
                     weirHeight,
                     weirThickness,
                     azimuth,
                     downcomerThickness,
                     upperThickness,
                     lowerThickness,
                     clearance,
                     upperHeight,
                     slope,
                     triangleHeight,
                     valveType,
                     holeDiameter,
                     holePitch,
                     marginAcross,
                     marginAlong,
                     ok,
                     cancel,
                     save,
                     add,
                     remove,
                     restore,
                     list,
                     spacing});
    }

    void bindInputs() {
        bind({{&Trays::azimuth, azimuth},
              {&Trays::slope, slope},
              {&Trays::plateThickness, plateThickness},
              {&Trays::downcomerThickness, downcomerThickness},
              {&Trays::panThickness, panThickness},
              {&Trays::weirThickness, weirThickness},
              {&Trays::upperThickness, upperThickness},
              {&Trays::lowerThickness, lowerThickness},
              {&Trays::inletWeirHeight, inletWeirHeight},
              {&Trays::weirHeight, weirHeight},
              {&Trays::clearance, clearance},
              {&Trays::upperHeight, upperHeight}});
        if (singlePass())
            bind({{&Trays::panDepth, panDepth}, {&Trays::ringForm, ringForm}, {&Trays::clampType, clampType}});
        if (sieve()) bind({{&Trays::marginAcross, marginAcross}, {&Trays::marginAlong, marginAlong}});
    }

    void giveHints() {
        explainTrays({{azimuth, "北为0度，顺时针方向为正"},
                      {height, "从裙座底或塔釜底（无裙座时）到最下面一块塔板的距离"},
                      {clearance, "下段降液板末段到受液盘的距离"},
                      {upperHeight, "≤400mm"},
                      {panDepth, "平受液盘时填0"},
                      {marginAcross, "板宽方向布孔边界距离，根据筛孔间距的不同取50～70mm为宜"},
                      {marginAlong, "板长方向布孔边界距离，根据筛孔间距的不同取45～65mm为宜"},
                      {trays, variantOf(flow).traysHint},
                      {spacing, variantOf(flow).spacingHint},
                      {clampType, "K10A填1，K10B填2"},
                      {ringForm, "焊接式填1，可拆式填2"}});
    }

    FaultList check(const Trays& group) const override { return checkSectionalTrays(group, flow, context); }

    void finish(Trays& group) const override {
        if (!singlePass()) group.panDepth.clear();
    }

    const TrayFlow flow;
    TextBox azimuth{this, "Alf"}, slope{this, "Ct"};
    TextBox plateThickness{this, "S1(0)"}, downcomerThickness{this, "S1(1)"}, panThickness{this, "S1(2)"},
        weirThickness{this, "S1(3)"}, upperThickness{this, "S1(4)"}, lowerThickness{this, "S1(5)"};
    TextBox inletWeirHeight{this, "H1(0)"}, weirHeight{this, "H1(1)"}, clearance{this, "H1(2)"},
        upperHeight{this, "H1(3)"}, panDepth{this, "H1(4)"};
    TextBox ringForm{this, "ZcqXs"}, clampType{this, "KzXh"}, marginAcross{this, "B1"}, marginAlong{this, "C1"};
};

} // namespace

FaultList checkSectionalTrays(const SectionalTrays& group, TrayFlow flow, const Context& context) {
    FaultList faults;
    faults.needText(group.coefficient, ". 系数C");
    faults.needHeight(group.height, context.ShellHeight);
    faults.needPositive(group.trays, ". 塔盘块数");
    faults.needPositive(group.spacing, ". 塔板间距");
    faults.needNotNegative(group.azimuth, ". 降液管安装方位角");
    faults.needNotNegative(group.slope, ". 下段降液板倾斜度");
    faults.needPositive(group.plateThickness, ". 塔盘板厚度");
    faults.needPositive(group.downcomerThickness, ". 降液管厚度");
    faults.needPositive(group.panThickness, ". 受液盘厚度");
    faults.needPositive(group.weirThickness, ". 溢流堰板厚度");
    faults.needPositive(group.upperThickness, ". 上段降液板厚度");
    faults.needPositive(group.lowerThickness, ". 下段降液板厚度");
    faults.needPositive(group.inletWeirHeight, ". 入口堰高度");
    faults.needPositive(group.weirHeight, ". 溢流堰高度");
    faults.needPositive(group.clearance, ". 降液板安装距离");
    faults.needPositive(group.upperHeight, ". 上段降液板高度");
    if (flow == TrayFlow::SinglePass) {
        faults.needNotNegative(group.panDepth, ". 凹受液盘深度");
        faults.addIf(!isOneToTwo(group.clampType), ". 卡子型号");
        faults.addIf(!isOneToTwo(group.ringForm), ". 支承圈型式");
    }
    checkPerforation(faults, group, context.trayKind);
    if (context.trayKind == TrayKind::Sieve) {
        faults.needPositive(group.marginAcross, ". 布孔边界距离B1");
        faults.needPositive(group.marginAlong, ". 布孔边界距离C1");
    }
    return faults;
}

Edited<SectionalTrays> editSectionalTrays(const Installation& installation, const Context& context,
                                          TrayFlow flow, const std::vector<SectionalTrays>& groups) {
    return runEditor<SectionalTrayEditor>(installation, context, flow, groups);
}

} // namespace korvex::internals
