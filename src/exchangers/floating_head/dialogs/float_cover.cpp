#include "exchangers/floating_head/dialogs/record_dialog.h"

namespace korvex::floating_head {
namespace {

double referenceCrownRadius(int dn) {
    constexpr std::pair<int, int> radii[] = {
        {300, 300},   {400, 300},   {500, 400},   {600, 500},   {700, 600},   {800, 600},
        {900, 700},   {1000, 800},  {1100, 900},  {1200, 1000}, {1300, 1000}, {1400, 1100},
        {1500, 1200}, {1600, 1300}, {1700, 1300}, {1800, 1400}, {1900, 1500}, {2000, 1500}};
    for (const auto& [listed, radius] : radii)
        if (listed == dn) return radius;
    return 0.8 * dn;
}

/// True if the designer wants to correct something that looks wrong.
bool chkDat(int dn, double studCircle, double studDiameter, double crownRadius) {
    std::string doubts;
    if (studCircle < dn || studCircle > dn + 100 - studDiameter / 2)
        doubts += "<>螺栓孔中心圆直径可能不对,参考值:" + numberText(dn + 30) + '\n';
    if (crownRadius < dn / 2.0)
        doubts += "<>球面封头内圆弧半径可能不对,参考值:" + numberText(roundedValue(referenceCrownRadius(dn))) +
                  "\n\n";
    return !doubts.empty() && ask(doubts + "要修改吗?\n", Choices::YesNo) == Answer::Yes;
}

} // namespace

Edited editFloatCover(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"other_form1", "浮头盖"}};
    FloatCover& cover = d.draft.body.other.floatCover;
    const int dn = data.mainPara.diameter;

    TextBox &stud = d.number("studDiam", cover.studDiam), &circle = d.number("studCircle", cover.studCircle);
    TextBox& radius = d.number("headRadius", cover.headRadius);
    if (cover.studCircle == 0) circle.setText(numberText(dn + 30));
    if (cover.headRadius == 0) radius.setText(numberText(referenceCrownRadius(dn)));

    CheckBox& lugs = d.flag("hasLugs", "浮头盖上安装吊耳", cover.hasLugs);
    Frame lugData{&d, "Frame2", "吊耳参数"};
    enableWhileChecked(lugs, {lugData});
    d.passes = [&] { return !chkDat(dn, valueOf(circle), valueOf(stud), valueOf(radius)); };

    return d.edit(
        Row{Group{"浮头法兰参数", Fields{{"浮头法兰厚度mm:", d.number("flangeThick", cover.flangeThick)},
                                         {"螺柱公称直径mm:", stud},
                                         {"螺柱孔数量:", d.number("studCount", cover.studCount)},
                                         {"螺柱孔中心圆直径mm:", circle},
                                         {"密封面台阶深度mm:", d.number("stepDepth", cover.stepDepth)},
                                         {"法兰材料:", d.material("flangeMat", cover.flangeMat)}}},
            Column{Fields{{"球面封头内圆弧半径:", radius},
                          {"球面封头壁厚mm:", d.number("headThick", cover.headThick)},
                          {"封头材料:", d.material("headMat", cover.headMat)},
                          {"封头与法兰焊角深度mm:", d.number("weldDepth", cover.weldDepth)}},
                   lugs,
                   lugData.holding(Fields{{"吊耳安装高度mm:", d.number("lugHeight", cover.lugHeight)},
                                          {"材料:", d.material("lugMat", cover.lugMat)}})}});
}

Edited editSplitRing(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"other_form2", "钩圈", noHelp}};
    SplitRing& ring = d.draft.body.other.splitRing;
    return d.edit(Column{Group{"钩圈型式:", d.choice({{"typeA", "A型"}, {"typeB", "B型"}}, ring.type).across()},
                         Fields{{"钩圈厚度mm:", d.number("thick", ring.thick)},
                                {"材料:", d.material("material", ring.material)}}});
}

} // namespace korvex::floating_head
