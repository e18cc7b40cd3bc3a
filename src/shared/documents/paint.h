#pragma once

#include <string>
#include <string_view>

namespace korvex::documents {

/// Where the equipment is painted, and with what. The two share one field: "location,material".
struct Paint {
    std::string location, material;

    bool operator==(const Paint&) const = default;
};

/// A field without a comma, or with one in front, gives two empty texts.
Paint splitPaint(std::string_view field);
std::string joinPaint(const Paint& paint);
/// Both are given, or neither.
bool isComplete(const Paint& paint);

} // namespace korvex::documents
