#pragma once

#include <optional>

namespace korvex::tube_layout {

/// In millimetres from the centre of the shell. Single precision throughout: the generators see the rounding.
struct Point {
    float x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

struct Segment {
    Point start, end;
};

double PointDistance(Point p, Point q);

/// Nothing for a vertical segment.
std::optional<float> slopeOf(const Segment& segment);
/// Whether a segment runs in the direction of this slope, within the tolerance of a drawing.
bool hasSlope(const Segment& segment, float slope);

/// The main direction of a pattern: 2 rotated triangle, 3 triangle, 4 square, 5 rotated square.
float PatternSlope(int pattern);

/// Where two segments cross, strictly inside both.
std::optional<Point> LineIntersection(const Segment& first, const Segment& second);

} // namespace korvex::tube_layout
