#include "shared/tube_layout/pattern.h"

#include <algorithm>
#include <cmath>

namespace korvex::tube_layout {
namespace {

constexpr double jointGap = 1;
constexpr double tieRodReach = 2;
constexpr double rowHeight = 1;

/// Takes the segments that follow on from the first out of `unused`. Nothing if they do not close.
std::optional<Polyline> takeChain(std::vector<Segment>& unused) {
    Polyline chain{unused.front().start};
    Point current = unused.front().end;
    unused.erase(unused.begin());

    const auto joins = [&current](Point end) { return PointDistance(end, current) < jointGap; };
    do {
        const auto next =
            std::ranges::find_if(unused, [&](const Segment& s) { return joins(s.start) || joins(s.end); });
        if (next == unused.end()) return {};
        chain.push_back(current);
        current = joins(next->start) ? next->end : next->start;
        unused.erase(next);
    } while (PointDistance(current, chain.front()) > jointGap);
    return chain;
}

std::vector<Polyline> closedChains(std::vector<Segment> unused) {
    std::vector<Polyline> chains;
    while (!unused.empty())
        if (auto chain = takeChain(unused)) chains.push_back(std::move(*chain));
    return chains;
}

/// The ends and crossings of the grid lines. Of two within half a pitch, the one met first stays.
std::vector<Point> gridCentres(const std::vector<Segment>& lines, const LayoutParams& params) {
    std::vector<Segment> along, across;
    const float slope = PatternSlope(params.TubeLayoutPattern);
    for (const Segment& line : lines) (hasSlope(line, slope) ? along : across).push_back(line);

    std::vector<Point> centres;
    const auto offer = [&](Point candidate) {
        const auto isNear = [&](Point kept) {
            return PointDistance(kept, candidate) <= params.TubePitch / 2.0;
        };
        if (std::ranges::none_of(centres, isNear)) centres.push_back(candidate);
    };
    const auto offerEnds = [&](const Segment& line) {
        offer(line.start);
        offer(line.end);
    };
    for (const Segment& a : along) {
        offerEnds(a);
        for (const Segment& b : across) {
            if (&a == along.data()) offerEnds(b);
            if (const auto crossing = LineIntersection(a, b)) offer(*crossing);
        }
    }
    return centres;
}

void addToRows(std::vector<TubeRow>& rows, Point centre, float bendRadius) {
    if (centre.y <= 0) return;
    bool placed = false;
    for (TubeRow& row : rows) {
        if (std::abs(centre.y - row.y) >= rowHeight) continue;
        ++row.count;
        row.largestX = std::max(row.largestX, centre.x);
        placed = true;
    }
    if (!placed) rows.push_back({1, bendRadius, centre.x, centre.y});
}

/// A last leg without a partner is taken to bend about the centre line, as a regular tube does.
float legRadius(const std::vector<Point>& legs, std::size_t leg) {
    const std::size_t partner = leg % 2 == 0 ? leg + 1 : leg - 1;
    return partner < legs.size() ? static_cast<float>(PointDistance(legs[leg], legs[partner]) / 2)
                                 : legs[leg].y;
}

} // namespace

TubePattern buildPattern(const EditedLayout& layout, const LayoutParams& params) {
    TubePattern pattern{.regions = closedChains(layout.boundary), .legs = layout.legs};

    std::vector<Point> centres = gridCentres(layout.gridLines, params);
    for (const Point rod : layout.tieRods) {
        const auto isTaken = [rod](Point centre) { return PointDistance(centre, rod) < tieRodReach; };
        pattern.tieRods.push_back({rod, std::erase_if(centres, isTaken) > 0});
    }
    pattern.tubeCount = static_cast<int>(centres.size() + layout.legs.size());

    for (const Point centre : centres) addToRows(pattern.rows, centre, centre.y);
    for (std::size_t leg = 0; leg < layout.legs.size(); ++leg)
        addToRows(pattern.rows, layout.legs[leg], legRadius(layout.legs, leg));
    std::ranges::sort(pattern.rows, {}, &TubeRow::y);
    return pattern;
}

} // namespace korvex::tube_layout
