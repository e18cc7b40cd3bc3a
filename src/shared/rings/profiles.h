#pragma once

#include <cstdint>
#include <string>

namespace korvex::rings {

/// The section of a stiffening ring.
struct Profile {
    std::string name;
    std::int16_t code = 0;
    /// Its sizes among the items of the section table, counted from 1.
    int firstItem = 0, lastItem = 0;
};

constexpr std::int16_t flatBar = 5;

/// In the order of the dialogs' lists.
inline const Profile profiles[] = {
    {"扁钢", flatBar},         {"等边角钢", 1, 85, 141},     {"反等边角钢", 11, 85, 141},
    {"不等边角钢", 2, 51, 83}, {"反不等边角钢", 12, 51, 83}, {"槽钢", 4, 24, 49},
    {"工字钢", 3, 2, 22},
};

/// -1 for a code that no profile has.
inline int profilePosition(int code) {
    for (int position = 0; position < std::ssize(profiles); ++position)
        if (profiles[position].code == code) return position;
    return -1;
}

} // namespace korvex::rings
