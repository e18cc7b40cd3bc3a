#pragma once

#include "shared/gauges/gauge.h"
#include "shared/pipes/pipe_tables.h"

namespace korvex::gauges {

struct HorizontalVessel {
    PipeSeries series = PipeSeries::Metric;
    float ShellLength = 0;
    /// The number of gauges that the caller can store for each head.
    int roomPerHead = 7;
};

/// The texts of a Gauge are, in their order, the 22 fields of its record. Each that comes back has a head.
std::optional<std::vector<Gauge>> editHorizontalGauges(const Installation& installation,
                                                       const std::vector<Gauge>& gauges,
                                                       const HorizontalVessel& vessel);

} // namespace korvex::gauges
