#pragma once

#include "shared/internals/context.h"
#include "shared/internals/fault_list.h"

namespace korvex::internals {

/// A T-type distributor of kind 1, 2 or 3 with its feed nozzle, as typed. Lengths are in mm.
struct TeeDistributor {
    /// C: the tray's weir length over the tower's diameter.
    std::string coefficient;
    /// Of the pipe's centre line: from the bottom, and above the receiving pan.
    std::string height, distance;
    std::string mark;
    /// Kind 3 has none, and leaves this as it is.
    std::string inletAngle;
    /// `projection` is from the shell's outer wall to the flange's face.
    std::string azimuth, projection;
    /// Of the flange. The facing's code is "1" to "7".
    std::string standard, pressure, facing, facingCode;
    std::string pipeMaterial, flangeMaterial;
    std::string dn, pipeDiameter, pipeWall;
    /// A standard pad goes in and out as "-1" to "-7", its groove type's position, in place of its diameter.
    std::string padDiameter;
    std::string padThickness, padMaterial, grooveType;
    std::string purpose;

    bool operator==(const TeeDistributor&) const = default;

    static constexpr auto members() {
        using T = TeeDistributor;
        return std::array{&T::coefficient,    &T::height,       &T::distance,     &T::mark,
                          &T::inletAngle,     &T::azimuth,      &T::projection,   &T::standard,
                          &T::pressure,       &T::facing,       &T::facingCode,   &T::pipeMaterial,
                          &T::flangeMaterial, &T::dn,           &T::pipeDiameter, &T::pipeWall,
                          &T::padDiameter,    &T::padThickness, &T::padMaterial,  &T::grooveType,
                          &T::purpose};
    }
};

/// For an entry that holds its pad's diameter, not a code.
FaultList checkTeeDistributor(const TeeDistributor& distributor, const Context& context);

/// `LbjKind` is 1, 2 or 3; any other counts as 2.
Edited<TeeDistributor> editTeeDistributors(const Installation& installation, const Context& context,
                                           int LbjKind, const std::vector<TeeDistributor>& entries);

} // namespace korvex::internals
