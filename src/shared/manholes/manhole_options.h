#pragma once

#include "shared/manholes/gaskets.h"
#include "shared/manholes/manhole_standards.h"
#include "shared/openings/opening_places.h"

namespace korvex::manholes {

enum class ManHoleKind { Manhole, Handhole };

/// The texts in which the towers' dialog and the vessels' differ.
struct ManholeWording {
    std::string windowName, listPrefix, showList, heading;
    std::string facing, manholeHeight, padMaterial, gasketFrame, gasketName, gasketType;
    /// What the warning on choosing a location calls a handhole.
    std::string crowdedHandhole;
};

struct ManholeHints {
    /// Whether the hints of number, height and pad come with the focus instead of the pointer.
    bool onFocus = false;
    /// What empties the hint when the pointer moves over it.
    enum class Clearing { Nothing, BackgroundAndCommands, BackgroundAndFrames };
    Clearing clearing = Clearing::BackgroundAndFrames;
    /// An empty one leaves the hint that is showing.
    openings::ByPlace<std::string> position;
    openings::ByPlace<std::string> angle = openings::hints::angle;
};

struct ManholeOptions {
    ManHoleKind kind = ManHoleKind::Manhole;
    openings::Places places;
    StandardRules standards;
    DesignationStyle designation;
    ManholeWording wording;
    ManholeHints hints;
    /// Its cover opens one way only, as do those of the standards that all programs know to.
    std::string extraFixedCover = "HGG504-86";
    /// Whether picking another standard selects the entry's material again.
    bool keepsMaterial = false;
    /// Whether the table's only diameter is selected even where fixedDiameters then replaces the list.
    bool picksSoleDiameterFirst = false;
    /// Whether the caller stores an opening at a location that the list does not offer only as it was handed
    /// in, so that OK refuses one that would come back otherwise.
    bool placesOfferedOnly = false;
    /// With one, the dialog has a help button.
    std::string helpFile;
};

ManholeOptions towerManholes(ManHoleKind kind);
/// A single opening, on the head.
ManholeOptions agitatedVesselManholes(ManHoleKind kind);
ManholeOptions verticalVesselManholes(ManHoleKind kind);
/// `walls` are `{{shell thickness, shell material}, {head thickness, head material}}`.
ManholeOptions horizontalVesselManholes(ManHoleKind kind, const openings::Walls& walls);

} // namespace korvex::manholes
