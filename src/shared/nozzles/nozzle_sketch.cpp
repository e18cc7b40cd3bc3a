#include "shared/nozzles/nozzle_sketch.h"

namespace korvex::nozzles {
namespace {

constexpr Pen wall{.width = 2}, axis{colours::grey, LineStyle::DashDot}, measure{colours::blue};

/// A horizontal or vertical dimension line with a tick at each end.
void dimension(PictureBox& picture, Point from, Point to, Point namedAt, std::string_view name) {
    const Point tick = from.y == to.y ? Point{0, 4} : Point{4, 0};
    picture.line(from, to, measure);
    for (const Point end : {from, to})
        picture.line({end.x - tick.x, end.y - tick.y}, {end.x + tick.x, end.y + tick.y}, measure);
    picture.text(namedAt, name, colours::blue);
}

void drawElevation(PictureBox& picture, double datum) {
    picture.arc({90, 100}, 65, 0, 180, wall, 0.5);
    picture.lines({{25, 245}, {25, 100}, {155, 100}, {155, 245}}, wall);
    picture.line({90, 15}, {90, 250}, axis);

    picture.lines({{118, 71}, {118, 42}, {132, 42}, {132, 75}});
    picture.line({111, 42}, {139, 42}, wall);
    picture.line({125, 24}, {125, 85}, axis);
    dimension(picture, {90, 28}, {125, 28}, {96, 8}, "L(R)");

    picture.lines({{200, 160}, {128, 160}, {116, 176}, {200, 176}});
    picture.line({200, 153}, {200, 183}, wall);
    picture.line({108, 168}, {222, 168}, axis);
    picture.line({155, datum}, {220, datum}, measure);
    dimension(picture, {215, datum}, {215, 168}, {220, (datum + 168) / 2 - 10}, "L");
    dimension(picture, {155, 197}, {200, 197}, {172, 199}, "H");
    dimension(picture, {116, 197}, {155, 197}, {131, 199}, "T");
    picture.arc({116, 176}, 14, 0, 53, measure);
    picture.text({100, 146}, "C1", colours::blue);
}

void drawPlan(PictureBox& picture) {
    const Point centre{305, 150};
    picture.circle(centre, 55, wall);
    picture.line({240, 150}, {370, 150}, axis);
    picture.line({305, 78}, {305, 220}, axis);
    picture.text({291, 58}, "北 0°");

    picture.line(centre, {392, 63}, axis);
    picture.arc(centre, 26, 45, 90, measure);
    picture.text({312, 103}, "β", colours::blue);

    picture.lines({{339, 106}, {398, 106}, {398, 117}, {349, 117}});
    picture.line({398, 100}, {398, 123}, wall);
    picture.line({344, 111}, {410, 111}, axis);
    picture.arc({344, 111}, 34, 0, 45, measure);
    picture.text({379, 84}, "b", colours::blue);
}

} // namespace

void drawNozzleSketch(PictureBox& picture, bool measuredFromBelow) {
    picture.setScale({0, 0}, {420, 260});
    drawElevation(picture, measuredFromBelow ? 245 : 100);
    drawPlan(picture);
}

} // namespace korvex::nozzles
