#pragma once

#include "shared/suite/installation.h"

#include <cstdint>
#include <optional>

namespace korvex::flanges {

/// The standards of equipment flanges. The number of one is its position here plus 1.
inline const Texts flangeStandards{"JB/T4701-2000", "JB/T4702-2000", "JB/T4703-2000"};

/// 1 to 3, or 0 for any other text.
int standardNumber(std::string_view standard);

/// The diameters for which a standard has a pressure.
struct PressureRow {
    std::string standard, pressure;
    double leastDN = 0, greatestDN = 0;

    bool covers(int dn) const { return leastDN <= dn && dn <= greatestDN; }
};

using PressureTable = std::vector<PressureRow>;

PressureTable readEquipmentPressures(const Installation& installation);
/// Of each standard only its first run of rows.
PressureTable readPipeFlangePressures(const Installation& installation);

Texts pressuresFor(const PressureTable& table, std::string_view standard, int dn);
/// The first row of this standard and pressure decides.
bool offersPressure(const PressureTable& table, std::string_view standard, float pressure, int dn);

/// The nominal diameters that an equipment flange standard has for a pressure.
Texts FillDiameter(const Installation& installation, std::string_view standard, std::string_view pressure);

/// The gasket standards of pipe flanges that bear a pressure.
Texts gasketStandardsFor(const Installation& installation, std::string_view pressure);

/// Project files hold facing codes of both schemes, and the same code may mean different facings.
enum class FacingScheme {
    Graded, ///< 8 or 14 entries, the flat faces by their grades; a code is nearly the list position
    Plain   ///< 6 or 10 entries, the grade following from the standard
};

struct Facing {
    std::string name;
    std::int16_t code = 0;
};

/// In list order. None for standard 0.
std::vector<Facing> facingsOf(FacingScheme scheme, int standard);
/// The list position of a stored code, counted from 0; nothing for a code that the plain scheme lacks.
std::optional<int> facingPosition(FacingScheme scheme, int standard, int code);

} // namespace korvex::flanges
