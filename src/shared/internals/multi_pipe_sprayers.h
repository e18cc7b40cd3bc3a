#pragma once

#include "shared/internals/context.h"
#include "shared/internals/fault_list.h"

namespace korvex::internals {

/// A main pipe through the shell that carries rows of perforated branches, as typed. Lengths are in mm.
struct MultiPipeRec {
    /// `projection` is how far the main pipe stands out of the shell.
    std::string height, mark, azimuth, projection;
    /// Of the flanges. The facing's code is "1" to "7", or "0".
    std::string standard, pressure, facing, facingCode;
    std::string pipeMaterial, flangeMaterial;
    std::string rows, rowSpacing, holeDiameter, holeSpacing;
    /// Of the main pipe.
    std::string dn, pipeDiameter, pipeWall;
    std::string branchDn, branchDiameter, branchWall;
    /// A pad with a groove type goes in and out as "-1" to "-7", that type's position, in place of its
    /// diameter.
    std::string padDiameter;
    std::string padThickness, padMaterial, grooveType;
    std::string purpose;

    bool operator==(const MultiPipeRec&) const = default;

    static constexpr auto members() {
        using T = MultiPipeRec;
        return std::array{
            &T::height,       &T::mark,         &T::azimuth,      &T::projection,     &T::standard,
            &T::pressure,     &T::facing,       &T::facingCode,   &T::pipeMaterial,   &T::flangeMaterial,
            &T::rows,         &T::rowSpacing,   &T::holeDiameter, &T::holeSpacing,    &T::dn,
            &T::pipeDiameter, &T::pipeWall,     &T::branchDn,     &T::branchDiameter, &T::branchWall,
            &T::padDiameter,  &T::padThickness, &T::padMaterial,  &T::grooveType,     &T::purpose};
    }
};

/// For an entry that holds its pad's diameter, not a code.
FaultList checkMultiPipeSprayer(const MultiPipeRec& sprayer, const Context& context);

Edited<MultiPipeRec> editMultiPipeSprayers(const Installation& installation, const Context& context,
                                           const std::vector<MultiPipeRec>& sprayers);

} // namespace korvex::internals
