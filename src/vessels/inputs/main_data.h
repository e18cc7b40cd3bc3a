#pragma once

#include "shared/pipes/pipe_tables.h"

#include <optional>

namespace korvex::vessels {

/// The body of an upright vessel, in mm, and the components that it has.
struct MainData {
    std::int16_t ShellDN = 0;
    float ShellHeight = 0, ShellThick = 0, UpHeadThick = 0, LowHeadThick = 0;
    std::string ShellMat, UpHeadMat, LowHeadMat;
    /// 4 DHA, 5 DHB, 6 EHA, 7 EHB, 8 CHA, 9 CHB, 10 CHC; 0 none. Older projects hold 1 and 2 for cones
    /// and 3 for the elliptical head.
    std::int16_t LowHeadType = 0;
    bool SupportFlag = false, FlangeFlag = false, WeldDetailFlag = false, FittingFlag = false;
    PipeSeries series = PipeSeries::Metric;

    /// Only an agitated vessel has these. The upper head is 2 for a flat cover, else 4 to 7 as the lower
    /// one, or 1 for the elliptical head in older projects.
    std::int16_t UpHeadType = 0;
    bool DevarudeFlag = false, JacketFlag = false;

    /// Only a vertical vessel has this. The ribs of small nozzles: 0 none, 1 30X3, 2 40X5.
    std::int16_t NozzleRibType = 0;

    bool hasFlatCover() const { return UpHeadType == 2; }
    bool hasDishedBottom() const { return LowHeadType >= 3 && LowHeadType <= 7; }
    bool operator==(const MainData&) const = default;
};

// Both editors hand back another pipe series only if the designer has agreed to give up the nozzles.

/// With `weldDetailRefusal`, OK refuses weld details that the vessel did not have, in those words.
std::optional<MainData> editAgitatedMainData(const Installation& installation, const MainData& data,
                                             const std::optional<std::string>& weldDetailRefusal = {});
std::optional<MainData> editVerticalMainData(const Installation& installation, const MainData& data);

} // namespace korvex::vessels
