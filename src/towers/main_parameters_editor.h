#pragma once

#include "shared/suite/installation.h"

#include <optional>

namespace korvex::towers {

/// The body of a tower. The texts are as typed.
struct MainParameters {
    std::string diameter, flangePairs;
    int courseCount = 0;
    /// A SupportKind, or any other stored code, which then stays.
    int supportKind = 0;
    std::string upperHeadThickness, upperHeadMaterial, lowerHeadThickness, lowerHeadMaterial;
    std::string groundingPlates;
    /// Of small nozzles: 0 none, 1 flat bar 30 x 45, 2 flat bar 45 x 60.
    int stiffenerKind = 0;
};

/// The editors that open from the dialog. Each stores its own records at once.
struct BodyEditors {
    /// From the diameter shown to the number of flange pairs; nothing after Cancel.
    std::function<std::optional<int>(int)> flanges;
    /// From the number of courses shown to the new one.
    std::function<int(int)> courses;
    /// The designer has chosen a SupportKind.
    std::function<void(int)> support;
    std::function<void()> connectionParts;
};

std::optional<MainParameters> editMainParameters(const Installation& installation,
                                                 const MainParameters& parameters, const BodyEditors& editors);

} // namespace korvex::towers
