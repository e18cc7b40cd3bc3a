#pragma once

#include "shared/pipes/pipe_tables.h"

namespace korvex::distributors {

/// The components that are a flanged pipe through the tower's wall.
enum class PipeKind {
    BentSprayer,
    NotchedSprayer,
    StraightDistributor,
    Tee4,
    Tee5,
    Tee6,
    ShowerHead,
    StraightSprayer,
    BottomPipe
};

/// One such component, as typed. A member that its kind does not have passes through the editor unchanged.
struct PipeEntry {
    std::string number, azimuth, height;
    std::string outsideDiameter, wall, purpose, pipeMaterial;
    /// The inner extension of the bent and notched sprayers, the installation distance of the distributors,
    /// the length Lx of the bottom pipe.
    std::string distance;
    /// Of the sleeve, with "-" in front for none; of the flange in the tees and the shower head.
    std::string projection;

    std::string standard, pressure, dn;
    /// "1" to "7" for the FaceNames, "0" for any other text.
    std::string facing;
    std::string flangeMaterial;

    /// The outside diameter, or a negative code for the type of a standard pad. Groove A is -2 in the tees,
    /// the shower head and the straight sprayer, and -1 in the others.
    std::string pad;
    std::string padThickness, padMaterial;

    /// The straight distributor and the tees.
    std::string coefficient;
    /// The shower head and the straight sprayer; only the latter has a spacing.
    std::string holeDiameter, holeCount, holeSpacing;
    /// The shower head. `innerJoint` is "1" without a flange joint inside the shell and "2" with one.
    std::string inletPressure, sprayAngle, innerJoint;
    /// R and Lr of the bottom pipe.
    std::string bendRadius, mountingRadius;
    /// The bent sprayer's tenth text, which means nothing.
    std::string spare;

    bool operator==(const PipeEntry&) const = default;
};

using Member = std::string PipeEntry::*;

/// The members that a kind has, in the order of its component data file.
std::vector<Member> membersOf(PipeKind kind);
/// The texts of these members, and back. Texts that are missing are empty.
Texts textsOf(PipeKind kind, const PipeEntry& entry);
PipeEntry entryOf(PipeKind kind, const Texts& texts);

/// How a list that ends at an entry without a pipe tells such an entry by its outside diameter.
enum class Pipeless {
    /// The list does not end there.
    Untold,
    /// The tees: a diameter whose number value is 0, as that of a blank or of a text that is no number is.
    Zero,
    /// The bottom pipes: a diameter whose number value is not above 0.
    NotAboveZero
};

/// Whether the entry has no pipe as the rule tells it; never where the rule is `Untold`.
bool withoutPipe(Pipeless rule, const PipeEntry& entry);

/// What an editor needs to know of the tower and of its caller.
struct PipeContext {
    int ShellDN = 0;
    float ShellHeight = 0;
    PipeSeries series = PipeSeries::Metric;
    /// Add and Delete are disabled. Hand in one entry or none.
    bool singleEntry = false;
    /// OK refuses a list in which an entry without a pipe, as this tells it, comes before one with a pipe.
    Pipeless pipesFirst = Pipeless::Untold;
};

} // namespace korvex::distributors
