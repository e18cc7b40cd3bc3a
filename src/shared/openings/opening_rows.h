#pragma once

#include "shared/openings/opening_places.h"

namespace korvex::openings {

/// The most openings that an editor takes or hands back.
constexpr int mostOpenings = 20;

/// An opening as the designer sees it. A sight glass leaves the manhole's own texts empty.
struct OpeningRow {
    std::string number, standard, pressure, diameter, material;
    std::string location, view, position, angle, azimuth;
    std::string padDiameter, padThickness, padMaterial, groove;
    std::string facing, openingMode, height, gasketName, gasketType, gasketMaterial, coverType;
    /// A deleted row stays in the list, so that it can be recalled.
    bool live = true;
    /// Which of the records that were handed in it comes from, or -1. What has no text keeps that one's code.
    int source = -1;
};

using OpeningRows = std::vector<OpeningRow>;

/// The openings in each place.
struct Tally {
    int shell = 0, leftHead = 0, rightHead = 0, heads = 0;

    void add(std::string_view location);
    /// The limit of the heads that is exceeded, if any is.
    std::optional<int> exceededOnHeads(const Limits& limits) const;
};

} // namespace korvex::openings
