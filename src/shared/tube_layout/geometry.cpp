#include "shared/tube_layout/geometry.h"

#include <cmath>

namespace korvex::tube_layout {
namespace {

constexpr double tolerance = 0.001;
// Stored layouts were made with this value, not a fuller one.
constexpr double pi = 3.14159;

Point pointAt(float x, const Segment& line, float slope) {
    return {x, (x - line.start.x) * slope + line.start.y};
}

std::optional<Point> crossingOfLines(const Segment& first, const Segment& second) {
    const auto k1 = slopeOf(first), k2 = slopeOf(second);
    if (!k1 && !k2) return {};
    if (!k1) return pointAt(first.start.x, second, *k2);
    if (!k2) return pointAt(second.start.x, first, *k1);
    if (hasSlope(second, *k1)) return {};

    const float b1 = first.start.y - *k1 * first.start.x;
    const float b2 = second.start.y - *k2 * second.start.x;
    const float x = (b1 - b2) / (*k2 - *k1);
    return Point{x, x * *k2 + b2};
}

bool isInside(Point point, const Segment& segment) {
    const double length = PointDistance(segment.start, segment.end);
    return PointDistance(point, segment.start) < length && PointDistance(point, segment.end) < length;
}

} // namespace

double PointDistance(Point p, Point q) {
    const float dx = p.x - q.x, dy = p.y - q.y;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

std::optional<float> slopeOf(const Segment& segment) {
    const float dx = segment.start.x - segment.end.x;
    if (std::abs(dx) < tolerance) return {};
    return (segment.start.y - segment.end.y) / dx;
}

bool hasSlope(const Segment& segment, float slope) {
    const auto own = slopeOf(segment);
    return own && std::abs(*own - slope) < tolerance;
}

float PatternSlope(int pattern) {
    switch (pattern) {
    case 2: return static_cast<float>(std::tan(pi / 6));
    case 3: return static_cast<float>(std::tan(pi / 3));
    case 4: return static_cast<float>(std::tan(0.05 * pi / 180));
    case 5: return 1;
    default: return 0;
    }
}

std::optional<Point> LineIntersection(const Segment& first, const Segment& second) {
    const auto crossing = crossingOfLines(first, second);
    return crossing && isInside(*crossing, first) && isInside(*crossing, second) ? crossing : std::nullopt;
}

} // namespace korvex::tube_layout
