#include "platform/files.h"

#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/qt_text.h"

#include <QDir>
#include <QSaveFile>
#include <fmt/core.h>

#include <csignal>

namespace korvex {
namespace {

QString host(const Path& path) {
    return toQt(hostPath(path));
}

[[noreturn]] void fail(std::string_view action, const Path& file, const QFileDevice& device) {
    const std::string cause = !directoryExists(file.directory())       ? "目录不存在"
                              : device.error() == QFileDevice::NoError ? "磁盘已满"
                                                                       : fromQt(device.errorString());
    throw Failure(fmt::format("无法{}文件 {}：{}。", action, file.text(), cause));
}

void writeThrough(QFileDevice& device, QIODevice::OpenMode mode, const Path& file, std::size_t offset,
                  std::string_view bytes) {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN); // a size limit must fail the write, not end the program
#endif
    const auto size = static_cast<qint64>(bytes.size());
    const bool written = device.open(mode) && (offset == 0 || device.seek(static_cast<qint64>(offset))) &&
                         device.write(bytes.data(), size) == size && device.flush();
    if (!written) fail("写入", file, device);
}

void writeInPlace(const Path& file, QIODevice::OpenMode mode, std::size_t offset, std::string_view bytes) {
    QFile device{host(file)};
    writeThrough(device, mode, file, offset, bytes);
}

std::vector<std::string> entries(const Path& directory, const QStringList& patterns, QDir::Filters kinds) {
    std::vector<std::string> names;
    for (const QString& name : QDir{host(directory)}.entryList(patterns, kinds, QDir::Name | QDir::IgnoreCase))
        names.push_back(fromQt(name));
    return names;
}

} // namespace

bool fileExists(const Path& file) {
    return QFileInfo{host(file)}.isFile();
}

bool directoryExists(const Path& directory) {
    return QFileInfo{host(directory)}.isDir();
}

std::string readBytes(const Path& file) {
    QFile device{host(file)};
    if (!device.exists()) throw Failure(fmt::format("无法读取文件 {}：文件不存在。", file.text()));
    if (!device.open(QIODevice::ReadOnly)) fail("读取", file, device);
    const QByteArray bytes = device.readAll();
    if (device.error() != QFileDevice::NoError) fail("读取", file, device);
    return bytes.toStdString();
}

void replaceFile(const Path& file, std::string_view bytes) {
    // QSaveFile::commit() alone would put the stump of a short write in place and return true.
    QSaveFile device{host(file)};
    writeThrough(device, QIODevice::WriteOnly, file, 0, bytes);
    if (!device.commit()) fail("写入", file, device);
}

void replaceFileStart(const Path& file, std::string_view bytes) {
    if (QFileInfo{host(file)}.size() <= static_cast<qint64>(bytes.size())) return replaceFile(file, bytes);
    replaceFile(file, readBytes(file).replace(0, bytes.size(), bytes));
}

void writeBytes(const Path& file, std::string_view bytes) {
    writeInPlace(file, QIODevice::WriteOnly, 0, bytes);
}

void writeBytesAt(const Path& file, std::size_t offset, std::string_view bytes) {
    writeInPlace(file, QIODevice::ReadWrite, offset, bytes);
}

void appendBytes(const Path& file, std::string_view bytes) {
    writeInPlace(file, QIODevice::Append, 0, bytes);
}

void removeFile(const Path& file) {
    QFile device{host(file)};
    if (device.exists() && !device.remove()) fail("删除", file, device);
}

void makeDirectory(const Path& directory) {
    if (!QDir{}.mkpath(host(directory))) throw Failure(fmt::format("无法建立目录 {}。", directory.text()));
}

std::vector<std::string> listFiles(const Path& directory, std::string_view patterns) {
    return entries(directory, toQt(patterns).split(';'), QDir::Files);
}

std::vector<std::string> listDirectories(const Path& directory) {
    return entries(directory, {}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace korvex
