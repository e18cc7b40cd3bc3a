#pragma once

#include "exchangers/project/main_data.h"
#include "forms/forms.h"
#include "forms/grid.h"

namespace korvex::exchangers {

// The two ways in which the baffle editor shows how the baffles are spaced.

constexpr int mostSpacedBaffles = 50;

/// Equally spaced baffles with their dimensions. A number that is out of range shows as "?".
class SpacingSketch {
public:
    explicit SpacingSketch(Window* window);

    Item item();
    void setVisible(bool visible) { panel.setVisible(visible); }
    void show(int baffles, const std::string& firstPosition, const std::string& spacing);

private:
    Panel panel;
    PictureBox picture;
    Label positionLabel, spacingLabel, formulaLabel;
};

/// A row for each gap between two baffles. It remembers, in whole millimetres, the rows that are not shown.
class SpacingGrid : public Grid {
public:
    using Spacings = decltype(BaffleData::BaffleSpacings);

    SpacingGrid(Window* window, const Spacings& stored);

    /// With fewer than three baffles the rows stay as they are.
    void listGapsOf(int baffles);
    /// Entries beyond the last gap keep their values.
    void store(Spacings& spacings) const;

private:
    std::array<int, std::tuple_size_v<Spacings>> working{};
    int gaps = 0;
};

} // namespace korvex::exchangers
