#include "exchangers/editors/spacing_views.h"

#include "formats/numbers.h"

#include <algorithm>
#include <fmt/core.h>

namespace korvex::exchangers {
namespace {

std::string orUnknown(const std::string& text, int value, int least, int greatest) {
    return least <= value && value <= greatest ? text : "?";
}

void drawDimension(PictureBox& picture, double left, double right, double y) {
    const Pen pen{colours::blue};
    picture.line({left, y}, {right, y}, pen);
    for (const double x : {left, right}) picture.line({x, y - 6}, {x, y + 6}, pen);
}

void drawBaffles(PictureBox& picture) {
    const Pen plate{.width = 3};
    picture.box({10, 26}, {310, 94});
    picture.line({4, 60}, {316, 60}, {colours::grey, LineStyle::DashDot});
    for (const double x : {70, 190}) picture.line({x, 27}, {x, 74}, plate);
    for (const double x : {130, 250}) picture.line({x, 46}, {x, 93}, plate);
    drawDimension(picture, 10, 70, 12);
    drawDimension(picture, 70, 130, 12);
    drawDimension(picture, 70, 250, 108);
}

} // namespace

SpacingSketch::SpacingSketch(Window* window)
    : panel(window, "sketch"), picture(window, "Picture1", 320, 120), positionLabel(window, "Label4"),
      spacingLabel(window, "Label22"), formulaLabel(window, "Label21") {
    drawBaffles(picture);
    for (Label* label : {&positionLabel, &spacingLabel, &formulaLabel}) {
        label->setWidth(6);
        label->setColour(colours::blue);
        label->centre();
    }
}

Item SpacingSketch::item() {
    const Column dimensioned{Row{gap(8), positionLabel, spacingLabel, stretch()}, picture, formulaLabel};
    return panel.holding(Row{stretch(), dimensioned, stretch()});
}

void SpacingSketch::show(int baffles, const std::string& firstPosition, const std::string& spacing) {
    const std::string gaps = orUnknown(numberText(baffles - 1.0), baffles, 2, mostSpacedBaffles);
    const std::string each = orUnknown(spacing, roundedValue(spacing), 10, 3000);
    const int total = roundedValue(numberValue(gaps) * numberValue(each));
    formulaLabel.setText(gaps + 'x' + each + " = " + orUnknown(numberText(total), total, 10, 32767));
    spacingLabel.setText(each);
    positionLabel.setText(firstPosition);
}

SpacingGrid::SpacingGrid(Window* window, const Spacings& stored) : Grid(window, "Grid1", 1, 2) {
    std::ranges::transform(stored, working.begin(), [](float spacing) { return roundedValue(spacing); });
    setColumnWidths({24, 10});
    setText({0, 1}, "间距(mm)");

    editorFor = [](Cell) { return CellEditor{.name = "tem_txt"}; };
    onEdited = [this](Cell cell) { working.at(cell.row - 1) = roundedValue(text(cell)); };
    onClick = [this] { edit(); };
    onKeyDown = [this](Key key) {
        if (key == Key::Enter) edit();
        return key == Key::Enter;
    };
}

void SpacingGrid::listGapsOf(int baffles) {
    gaps = std::clamp(baffles, 1, static_cast<int>(working.size()) + 1) - 1;
    if (baffles < 3) return;

    setRows(gaps + 1);
    for (int row = 1; row <= gaps; ++row)
        setRow(row, {fmt::format("第 {}～ {}块折流板间距", row, row + 1), numberText(working.at(row - 1))});
    setCurrent({1, 1});
}

void SpacingGrid::store(Spacings& spacings) const {
    for (int row = 1; row <= std::min(gaps, rows() - 1); ++row) spacings.at(row - 1) = toSingle(text({row, 1}));
}

} // namespace korvex::exchangers
