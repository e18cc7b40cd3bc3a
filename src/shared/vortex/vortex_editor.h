#pragma once

#include "shared/suite/installation.h"

#include <cstdint>
#include <optional>

namespace korvex::vortex {

/// The vortex breaker in a bottom nozzle. Lengths are in mm.
struct VortexRec {
    /// The radius, negative for the first view position; in a horizontal vessel the position along it.
    float PosR = 0;
    /// In the plan view, clockwise from north.
    float Angle = 0;
    /// 0 means that there is no vortex breaker.
    std::int16_t NozzleDN = 0;
    /// 1 for a flush nozzle, 2 for one that projects into the vessel; 0 none yet.
    std::int16_t BreakerType = 0;
    float Projection = 0, Width = 0;
    std::string Material;

    bool operator==(const VortexRec&) const = default;
};

/// The name of the picture of the breaker that goes into such a nozzle.
std::string breakerPicture(bool projecting, double nozzleDN);

enum class VortexKind { Horizontal = 1, Upright = 2 };

struct VortexLabels {
    std::string view, radius, angle, nozzle, projection, width, hintFrame;
};

struct VortexHints {
    std::string type, radius, angle, width;
};

struct VortexMessages {
    std::string outOfRange, noNozzle, tooWide;
};

/// How the dialog looks and warns. Take one of the two below.
struct VortexForm {
    std::string name;
    VortexLabels labels;
    VortexHints hints;
    VortexMessages messages;
    /// Whether a nozzle of exactly DN 400 is warned of, as the larger ones are.
    bool warnsAtBound = false;
    VortexKind kind = VortexKind::Upright;
};

/// The dialog `GFwdb_Form`.
VortexForm towerVortexForm();
/// The dialog `gfwdb_form`.
VortexForm vesselVortexForm();

/// The delete button hands back an empty record.
std::optional<VortexRec> editVortexBreaker(const Installation& installation, const VortexRec& breaker,
                                           const VortexForm& form);

} // namespace korvex::vortex
