#pragma once

#include "shared/suite/installation.h"

#include <array>
#include <cstdint>
#include <optional>

namespace korvex::rings {

/// A stiffening ring of a shell. Lengths are in mm.
struct Ring {
    /// The locating dimension C; 0 while the ring has no position.
    float RingPos = 0;
    /// 1 or 2 for the walls of the form, in their order; 0 none.
    std::int16_t RingMount = 0;
    /// 1 equal angle, 2 unequal angle (11 and 12 reversed), 3 I-beam, 4 channel, 5 flat bar; 0 none.
    std::int16_t RingProfile = 0;
    std::string RingSize, RingMaterial;
    /// Of a flat bar.
    float RingThick = 0, RingWidth = 0;

    bool operator==(const Ring&) const = default;
};

using Rings = std::vector<Ring>;

struct RingLabels {
    std::string beforeNumber, afterNumber;
    std::string count, position, mounting, profile, size, thickness, width, material;
};

/// How the dialog looks and what it accepts. Take one of the two below.
struct RingForm {
    std::string caption;
    RingLabels labels;
    /// The captions of the mounting codes 1 and 2.
    std::array<std::string, 2> walls;
    Texts materials;
    /// OK refuses more rings.
    int RingMax = 0;
    /// 1 to 3; any other shows none.
    int RingPicture = 0;
    /// Numbers show with a blank in the place of their sign.
    bool signedNumbers = false;
    /// Typing a count that is too great warns at once.
    bool watchesCount = false;
    /// A count that only rounds to 0 stops the designer without a message.
    bool silentOnFraction = false;
    /// Without one, there is no help button.
    std::string helpFile;
};

/// At most 5 rings; mounting 1 is the inner wall.
RingForm towerRingForm();
/// At most 10 rings; mounting 1 is the outer wall.
RingForm vesselRingForm();

/// The dialog `SsForm`.
std::optional<Rings> editRings(const Installation& installation, const Rings& rings, const RingForm& form);

} // namespace korvex::rings
