#pragma once

#include "shared/internals/context.h"
#include "shared/internals/fault_list.h"

namespace korvex::internals {

/// A run of like single-pass or double-pass trays, as typed. Lengths are in mm.
struct SectionalTrays {
    /// C: the outlet weir's length over the tray ring's inside diameter.
    std::string coefficient;
    /// Of the lowest tray.
    std::string height;
    std::string trays, spacing;
    /// Of the downcomer, and Ct of its lower plate.
    std::string azimuth, slope;
    std::string plateThickness, downcomerThickness, panThickness, weirThickness;
    /// Of the downcomer's two plates.
    std::string upperThickness, lowerThickness;
    std::string inletWeirHeight, weirHeight;
    /// H0 between the lower downcomer plate and the receiving pan; H1 of the upper plate.
    std::string clearance, upperHeight;
    /// Of a recessed receiving pan. Double-pass trays have none, and come back with this empty.
    std::string panDepth;
    /// Single-pass trays only. The ring is 1 welded, 2 removable; the clamp 1 K10A, 2 K10B.
    std::string ringForm, clampType;
    std::string material;
    /// Valve trays only.
    std::string triangleHeight, valveType;
    /// Never edited.
    std::string reserved;
    /// Sieve trays only. The margins of the perforated field are B1 across the plate and C1 along it.
    std::string holeDiameter, holePitch, marginAcross, marginAlong;

    bool operator==(const SectionalTrays&) const = default;

    /// The 27 items of single-pass trays.
    static constexpr auto singlePassMembers() {
        using T = SectionalTrays;
        return std::array{&T::coefficient,     &T::height,        &T::trays,          &T::spacing,
                          &T::azimuth,         &T::slope,         &T::plateThickness, &T::downcomerThickness,
                          &T::panThickness,    &T::weirThickness, &T::upperThickness, &T::lowerThickness,
                          &T::inletWeirHeight, &T::weirHeight,    &T::clearance,      &T::upperHeight,
                          &T::panDepth,        &T::ringForm,      &T::clampType,      &T::material,
                          &T::triangleHeight,  &T::valveType,     &T::reserved,       &T::holeDiameter,
                          &T::holePitch,       &T::marginAcross,  &T::marginAlong};
    }
    /// The 24 items of double-pass trays.
    static constexpr auto doublePassMembers() {
        using T = SectionalTrays;
        return std::array{&T::coefficient,     &T::height,        &T::trays,          &T::spacing,
                          &T::azimuth,         &T::slope,         &T::plateThickness, &T::downcomerThickness,
                          &T::panThickness,    &T::weirThickness, &T::upperThickness, &T::lowerThickness,
                          &T::inletWeirHeight, &T::weirHeight,    &T::clearance,      &T::upperHeight,
                          &T::panDepth,        &T::material,      &T::triangleHeight, &T::valveType,
                          &T::holeDiameter,    &T::holePitch,     &T::marginAcross,   &T::marginAlong};
    }
};

/// Double-pass trays alternate between two side downcomers and one in the centre.
enum class TrayFlow { SinglePass, SideDowncomers, CentreDowncomer };

FaultList checkSectionalTrays(const SectionalTrays& group, TrayFlow flow, const Context& context);

Edited<SectionalTrays> editSectionalTrays(const Installation& installation, const Context& context,
                                          TrayFlow flow, const std::vector<SectionalTrays>& groups);

} // namespace korvex::internals
