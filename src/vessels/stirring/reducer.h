#pragma once

#include "shared/suite/installation.h"

#include <optional>

namespace korvex::vessels {

/// In the order of the table of reducer kinds.
enum class ReducerKind { Gear, TwoStageGear, Cycloidal, TwoStageCycloidal };

constexpr bool isCycloidal(ReducerKind kind) {
    return kind == ReducerKind::Cycloidal || kind == ReducerKind::TwoStageCycloidal;
}

std::optional<ReducerKind> reducerKindNamed(std::string_view name);
/// The name of a designation's kind; empty if it has none.
std::string GetDriveName(std::string_view designation);
/// Whether a designation may stay when the designer picks this kind.
bool fitsKind(std::string_view designation, ReducerKind kind);

/// The pieces of a designation.
struct Reducer {
    /// "X" or "B"; of a cycloidal one.
    std::string series;
    /// The power is part of a cycloidal designation only.
    std::string power, typeCode, suffix;
    /// Of a two-stage gear.
    bool motorLink = false, improved = false;

    bool operator==(const Reducer&) const = default;
};

std::string designationOf(ReducerKind kind, const Reducer& reducer, std::string_view motor);
/// The pieces that stand before the first missing one.
Reducer readDesignation(ReducerKind kind, std::string_view designation);
/// A cycloidal reducer on a clamp coupling is stored with a "Q" behind.
std::string storedDesignation(const std::string& designation, std::string_view outsideCoupling);

struct ReducerRow {
    std::string power, speed, suffix, typeCode;
};

using ReducerTable = std::vector<ReducerRow>;

ReducerTable loadReducers(const Installation& installation, ReducerKind kind);

// What the lists offer, in the table's order.
Texts reducerPowers(const ReducerTable& table, ReducerKind kind);
Texts reducerSpeeds(const ReducerTable& table, ReducerKind kind, std::string_view power);
Texts reducerTypes(const ReducerTable& table, std::string_view power, std::string_view speed);

} // namespace korvex::vessels
