#include "exchangers/floating_head/dialogs/record_dialog.h"
#include "shared/suite/stored_choice.h"

#include <cmath>

namespace korvex::floating_head {
namespace {

constexpr int mostDummyTubes = 25;

} // namespace

Edited editAccessoryChoice(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form10", "管束附件选择", noHelp}};
    AccessoryChoice& has = d.draft.body.bundle.acc.select;

    CheckBox &guide = d.flag("flowGuide", "导流筒", has.flowGuide),
             &support = d.flag("guideSupport", "导流筒支持板", has.guideSupport);
    follow(guide.onClick, [&] {
        support.setEnabled(guide.checked());
        if (!guide.checked()) support.setChecked(false);
    });
    return d.edit(
        Group{"管束上安装的附件",
              Row{Column{d.flag("impingement", "防冲板", has.impingement), guide, support,
                         d.flag("slideRails", "滑道", has.slideRails)},
                  Column{d.flag("bypass", "旁路挡板", has.bypass), d.flag("dummyTubes", "挡管", has.dummyTubes),
                         d.flag("lockLugs", "防松支耳", has.lockLugs), stretch()}}});
}

Edited editImpingementPlate(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form11", "防冲板"}};
    ImpingementPlate& plate = d.draft.body.bundle.acc.impingement;

    PickList nozzle{&d, "nozzle"};
    for (const NozzleEntry& entry :
         inUse(data.body.nozzles.entry,
               std::min<int>(data.body.nozzles.count, static_cast<int>(bodyNozzles(data).size()))))
        if (entry.location == NozzleEntry::OnShell) nozzle.add(entry.number.text());
    // A stored number that is no longer a shell nozzle's stays until the designer picks one.
    if (isBlank(plate.nozzle.text()))
        nozzle.select(0);
    else
        showStoredChoice(nozzle, trim(plate.nozzle.text()));
    d.atOk([&] { plate.nozzle = nozzle.text(); });

    return d.edit(
        Column{Fields{{"厚  度mm:", d.number("thick", plate.thick)},
                      {"长  度mm:", d.number("length", plate.length)},
                      {"安装距中心高度:", d.number("height", plate.height)},
                      {"材料:", d.material("material", plate.material)},
                      {"设置防冲板的管口编号:", nozzle}},
               Group{"防冲板型式",
                     d.choice({{"saddle", "I型(马鞍形)"}, {"flat", "II型(平板形)"}}, plate.type).across()}});
}

Edited editFlowGuide(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form12", "导流筒", noHelp}};
    FlowGuide& guide = d.draft.body.bundle.acc.flowGuide;

    TextBox &inside = d.number("innerDiam", guide.innerDiam), &wall = d.number("thick", guide.thick);
    TextBox& edge = d.number("edgeHeight", guide.edgeHeight);
    TextBox &fixedLength = d.number("fixedLen", guide.fixedLen),
            &floatingLength = d.number("floatLen", guide.floatLen);
    Options& place =
        d.choice({{"fixedEnd", "固定端"}, {"floatingEnd", "浮头端"}, {"bothEnds", "两端都有"}}, guide.place);
    follow(place.onClick, [&] { enableEnds(place.index(), fixedLength, floatingLength); });

    d.passes = [&] {
        const double dn = data.mainPara.diameter, height = valueOf(edge);
        return noneOf(
            {{valueOf(inside) + valueOf(wall) > dn - data.mainPara.tubeDiam / 3.0, "导流筒名义内径太大。"},
             {height <= 0 || height > dn / 2, "导流筒直边到管束中心的高度不合适。"},
             {height > 0 && height > valueOf(inside) / 2,
              "导流筒直边到管束中心的高度应不超过名义内径的一半。"}});
    };
    return d.edit(Column{Row{Fields{{"名义内径 mm:", inside},
                                    {"壁    厚 mm:", wall},
                                    {"材料:", d.material("material", guide.material)}},
                             Fields{{"直边到管束中心的高度 mm:", edge},
                                    {"上下两部分重叠长度   mm:", d.number("overlap", guide.overlap)},
                                    {"固定端导流筒长度     mm:", fixedLength},
                                    {"浮头端导流筒长度     mm:", floatingLength}}},
                         Group{"导流筒安装位置：", place.across()}});
}

Edited editGuideSupport(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form13", "导流筒支持板", noHelp}};
    GuideSupport& support = d.draft.body.bundle.acc.guideSupport;

    TextBox &fixedLength = d.number("fixedLen", support.fixedLen),
            &floatingLength = d.number("floatLen", support.floatLen);
    enableEnds(data.body.bundle.acc.flowGuide.place, fixedLength, floatingLength);
    return d.edit(Column{
        Fields{{"厚     度 mm:", d.number("thick", support.thick)},
               {"斜边段长度mm:", d.number("bevelLen", support.bevelLen)},
               {"材料:", d.material("material", support.material)},
               {"固定端导流筒支持板长度mm:", fixedLength},
               {"浮头端导流筒支持板长度mm:", floatingLength}},
        Group{"支持板位置",
              d.choice({{"upper", "上边"}, {"lower", "下边"}, {"both", "上下都有"}}, support.place).across()}});
}

Edited editSlideRails(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form14", "滑道", noHelp}};
    SlideRails& rails = d.draft.body.bundle.acc.slideRails;

    TextBox &width = d.number("width", rails.width), &thickness = d.number("thick", rails.thick),
            &angle = d.number("angle", rails.angle);
    d.passes = [&] {
        return noneOf(
            {{outside(width, 1, 1000), "滑道宽度不合适，请检查。"},
             {outside(thickness, 1, 100), "滑道厚度不合适，请检查。"},
             {outside(angle, 10, 50), "滑道与垂线夹角不合适，请检查。\n按GB151-1999，应在25°～30°之间。"}});
    };
    return d.edit(Column{
        Row{Fields{{"滑道宽度mm:", width},
                   {"滑道厚度mm:", thickness},
                   {"材料:", d.material("material", rails.material)}},
            Fields{{"伸出折流板长度 mm:", d.number("overhang", rails.overhang)},
                   {"斜边段长度 mm:", d.number("bevelLen", rails.bevelLen)},
                   {"滑道与垂线夹角(度):", angle}}},
        Group{"滑道安装型式",
              d.choice({{"free", "不与管板相连"}, {"joined", "与管板相连"}}, rails.toTubesheet).across()}});
}

Edited editBypassBaffles(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form15", "旁路挡板", noHelp}};
    BypassBaffles& baffles = d.draft.body.bundle.acc.bypass;

    TextBox &thickness = d.number("thick", baffles.thick), &spacing = d.number("spacing", baffles.spacing);
    TextBox& distance = d.number("distance", baffles.distance);
    Options& pairs =
        d.choice({{"onePair", "1对"}, {"twoPairs", "2对"}, {"threePairs", "3对"}}, baffles.pairs, 1);
    follow(pairs.onClick, [&] { spacing.setEnabled(pairs.index() != 0); });

    d.passes = [&] {
        const double t = valueOf(thickness), s = valueOf(spacing), h = valueOf(distance),
                     radius = data.mainPara.diameter / 2.0;
        const bool cornerTouchesShell = std::pow(radius - 1, 2) - std::pow(s / 2 + t, 2) < h * h;
        return noneOf(
            {{outside(thickness, 1, 100), "旁路挡板厚度不合适，请检查。"},
             {t > s && pairs.index() != 0, "旁路挡板间距不合适，请检查。"},
             {h < 100, "旁路挡板底边到管束中心的距离不合适，请检查。"},
             {h > 0 && h > radius, "旁路挡板底边到管束中心的距离太大，请检查。"},
             {h > 0 && cornerTouchesShell, "旁路挡板间距或旁路挡板底边到管束中心的距离不合适，请检查。"}});
    };
    return d.edit(Column{Group{"旁路挡板数量", pairs.across()},
                         Fields{{"厚度 mm:", thickness},
                                {"材料:", d.material("material", baffles.material)},
                                {"间距 mm:", spacing},
                                {"旁路挡板底边到管束中心的距离 mm:", distance}}});
}

Edited editDummyTubes(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form16", "挡管", noHelp}};
    DummyTubes& tubes = d.draft.body.bundle.acc.dummyTubes;

    TextBox& count = d.number("count", tubes.count);
    CheckBox& sameAsTubes = d.flag("sameAsTubes", "挡管参数与换热管相同", tubes.sameAsTubes);
    Frame sizes{&d, "Frame1", "挡管参数"};
    enableWhileChecked(sameAsTubes, {sizes}, false);

    Grid grid{&d, "Grid1", 1, 3, 7};
    auto positions = tubes.pos;
    grid.setColumnWidths({17, 9, 9});
    grid.setRow(0, {"", "x坐标", "y坐标"});
    editInPlace(grid, "cellText");
    grid.onEdited = [&](Cell cell) {
        (cell.column == 1 ? positions[cell.row - 1].x : positions[cell.row - 1].y) =
            singleValue(grid.text(cell));
    };
    follow(count.onChange, [&] {
        if (valueOf(count) <= 0 || valueOf(count) > mostDummyTubes) return;
        grid.setRows(roundedValue(count.text()) + 1);
        for (int row = 1; row < grid.rows(); ++row)
            grid.setRow(row, {"第" + BasicNumberText(row) + "根挡管位置", numberText(positions[row - 1].x),
                              numberText(positions[row - 1].y)});
    });

    d.passes = [&] {
        std::copy_n(positions.begin(), grid.rows() - 1, tubes.pos.begin());
        return noneOf({{tubes.count > mostDummyTubes, "挡管最多只能有 25 根。"}});
    };
    return d.edit(Row{Column{Fields{{"挡管总数:", count}}, sameAsTubes,
                             sizes.holding(Fields{{"外径:", d.number("od", tubes.od)},
                                                  {"壁厚:", d.number("thick", tubes.thick)},
                                                  {"材料:", d.material("material", tubes.material)}})},
                      grid});
}

Edited editLockLugs(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form17", "防松支耳", noHelp}};
    LockLugs& lugs = d.draft.body.bundle.acc.lockLugs;
    return d.edit(Column{
        Group{"防松支耳数量", d.choice({{"onePair", "1对"}, {"twoPairs", "2对"}}, lugs.pairs, 1).across()},
        Fields{{"支耳材料:", d.material("material", lugs.material)}}});
}

} // namespace korvex::floating_head
