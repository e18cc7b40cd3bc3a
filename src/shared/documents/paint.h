#pragma once

#include <string>
#include <string_view>

namespace korvex::documents {

/// Where the equipment is painted, and with what. The two share one field: "location,material".
struct Paint {
    std::string location, material;

    bool operator==(const Paint&) const = default;
};

/// Splits at the first comma. A field without one is all location.
Paint splitPaint(std::string_view field);
/// Whether a field holds the two halves, each given: a comma after the location.
bool isJoined(std::string_view field);
std::string joinPaint(const Paint& paint);
/// Both are given, or neither.
bool isComplete(const Paint& paint);

} // namespace korvex::documents
