#pragma once

#include "formats/text.h"

namespace korvex::supports {

/// The standard series of one type of support.
struct SupportModel {
    std::string name;
    /// Each names the diameters that it serves.
    Texts sizes;
    bool hasPad = false;
    /// In mm, size by size; none where the standard gives none.
    std::vector<int> padThicknesses;
};

struct SupportCategory {
    std::string picture;
    std::vector<SupportModel> models;
};

/// Positions in `supportCategories`.
enum CategoryPosition { Lug, Bearing, Leg };

const std::vector<SupportCategory>& supportCategories();

} // namespace korvex::supports
