#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvex::manholes {

/// A manhole or a handhole. The codes are those of opening_codes.h and manhole_standards.h.
struct ManHoleRec {
    /// The mark on the drawing. A blank one ends a list.
    std::string Number;
    std::string StdNo;
    /// In the standard's own unit; 0 is atmospheric.
    float Pressure = 0;
    std::int16_t DN = 0;
    /// 1 flat or raised, 2 tongue and groove, 3 male and female, 4 ring joint.
    std::int16_t FaceCode = 0;
    std::string Material;
    /// The side to which the cover opens: 90, 270, 0 or 180.
    float OpenAngle = 0;
    /// The position on the shell, or the radius on a head.
    float PosR = 0;
    /// The height above the wall; 0 is the standard's.
    float Projection = 0;
    float AngleA = 0, AzimuthB = 0;
    /// 1 to 7, or 0 for none.
    std::int16_t GrooveCode = 0;
    /// 0 is no pad. With a groove form it is minus GrooveCode, and the pad is the standard one.
    float PadOD = 0;
    float PadThick = 0;
    std::string PadMaterial;
    /// 0 left head, 1 head, 2 right head, 4 shell.
    std::int16_t LocCode = 0;
    /// 1 to 3 on the shell, 4 and 5 on a head, 6 a detail drawing.
    std::int16_t ViewCode = 0;
    std::string GasketName;
    /// "000" outside the "HG2" series.
    std::string GasketType, GasketMatCode, CoverType;
    /// The two texts of GasketDesignation; empty outside the "HG2" series.
    std::string GasketDesig, DesigEnd;

    bool operator==(const ManHoleRec&) const = default;
};

using Manholes = std::vector<ManHoleRec>;

} // namespace korvex::manholes
