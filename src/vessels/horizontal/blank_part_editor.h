#pragma once

#include "shared/suite/installation.h"

#include <optional>

namespace korvex::dovi {

/// A part that the designer adds by hand to the drawing and its parts list, every value a text as typed.
struct BlankPart {
    /// The upper and the lower half of the left head ("0", "1"), the shell ("2", "3") and the right head.
    std::string region;
    /// The locating dimension c and the notch width d.
    std::string distance, notchWidth;
    std::string name, drawingNumber, unitWeight, quantity, material, remark;

    bool operator==(const BlankPart&) const = default;
};

struct BlankPartOptions {
    float shellDn = 0;
    /// Runs at Save. If it fails, the editor stays open.
    std::function<void(const std::vector<BlankPart>&)> checkRoom = [](const std::vector<BlankPart>&) {};
};

std::optional<std::vector<BlankPart>> editBlankParts(const Installation& installation,
                                                     const std::vector<BlankPart>& parts,
                                                     const BlankPartOptions& options);

} // namespace korvex::dovi
