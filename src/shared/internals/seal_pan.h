#pragma once

#include "shared/suite/installation.h"

#include <optional>

namespace korvex::internals {

/// The pan that seals the downcomer of the lowest tray, as typed and not trimmed. Lengths are in mm.
struct SealPanRec {
    /// In the main view: "1" left, "2" right, "3" both.
    std::string side;
    std::string height;
    /// C: the outlet weir's length over the tray ring's inside diameter.
    std::string coefficient;
    /// "1" welded, "2" removable.
    std::string structure;
    std::string depth, thickness, material;
    /// "1" K10A, "2" K10B.
    std::string clampType;

    bool operator==(const SealPanRec&) const = default;
};

struct SealPanOptions {
    bool canDelete = true;
};

/// The count of seal pans in what the editor handed back: 0 if all its numbers are 0, else 1.
int SealPanN(const SealPanRec& pan);

/// For a tower whose count of seal pans is not 1, hand in an empty record.
std::optional<SealPanRec> editSealPan(const Installation& installation, const SealPanRec& pan,
                                      const SealPanOptions& options = {});

} // namespace korvex::internals
