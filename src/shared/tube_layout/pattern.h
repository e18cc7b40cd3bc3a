#pragma once

#include "shared/tube_layout/geometry.h"

#include <vector>

namespace korvex::tube_layout {

/// What a layout was made for; the head line of its file.
struct LayoutParams {
    int NominalDiameter = 0, TubeOuterDiameter = 0, TubePitch = 0;
    int TubeLayoutPattern = 0; ///< see PatternSlope
    int TieRodDiameter = 0;

    bool operator==(const LayoutParams&) const = default;
};

/// The drawing as the designer left it in AutoCAD.
struct EditedLayout {
    std::vector<Segment> boundary, gridLines;
    std::vector<Point> legs; ///< of irregular U-tubes, in pairs
    std::vector<Point> tieRods;
};

using Polyline = std::vector<Point>;

struct TieRod {
    Point centre;
    bool replacesTube = false;
};

/// The tubes of the upper half that lie at one height.
struct TubeRow {
    int count = 0;
    float bendRadius = 0, largestX = 0, y = 0;
};

struct TubePattern {
    std::vector<Polyline> regions; ///< one for each tube pass
    std::vector<TieRod> tieRods;
    int tubeCount = 0; ///< the legs included
    std::vector<Point> legs;
    std::vector<TubeRow> rows; ///< from the lowest up
};

TubePattern buildPattern(const EditedLayout& layout, const LayoutParams& params);

} // namespace korvex::tube_layout
