#pragma once

// Private to the layers that use Qt.

#include <QString>

#include <string>
#include <string_view>

namespace korvex {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromQt(const QString& text) {
    return text.toStdString();
}

} // namespace korvex
