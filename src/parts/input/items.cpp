#include "parts/input/items.h"

namespace korvex::parts {

std::string PadText20(std::string_view text) {
    constexpr int width = 20;
    std::string item = trim(text) + '$';
    if (byteCount(item) >= width) {
        const std::string head = left(text, width + 1);
        if (const std::size_t gap = head.find("  "); gap != std::string::npos) item = head.substr(0, gap) + '$';
    }
    return byteCount(item) >= width ? item : fitBytes(item, width);
}

} // namespace korvex::parts
