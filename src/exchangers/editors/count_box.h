#pragma once

#include "forms/layout.h"
#include "forms/steppers.h"
#include "forms/texts.h"

#include <cstdint>

namespace korvex::exchangers {

/// A number with arrows beside it, which do not step beyond their limits. What is typed is not limited.
struct CountBox {
    CountBox(Window* window, std::string_view boxName, std::string_view arrowsName, int least, int greatest);

    Item item() { return Row{box, arrows}; }

    TextBox box;
    SpinButton arrows;
};

/// How many weld details a drawing carries.
struct WeldCountBox : CountBox {
    WeldCountBox(Window* window, std::string_view boxName, std::string_view arrowsName);

    Field field() { return {"焊接节点数", item()}; }
    /// Fails with a message for the designer unless the box holds a count that there is room for.
    std::int16_t count() const;
};

inline constexpr char channelWeldHint[] = "焊接节点为管箱部件图上节点,焊接节点数不得大于 3";

} // namespace korvex::exchangers
