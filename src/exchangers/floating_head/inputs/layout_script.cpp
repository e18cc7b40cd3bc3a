#include "exchangers/floating_head/inputs/layout_script.h"

#include "formats/numbers.h"

#include <fmt/core.h>

#include <cmath>

namespace korvex::floating_head {
namespace {

/// The cut of the baffles above or to the left of the centre (+1), or opposite (-1).
std::string cutLine(const Baffles& baffles, float radius, float side) {
    const float distance = baffles.cutDist;
    const float halfChord = std::sqrt(std::max(0.0F, radius * radius - distance * distance));
    if (baffles.cutSide % 2 == 1)
        return fmt::format("line {0},{2} {1},{2} ", FormatNumberDigits(-halfChord, 2),
                           FormatNumberDigits(halfChord, 2), FormatNumberDigits(side * distance, 2));
    return fmt::format("line {0},{1} {0},{2} ", numberText(-side * distance), numberText(halfChord),
                       numberText(-halfChord));
}

} // namespace

Texts layoutScript(const FtHrqRecord& data, int initialTubes) {
    const BundleBlock& bundle = data.body.bundle;
    const float diameter = data.mainPara.diameter;
    const float radius = diameter / 2, unit = diameter / 100;

    Texts script{"-osnap off",
                 "layer set 5 ",
                 cutLine(bundle.baffles, radius, 1),
                 cutLine(bundle.baffles, radius, -1),
                 "layer set 1 ",
                 fmt::format("text {},{} {} 0 初始换热管数量: {}", numberText(radius + 10 * unit),
                             numberText(unit), numberText(5 * unit), initialTubes)};
    // Where the tube counts differ, the tie rods are those of another layout.
    if (initialTubes == bundle.tubes.count && bundle.tieRods.count > 0)
        script.push_back(fmt::format("text  初始拉杆数量: {}", bundle.tieRods.count));

    // The circle is erased at once; it only makes a tie rod's radius AutoCAD's default.
    script.insert(script.end(), {"layer set 2 ", "circle 0,0 " + numberText(bundle.tieRods.diam / 2.0),
                                 "erase l ", "-osnap int", "zoom e"});
    return script;
}

} // namespace korvex::floating_head
