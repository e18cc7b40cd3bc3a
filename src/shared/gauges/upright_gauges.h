#pragma once

#include "shared/pipes/pipe_tables.h"

#include <optional>

namespace korvex::gauges {

/// A level gauge on a tower or a vertical vessel. The codes are those of Gauge.
struct YmjRec {
    std::string UpNozzle, LowNozzle;
    float SetAzimuth = 0, SetHeight = 0;
    int NozzleOD = 0;
    float NozzleThick = 0;
    int NozzleExt = 0;
    std::string NozzleMat, FlangeStd;
    int FlangeDN = 0;
    float FlangePN = 0;
    int FlangeFace = 0;
    std::string GaugeStd;
    int StyleCode = 0;
    float PressClass = 0;
    int GaugeLen = 0, BodyMat = 0;
    float GaugeWeight = 0, LowNozzlePos = 0;
    /// 1 on the left of the shell, 2 on its right.
    int ViewSide = 0;
    std::string FlangeMat;
    int SpareCode = 0;

    bool operator==(const YmjRec&) const = default;
};

/// `room` is the number of gauges that the caller can store.
std::optional<std::vector<YmjRec>> editUprightGauges(const Installation& installation,
                                                     const std::vector<YmjRec>& gauges, PipeSeries series,
                                                     int room);

} // namespace korvex::gauges
