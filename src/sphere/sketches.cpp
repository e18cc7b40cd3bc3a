#include "sphere/sketches.h"

namespace korvex::sphere {
namespace {

void draw(PictureBox& picture, const Sketch::Dimension& dimension) {
    constexpr double tick = 4;
    const Pen pen{colours::blue};
    const auto& [letter, from, to] = dimension;
    const bool isLevel = from.y == to.y;
    const Point across = isLevel ? Point{0, tick} : Point{tick, 0};

    picture.line(from, to, pen);
    for (const Point end : {from, to})
        picture.line({end.x - across.x, end.y - across.y}, {end.x + across.x, end.y + across.y}, pen);
    const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    picture.text(isLevel ? Point{middle.x - 7, middle.y - 18} : Point{middle.x + 6, middle.y - 9}, letter,
                 pen.colour);
}

} // namespace

void Sketch::drawIn(PictureBox& picture) const {
    for (const Box& box : boxes) picture.box(box.corner, box.opposite);
    for (const std::vector<Point>& points : lines) picture.lines(points);
    for (const Arc& arc : arcs) picture.arc(arc.centre, arc.radius, arc.from, arc.to, {}, arc.aspect);
    for (const Dimension& dimension : dimensions) draw(picture, dimension);
    for (const Note& note : notes) picture.text(note.topLeft, note.text, colours::blue);
}

namespace sketches {

Sketch wholeColumn() {
    return {.boxes = {{{100, 40}, {150, 195}}, {{107, 40}, {143, 195}}, {{75, 195}, {175, 203}}},
            .dimensions = {{"d0", {100, 28}, {150, 28}}, {"H", {195, 40}, {195, 195}}},
            .notes = {{"t →", {76, 110}}}};
}

Sketch segmentedColumn() {
    return {.boxes = {{{95, 35}, {145, 100}},
                      {{72, 100}, {168, 108}},
                      {{95, 108}, {145, 200}},
                      {{79, 86}, {85, 108}},
                      {{155, 93}, {161, 108}},
                      {{70, 200}, {170, 207}}},
            .lines = {{{101, 35}, {101, 100}}, {{139, 35}, {139, 100}}},
            .dimensions = {{"d0", {95, 24}, {145, 24}},
                           {"H1", {210, 35}, {210, 100}},
                           {"H2", {210, 108}, {210, 200}},
                           {"K", {82, 140}, {158, 140}},
                           {"h", {120, 84}, {120, 100}}},
            .notes = {{"t →", {71, 45}}, {"t1 →", {38, 95}}, {"L1", {73, 68}}, {"L2", {152, 75}}}};
}

Sketch ribPlate() {
    return {.boxes = {{{228, 45}, {236, 175}}},
            .lines = {{{60, 45}, {100, 45}, {170, 140}, {170, 175}, {60, 175}, {60, 45}}},
            .dimensions = {{"B1", {60, 32}, {100, 32}},
                           {"B2", {60, 202}, {170, 202}},
                           {"H1", {25, 45}, {25, 175}},
                           {"H2", {184, 140}, {184, 175}},
                           {"t", {228, 32}, {236, 32}}}};
}

Sketch basePlate() {
    return {.boxes = {{{60, 180}, {200, 190}}},
            .arcs = {{{130, 100}, 70}, {{82, 100}, 9}, {{178, 100}, 9}},
            .dimensions = {{"D", {60, 22}, {200, 22}},
                           {"K", {82, 122}, {178, 122}},
                           {"L", {169, 84}, {187, 84}},
                           {"t", {212, 180}, {212, 190}}}};
}

Sketch roundCover() {
    return {.boxes = {{{60, 180}, {200, 190}}},
            .lines = {{{130, 20}, {130, 170}}, {{152, 60}, {152, 130}}},
            .arcs = {{{130, 95}, 70}},
            .dimensions = {{"E", {130, 95}, {152, 95}}, {"t", {212, 180}, {212, 190}}}};
}

Sketch ellipticCover() {
    return {.lines = {{{40, 150}, {200, 150}}, {{120, 55}, {120, 195}}, {{145, 150}, {145, 195}}},
            .arcs = {{{120, 150}, 80, 0, 180, 0.8}, {{120, 150}, 72, 0, 180, 0.78}},
            .dimensions = {
                {"H", {218, 86}, {218, 150}}, {"E", {120, 185}, {145, 185}}, {"t", {40, 178}, {48, 178}}}};
}

Sketch upperLug() {
    return {.lines = {{{148, 90}, {120, 40}, {60, 40}, {60, 145}, {125, 145}}, {{40, 205}, {240, 205}}},
            .arcs = {{{125, 113}, 32, -90, 45}, {{125, 113}, 10}},
            .dimensions = {{"B1", {60, 28}, {120, 28}},
                           {"B2", {60, 172}, {157, 172}},
                           {"H", {30, 40}, {30, 145}},
                           {"Hb", {200, 113}, {200, 205}}},
            .notes = {{"dh", {94, 104}}, {"R", {160, 92}}}};
}

Sketch lowerLug() {
    return {.boxes = {{{205, 50}, {215, 175}}, {{215, 72}, {222, 128}}},
            .lines = {{{50, 50}, {120, 50}, {160, 90}, {160, 175}, {50, 175}, {50, 50}}},
            .arcs = {{{112, 100}, 28}, {{112, 100}, 10}},
            .dimensions = {{"B", {50, 202}, {160, 202}},
                           {"H", {24, 50}, {24, 175}},
                           {"ds", {84, 152}, {140, 152}},
                           {"t", {205, 38}, {215, 38}}},
            .notes = {{"t1", {228, 92}}}};
}

Sketch supportPlate() {
    return {.lines = {{{60, 50}, {120, 50}, {180, 105}, {180, 135}, {140, 135}, {60, 75}, {60, 50}},
                      {{30, 208}, {240, 208}}},
            .dimensions = {{"B1", {60, 42}, {120, 42}},
                           {"B3", {60, 20}, {180, 20}},
                           {"B2", {140, 160}, {180, 160}},
                           {"B4", {60, 160}, {140, 160}},
                           {"H", {205, 50}, {205, 135}},
                           {"Hb", {205, 135}, {205, 208}}},
            .notes = {{"t", {118, 80}}}};
}

Sketch tieRods() {
    return {.boxes = {{{45, 104}, {95, 116}}, {{95, 98}, {215, 122}}, {{165, 102}, {215, 118}}},
            .dimensions = {{"L1", {45, 84}, {95, 84}},
                           {"L2", {165, 84}, {215, 84}},
                           {"L(I), L(II)", {45, 160}, {215, 160}},
                           {"b", {22, 104}, {22, 116}},
                           {"d", {228, 98}, {228, 122}}}};
}

Sketch pin() {
    return {.boxes = {{{55, 70}, {73, 150}}, {{73, 86}, {205, 134}}},
            .arcs = {{{180, 110}, 6}},
            .dimensions = {{"t", {55, 56}, {73, 56}},
                           {"L1", {73, 178}, {205, 178}},
                           {"L2", {180, 72}, {205, 72}},
                           {"dc", {22, 70}, {22, 150}},
                           {"dn", {218, 86}, {218, 134}}},
            .notes = {{"dk", {152, 101}}}};
}

Sketch wingPlate() {
    return {
        .boxes = {{{40, 175}, {205, 185}}},
        .lines = {{{80, 50}, {205, 50}, {205, 130}, {80, 130}}},
        .arcs = {{{80, 90}, 40, 90, 270}, {{80, 90}, 13}},
        .dimensions = {{"L", {40, 34}, {205, 34}}, {"B", {220, 50}, {220, 130}}, {"t", {220, 175}, {220, 185}}},
        .notes = {{"R", {30, 112}}, {"dh", {98, 81}}}};
}

Sketch forgedTurnbuckle() {
    return {.boxes = {{{40, 75}, {215, 145}},
                      {{40, 98}, {80, 122}},
                      {{175, 98}, {215, 122}},
                      {{80, 88}, {175, 132}}},
            .arcs = {{{127, 110}, 8}},
            .dimensions = {{"L1", {40, 60}, {80, 60}},
                           {"L2", {127, 60}, {215, 60}},
                           {"L3", {40, 178}, {215, 178}},
                           {"d", {18, 98}, {18, 122}},
                           {"di", {148, 88}, {148, 132}},
                           {"do", {226, 75}, {226, 145}}},
            .notes = {{"dc", {98, 101}}}};
}

Sketch weldedTurnbuckle() {
    return {.boxes = {{{40, 62}, {82, 108}},
                      {{173, 62}, {215, 108}},
                      {{40, 75}, {70, 95}},
                      {{185, 75}, {215, 95}},
                      {{55, 54}, {200, 62}},
                      {{55, 108}, {200, 116}},
                      {{100, 170}, {146, 208}},
                      {{92, 177}, {100, 201}},
                      {{146, 177}, {154, 201}}},
            .arcs = {{{123, 189}, 11}},
            .dimensions = {{"L3", {40, 20}, {215, 20}},
                           {"L4", {55, 44}, {200, 44}},
                           {"L1", {40, 142}, {70, 142}},
                           {"L2", {173, 142}, {215, 142}},
                           {"d", {18, 75}, {18, 95}},
                           {"L5", {140, 62}, {140, 108}},
                           {"L6", {226, 54}, {226, 116}},
                           {"L7", {62, 177}, {62, 201}},
                           {"L8", {168, 170}, {168, 208}}},
            .notes = {{"D", {118, 180}}}};
}

Sketch petals() {
    return {.lines = {{{32, 17}, {78, 17}}, {{19, 36}, {91, 36}}, {{19, 60}, {91, 60}}, {{32, 79}, {78, 79}}},
            .arcs = {{{55, 48}, 38}, {{55, 48}, 26, 0, 360, 38.0 / 26}, {{55, 48}, 10, 0, 360, 3.8}},
            .notes = {{"分瓣参数...", {22, 90}}}};
}

Sketch groove(bool opensUpward) {
    const double mouth = opensUpward ? 32 : 78, root = opensUpward ? 78 : 32;
    return {.lines = {{{15, mouth}, {62, mouth}, {87, root}, {15, root}},
                      {{165, mouth}, {118, mouth}, {93, root}, {165, root}}},
            .notes = {{"外侧", {20, 10}}, {"内侧", {20, 84}}}};
}

} // namespace sketches
} // namespace korvex::sphere
