#pragma once

#include <array>
#include <string>

namespace korvex::documents {

/// Which welding rod joins which two materials.
struct WeldRods {
    static constexpr int room = 5;
    using Line = std::array<std::string, room>;

    Line materials;
    /// `rods[r][c]` joins the materials r and c. Those outside the counted square are kept, but not shown.
    std::array<Line, room> rods;

    /// The materials before the first blank one. This is the count to store.
    int count() const;

    bool operator==(const WeldRods&) const = default;
};

/// As a dialog takes the table over: trimmed. A material after a blank one is kept, but not counted.
WeldRods loadedWeldRods(WeldRods stored);

} // namespace korvex::documents
