#include "shared/internals/one_piece_trays.h"

#include "shared/internals/tray_editor.h"

namespace korvex::internals {
namespace {

using Trays = OnePieceTrays;

const DiameterSeries diameters{" 300 350 400 450 500 600 700 ", 7, 4};

class OnePieceTrayEditor final : public TrayEditor<Trays> {
public:
    OnePieceTrayEditor(const Installation& installation, const Context& context,
                       const std::vector<Trays>& groups)
        : TrayEditor(installation,
                     trayProfile("CLbj50", "整块式塔盘", diameters.refusal(context.ShellDN, "整块塔盘")),
                     context) {
        layOut();
        if (DiameterRange{300, 700}.has(context.ShellDN)) picture.load(installation.picture("CLbj50.Bmp"));
        coefficient.setItems(weirCoefficients(800));
        trays.setItems(counts(2, 10));
        downcomerMaterial.setItems(filledEntries(installation, pipeMaterials));
        spacerMaterial.setItems(downcomerMaterial.items());

        bind({{&Trays::distanceBelow, distanceBelow},
              {&Trays::distanceAbove, distanceAbove},
              {&Trays::sealLayers, sealLayers},
              {&Trays::weirHeight, weirHeight},
              {&Trays::ringHeight, ringHeight},
              {&Trays::panWidth, panWidth},
              {&Trays::panHeight, panHeight},
              {&Trays::panDistance, panDistance},
              {&Trays::downcomerMaterial, downcomerMaterial, Counts::IfNotBlank},
              {&Trays::spacerMaterial, spacerMaterial, Counts::IfNotBlank},
              {&Trays::sealMaterial, sealMaterial, Counts::IfNotBlank}});
        explainTrays(
            {{height, "从裙座底或塔釜底（无裙座时）到本组塔盘最下面一块塔板的距离"},
             {distanceBelow, "每段塔盘最下面一块塔板到下面一付法兰密封面的距离；若下面无法兰时，则输入0"},
             {distanceAbove, "每段塔盘最上面一块塔板到上面一付法兰密封面的距离"},
             {trays, "每段塔节中安装的塔盘块数"},
             {ringHeight, "塔盘圈高度一般可取70mm，但不得低于溢流堰高度。"},
             {sealLayers, "填料一般采用φ10～12mm的石棉绳，放置2～3层。"},
             {panDistance, "受液盘与塔最下层塔盘的降液管末端的距离"},
             {sealMaterial, "推荐采用石棉绳填料密封"}});
        open(groups, {trays, spacing, height, distanceBelow, distanceAbove});
    }

private:
    void layOut() {
        const Fields tray{
            {"安装高度H", height},        {"安装距离H1", distanceBelow}, {"安装距离H2", distanceAbove},
            {"塔盘块数", trays},          {"系数C", coefficient},        {"塔板间距HT", spacing},
            {"溢流堰高度L5", weirHeight}, {"塔盘圈高度L4", ringHeight},  {"填料密封层数", sealLayers}};
        const Item receivingPan = pan.holding(Fields{{named("Label10", "宽度L1"), panWidth},
                                                     {named("Label11", "高度L2"), panHeight},
                                                     {named("Label12", "安装位置L3"), panDistance}});
        const Group materials{"材料",
                              Fields{{"塔盘", material},
                                     {"降液管", downcomerMaterial},
                                     {"定距管", spacerMaterial},
                                     {"密封", sealMaterial}},
                              "Frame2"};
        arrange(Column{Group{"", Row{tray, Column{receivingPan, materials}}, "CLbj50Frame"},
                       Row{valveFrame(), holes.holding(holeFields())}},
                hint);
    }

    FaultList check(const Trays& group) const override {
        return checkOnePieceTrays(group, shownNumber(), context);
    }
    void derive(Trays& group) const override { group.sections = EntryHasData(group) ? "1" : "0"; }
    void arrived() override { setEnabled({pan, panWidth, panHeight, panDistance}, shownNumber() == 1); }

    TextBox distanceBelow{this, "H1"}, distanceAbove{this, "H2"}, weirHeight{this, "L5"},
        ringHeight{this, "L4"};
    TextBox panWidth{this, "L1"}, panHeight{this, "L2"}, panDistance{this, "L3"};
    ComboBox sealLayers{this, "Mfs", counts(2, 3)}, sealMaterial{this, "Mfmat", Texts{"石棉绳"}};
    ComboBox downcomerMaterial{this, "JygMat"}, spacerMaterial{this, "DjgMat"};
    Frame pan{this, "SypFrame", "受液盘"};
};

} // namespace

FaultList checkOnePieceTrays(const OnePieceTrays& group, int number, const Context& context) {
    FaultList faults;
    faults.needText(group.coefficient, ". 系数C");
    faults.needHeight(group.height, context.ShellHeight);
    if (number != 1 || group.sections != "1") faults.needPositive(group.distanceBelow, ". 安装距离H1");
    faults.needPositive(group.distanceAbove, ". 安装距离H2");
    faults.needPositive(group.trays, ". 塔盘块数");
    faults.needPositive(group.sections, ". 塔节段数");
    faults.needPositive(group.spacing, ". 塔板间距");
    faults.needPositive(group.sealLayers, ". 填料密封层数");
    faults.needPositive(group.weirHeight, ". 溢流堰高度");
    faults.needPositive(group.ringHeight, ". 塔盘圈高度");
    faults.needPositive(group.panWidth, ". 受液盘宽度");
    faults.needPositive(group.panHeight, ". 受液盘高度");
    faults.needPositive(group.panDistance, ". 受液盘安装位置");
    checkPerforation(faults, group, context.trayKind);
    return faults;
}

Edited<OnePieceTrays> editOnePieceTrays(const Installation& installation, const Context& context,
                                        const std::vector<OnePieceTrays>& groups) {
    return runEditor<OnePieceTrayEditor>(installation, context, groups);
}

} // namespace korvex::internals
