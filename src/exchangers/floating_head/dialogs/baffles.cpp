#include "exchangers/floating_head/dialogs/record_dialog.h"

#include <fmt/core.h>

namespace korvex::floating_head {
namespace {

constexpr int mostUnequalBaffles = 50;

void drawEqualSpacing(PictureBox& sketch, const Input& count, const Input& spacing, const Input& first) {
    const std::string gaps = outside(count, 2, 50) ? "?" : numberText(valueOf(count) - 1);
    const std::string step = outside(spacing, 10, 3000) ? "?" : spacing.trimmed();
    const int span = integerPart(numberValue(gaps) * numberValue(step));
    const Pen thick{colours::black, LineStyle::Solid, 3}, dimension{colours::blue};

    sketch.clear();
    sketch.box({16, 50}, {26, 150});
    sketch.lines({{280, 60}, {26, 60}, {26, 140}, {280, 140}});
    for (int baffle = 0; baffle < 5; ++baffle) {
        const double x = 80 + 45 * baffle;
        sketch.line({x, baffle % 2 ? 85. : 60.}, {x, baffle % 2 ? 140. : 115.}, thick);
    }
    sketch.lines({{26, 48}, {26, 38}, {80, 38}, {80, 58}, {80, 38}, {125, 38}, {125, 58}}, dimension);
    sketch.lines({{80, 142}, {80, 162}, {260, 162}, {260, 142}}, dimension);
    sketch.text({36, 20}, first.trimmed(), colours::blue);
    sketch.text({90, 20}, step, colours::blue);
    sketch.text({120, 165},
                fmt::format("{}x{}(={})", gaps, step, span < 10 || span > INT16_MAX ? "?" : numberText(span)),
                colours::blue);
}

} // namespace

Edited editBaffles(const Host& host, const FtHrqRecord& data) {
    RecordDialog d{host, data, {"bundle_form4", "折流板"}};
    const Baffles& before = data.body.bundle.baffles;
    const Accessories& accessories = data.body.bundle.acc;
    Baffles& baffles = d.draft.body.bundle.baffles;

    TextBox &count = d.number("Text1", baffles.count), &cut = d.number("Text3", baffles.cutDist);
    TextBox &first = d.number("Text4", baffles.firstDist), &spacing = d.number("Text5", baffles.spacing);
    TextBox &innerCut = d.number("Text6", baffles.innerCut),
            &innerFixed = d.number("Text7", baffles.innerFixed);
    TextBox& innerFloating = d.number("Text8", baffles.innerFloat);
    CheckBox& equal = d.flag("Check1", "折流板等间距分布", baffles.equalSpacing);
    enableEnds(accessories.flowGuide.place, innerFixed, innerFloating);
    if (accessories.select.flowGuide == 0) setEnabled({innerCut, innerFixed, innerFloating}, false);

    PictureBox sketch{&d, "Picture1", 300, 190};
    Grid grid{&d, "Grid1", 1, 2, 8};
    Texts spacings; // of every gap, also of those that the grid does not show at present
    for (const std::int16_t stored : baffles.spacings) spacings.push_back(numberText(stored));
    grid.setColumnWidths({25, 10});
    grid.setText({0, 1}, "间距(mm)");
    grid.setVisible(false);
    editInPlace(grid, "Text10");
    grid.onEdited = [&](Cell cell) { spacings[cell.row - 1] = grid.text(cell); };

    const Handler showSpacing = [&] {
        spacing.setEnabled(equal.checked());
        if (!equal.checked() && outside(count, 3, mostUnequalBaffles)) return;
        sketch.setVisible(equal.checked());
        grid.setVisible(!equal.checked());
        if (equal.checked()) return drawEqualSpacing(sketch, count, spacing, first);

        grid.setRows(roundedValue(count.text()));
        for (int row = 1; row < grid.rows(); ++row) {
            if (numberValue(spacings[row - 1]) == 0) spacings[row - 1] = spacing.trimmed();
            grid.setRow(row, {fmt::format("第 {}～ {}块折流板间距", row, row + 1), spacings[row - 1]});
        }
    };
    count.onChange = first.onChange = spacing.onChange = showSpacing;
    follow(equal.onClick, showSpacing);

    d.passes = [&] {
        if (!equal.checked() && baffles.count > mostUnequalBaffles)
            return noneOf({{true, "不等间距的折流板最多只能有 50 块。"}});
        double span = valueOf(first);
        for (int row = 1; row < grid.rows(); ++row) {
            baffles.spacings[row - 1] = toInt16(spacings[row - 1]);
            span = roundedValue(span + numberValue(spacings[row - 1]));
        }
        if (equal.checked()) span = roundedValue(valueOf(first) + valueOf(spacing) * valueOf(count));
        if (span > data.mainPara.tubeLen) {
            tell("折流板总数或折流板间距不合适，请再作检查。\n\n(换热管长度：" +
                 BasicNumberText<int>(data.mainPara.tubeLen) + ')');
            return false;
        }
        d.reportChanges({{valueOf(cut) != before.cutDist, "折流板缺边高度已改变!"},
                         {baffles.cutSide % 2 != before.cutSide % 2, "固定端的一块折流板缺边方位已改变!"}});
        return true;
    };

    return d.edit(
        Row{Column{Fields{{"折流板总数:", count},
                          {"折流板厚度mm:", d.number("Text2", baffles.thick)},
                          {"折流板缺口离设备中心\n的距离mm:", cut},
                          {"折流板材料:", d.material("Combo1", baffles.material)},
                          {"内折流板缺边高度mm:", innerCut},
                          {"固定端内折流板数量:", innerFixed},
                          {"浮头端内折流板数量:", innerFloating}},
                   Group{"固定端第一块折流板",
                         Fields{{"到管板的距离mm:", first},
                                {"缺边方位:", d.coded("Combo2", {"右缺边", "上缺边", "左缺边", "下缺边"},
                                                      baffles.cutSide)}}}},
            Column{equal, Fields{{"折流板间距mm:", spacing}}, Overlay{sketch, grid}}});
}

} // namespace korvex::floating_head
