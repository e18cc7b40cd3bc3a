#pragma once

#include "formats/text.h"

#include <cstdint>
#include <optional>

// The codes that manholes, handholes and sight glasses have in common.

namespace korvex::openings {

/// The texts of a list and the codes that stand for them in a record. Where two rows fit, the first counts.
template <class Code>
struct CodeTable {
    struct Row {
        std::string text;
        Code code;
    };
    std::vector<Row> rows;

    /// Empty for a code that the table lacks.
    std::string text(Code code) const {
        for (const Row& row : rows)
            if (row.code == code) return row.text;
        return {};
    }
    Code code(std::string_view text, Code otherwise = {}) const {
        for (const Row& row : rows)
            if (row.text == trim(text)) return row.code;
        return otherwise;
    }
    Texts texts() const {
        Texts all;
        for (const Row& row : rows) all.push_back(row.text);
        return all;
    }
};

using Codes = CodeTable<std::int16_t>;

constexpr std::int16_t onLeftHead = 0, onHead = 1, onRightHead = 2, onShell = 4;

inline const Codes locationCodes{
    {{"左封头", onLeftHead}, {"封头", onHead}, {"右封头", onRightHead}, {"筒体", onShell}}};

inline bool isShell(std::string_view location) {
    return locationCodes.code(location) == onShell;
}

inline const Codes uprightViews{
    {{"筒体左面", 1}, {"筒体右面", 2}, {"筒体中心", 3}, {"封头左面", 4}, {"封头右面", 5}, {"画节点图", 6}}};
inline const Codes horizontalViews{
    {{"筒体上面", 1}, {"筒体下面", 2}, {"封头上面", 4}, {"封头下面", 5}, {"画节点图", 6}}};

/// The weld groove of a reinforcing pad; 0 is none.
inline const Codes grooveCodes{{{"坡口形式A", 1},
                                {"坡口形式B", 2},
                                {"坡口形式C", 3},
                                {"坡口形式D", 4},
                                {"坡口形式E", 5},
                                {"坡口形式F", 6},
                                {"自定义", 7}}};

/// The standard reinforcing pads. Only they have a groove form, and a record holds minus its code in the
/// place of their diameter.
struct PadTable {
    struct Row {
        std::string nominal, outside;
    };
    std::vector<Row> rows;

    /// The outside diameter for a nominal one. Both go by their texts.
    std::optional<std::string> padFor(std::string_view nominal) const;
    /// The outside diameter that a stored one means.
    float outsideDiameter(float stored, int nominal) const;
};

/// The groove form that a stored pad diameter stands for; empty for a real diameter.
std::string grooveOf(float storedDiameter);
/// What a record holds for a typed pad diameter; one beyond a single fails as toSingle does.
float storedPadDiameter(std::string_view diameter, std::int16_t grooveCode);

} // namespace korvex::openings
