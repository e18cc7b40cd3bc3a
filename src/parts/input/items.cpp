#include "parts/input/items.h"

namespace korvex::parts {
namespace {

constexpr int width = 20;

} // namespace

std::string PadText20(std::string_view text) {
    std::string item = trim(text) + '$';
    if (byteCount(item) >= width) {
        const std::string head = left(text, width + 1);
        if (const std::size_t gap = head.find("  "); gap != std::string::npos) item = head.substr(0, gap) + '$';
    }
    return byteCount(item) >= width ? item : fitBytes(item, width);
}

std::string FittedText20(std::string_view text, std::string_view ending) {
    const std::string item = PadText20(trim(text) + std::string{ending});
    if (byteCount(item) <= width) return item;
    const std::string kept = trimRight(fitBytes(trim(text), width - 1 - byteCount(ending)));
    return fitBytes(kept + std::string{ending} + '$', width);
}

} // namespace korvex::parts
