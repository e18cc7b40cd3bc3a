#pragma once

#include "formats/text.h"

#include <optional>

namespace korvex::gauges {

/// A level gauge as the dialogs show it, every value a text.
struct Gauge {
    std::string nozzle1, nozzle2;
    /// On an upright shell the height and the azimuth; on a horizontal vessel X and Y.
    std::string position1, position2;
    std::string pipeDiameter, pipeWall, projection, pipeMaterial;
    std::string flangeStandard, flangeDn, flangePressure;
    /// "5" 突面, "1" 凸面.
    std::string facing;
    std::string standard;
    /// "10" plain with a valve, "11" plain with a plug, "12" and "13" the same insulated.
    std::string style;
    std::string pressureClass, length;
    /// "0" carbon steel, "1" the standard's other material.
    std::string material;
    std::string flangeMaterial, weight, shellNozzlePosition;
    /// The position in the list of views or of mounting cases, from 1.
    std::string mounting;
    /// On a horizontal vessel "1" the left head, "2" the right.
    std::string head;
    /// Shown nowhere, and kept.
    int spareCode = 0;

    bool operator==(const Gauge&) const = default;
};

struct GaugeStandard {
    std::string name, flangeStandard, pressure;
    Texts lengths;
    /// For each length: plain and insulated with a valve, then, if it has a bottom part, with a plug.
    std::vector<Texts> weights;

    bool hasBottomPart() const { return weights.front().size() > 2; }
};

const std::vector<GaugeStandard>& gaugeStandards();
/// A name that is not listed is taken for a gauge of 6.3 MPa.
const GaugeStandard& standardNamed(std::string_view name);

/// Takes positions in gaugeStandards() and in its lengths. Nothing if either is -1.
std::optional<std::string> LookupWeight(int standard, int length, bool insulated, bool plugged);

/// "40" for 4.0 MPa; the generators know 6.3 MPa as class 64.
std::string pressureClassOf(std::string_view pressure);

} // namespace korvex::gauges
