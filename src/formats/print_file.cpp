#include "formats/print_file.h"

#include "formats/text_file.h"

namespace korvex {
namespace {

constexpr int zoneWidth = 14;

std::string inZones(const Texts& items) {
    std::string line;
    for (const std::string& item : items) {
        if (&item != items.data()) line.append(zoneWidth - byteCount(line) % zoneWidth, ' ');
        line += item;
    }
    return line;
}

} // namespace

std::string textItem(std::string_view text) {
    return '\'' + trim(text) + "$'";
}

std::string cutAtDoubleBlank(std::string_view text) {
    std::string whole = trim(text);
    return contains(whole, "  ") ? std::string{text.substr(0, text.find("  "))} : whole;
}

std::string QuoteText(std::string_view text) {
    return '\'' + cutAtDoubleBlank(text) + "$'";
}

void PrintFile::save(const Path& file) const {
    writeLines(file, lines_);
}

PrintFile& PrintFile::endLine(Spacing spacing) {
    lines_.push_back(spacing == Spacing::Zones ? inZones(items_)
                                               : join(items_, spacing == Spacing::Commas ? "," : ""));
    items_.clear();
    return *this;
}

PrintFile& PrintFile::endEach() {
    lines_.insert(lines_.end(), items_.begin(), items_.end());
    items_.clear();
    return *this;
}

} // namespace korvex
