#pragma once

// Private to the layers that use Qt.

#include <QFile>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace korvex {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromQt(const QString& text) {
    return text.toStdString();
}

/// A path of this machine, for the standard library.
inline std::filesystem::path filesystemPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path{path.toStdU16String()};
#else
    const QByteArray local = QFile::encodeName(path);
    return std::filesystem::path{std::string{local.constData(), static_cast<std::size_t>(local.size())}};
#endif
}

/// The other way.
inline QString fromFilesystemPath(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
    return QString::fromStdU16String(path.u16string());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

} // namespace korvex
