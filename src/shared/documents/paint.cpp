#include "shared/documents/paint.h"

#include "formats/text.h"

namespace korvex::documents {

Paint splitPaint(std::string_view field) {
    const std::string text = trim(field);
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return {text, ""};
    return {text.substr(0, comma), text.substr(comma + 1)};
}

bool isJoined(std::string_view field) {
    const std::size_t comma = trim(field).find(',');
    return comma != std::string::npos && comma > 0;
}

std::string joinPaint(const Paint& paint) {
    return isBlank(paint.location) ? "" : paint.location + ',' + paint.material;
}

bool isComplete(const Paint& paint) {
    return isBlank(paint.location) == isBlank(paint.material);
}

} // namespace korvex::documents
