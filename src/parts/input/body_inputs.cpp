#include "parts/input/body_inputs.h"

#include <algorithm>

namespace korvex::parts {

Inputs weldDetailInputs(const Equipment& equipment, const documents::DugEntry& detail) {
    PrintFile file;
    file.line(equipment.sheet(), 1, 0);
    file.line(0, 0, 75, 65);
    file.line(QuoteText(detail.DugNo), detail.ThickD, detail.ThickT, detail.ThickE, QuoteText(detail.DugName));
    return {file};
}

Inputs skirtInputs(const Equipment& equipment, const skirt::Skirt& skirt) {
    using enum skirt::Skirt::Field;
    const auto values = [&](auto... fields) { return numbers(skirt.fields[fields]...); };
    const auto [ring, wall, cone] = values(RingOutside, Wall, ConeDiameter);
    const float scale = equipment.scale;
    const double topDiameter = equipment.PubDN + 2 * equipment.headThickness - 2 * wall;

    PrintFile file;
    file.line(0, 0, equipment.sheet());
    file.line(2 * ring, 0, 65, 3 * ring, 0, 80);
    file.line(2 * ring, 180 * scale, 65, 2.5 * ring, 45 * scale, 80);
    file.line(3 * ring, 150 * scale, 45);
    file.line(topDiameter, std::max(cone, topDiameter), wall, equipment.headThickness,
              equipment.HeadStraightHeight, equipment.PubDN, 0);
    file.line(equipment.PubDN / 4.0, values(Height, RingInside, BoltCircle, RingOutside));
    file.line(values(RingThickness, BoltDiameter, BoltCount, BoltPosition, InnerInsulation));
    file.line(values(OuterInsulation, ExtraRibs, HoleAzimuth, BoltStartAngle, HoleType, HoleHeight,
                     HolePipeLength, HolePipeWall, CoverType, CoverThickness));
    file.line(quotedTexts("$", "$", skirt.fields[HoleNumber], skirt.fields[Material]));
    file.line(0).line(0, 0, 0, 0).line(0, 0, 0, 0);
    return {file};
}

} // namespace korvex::parts
