#include "shared/openings/opening_rows.h"

#include <algorithm>

namespace korvex::openings {

void Tally::add(std::string_view location) {
    const int code = locationCodes.code(location, -1);
    if (code == onShell) ++shell;
    if (code == onLeftHead) ++leftHead;
    if (code == onRightHead) ++rightHead;
    if (code == onLeftHead || code == onHead || code == onRightHead) ++heads;
}

std::optional<int> Tally::exceededOnHeads(const Limits& limits) const {
    if (heads > limits.heads) return limits.heads;
    if (std::max(leftHead, rightHead) > limits.eachHead) return limits.eachHead;
    return std::nullopt;
}

} // namespace korvex::openings
