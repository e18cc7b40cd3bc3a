#pragma once

#include "formats/text.h"

#include <optional>

// The gaskets of the "HG2" manholes and handholes, and the designation that names them on the drawing.

namespace korvex::manholes {

/// The highest serials (32 is HG21532-95) for which a program knows a kind of gasket.
struct GasketCatalogue {
    int lastSheetSerial = 32;
    /// Spiral-wound and metal gaskets.
    int lastMetalSerial = 32;

    Texts names(std::string_view standard) const;
    Texts types(std::string_view standard, std::string_view name) const;
};

constexpr GasketCatalogue sphereGaskets{.lastMetalSerial = 31};

/// The state of the box for the gasket's material code.
struct MaterialCode {
    std::string text;
    bool enabled = true;
};

/// What picking a gasket type makes of the code that is shown; nothing if the box stays as it is.
std::optional<MaterialCode> materialCodeFor(std::string_view standard, std::string_view type,
                                            std::string_view shown);

/// An opening as the designer sees it.
struct GasketChoice {
    std::string standard, pressure, diameter, facing, material;
    std::string gasketType, gasketMaterial, coverType;
};

struct DesignationStyle {
    const char* maleFemale = "MFM";
    /// A gasket outside it gets no letters.
    GasketCatalogue catalogue;
    /// Whether material and gasket make up the second text, which otherwise is "$" alone.
    bool split = false;
};

constexpr DesignationStyle towerDesignation{.maleFemale = "Mfm"};
/// The vertical and the horizontal vessel.
constexpr DesignationStyle vesselDesignation{};
constexpr DesignationStyle agitatedDesignation{.catalogue = {.lastSheetSerial = 30, .lastMetalSerial = 23}};
constexpr DesignationStyle sphereDesignation{.split = true};

/// The two texts that the generators read; each ends in "$".
struct Designation {
    std::string first, second;

    bool operator==(const Designation&) const = default;
};

/// Nothing for a standard outside the "HG2" series.
std::optional<Designation> GasketDesignation(const GasketChoice& choice, const DesignationStyle& style);

} // namespace korvex::manholes
