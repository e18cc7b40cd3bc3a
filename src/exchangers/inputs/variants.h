#pragma once

#include "exchangers/inputs/generator_inputs.h"
#include "exchangers/project/defaults.h"

namespace korvex::exchangers {

/// The part of a program's profile that decides its files.
struct DataVariant {
    Construction construction;
    DefaultsOptions defaults;
    InputOptions inputs;
};

inline constexpr DataVariant plainlevData{{Body::Plain, Stance::Horizontal}};
inline constexpr DataVariant plainupData{{Body::Plain, Stance::Vertical}, {.blankPartKind = 1}};
inline constexpr DataVariant fixlevData{{Body::Flanged, Stance::Horizontal}, {.proposesSupports = false}};
inline constexpr DataVariant fixupData{{Body::Flanged, Stance::Vertical}, {.blankPartKind = 1}};
inline constexpr DataVariant bendlevData{
    {Body::UTube, Stance::Horizontal}, {}, {.gasketStandardEnd = '$', .leftAlignsTexts = true}};
inline constexpr DataVariant bendupData{{Body::UTube, Stance::Vertical},
                                        {.requirementsFile = "sb61.yq", .firstBlankedPart = 0}};
inline constexpr DataVariant bundlookData{
    {Body::UTube, Stance::Horizontal}, {}, {.leftAlignsTexts = true, .shellFollowsTubes = true}};

} // namespace korvex::exchangers
