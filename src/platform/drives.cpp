#include "platform/drives.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/qt_text.h"

#include <QDir>
#include <QStandardPaths>
#include <fmt/core.h>

namespace korvex {

#ifdef Q_OS_WIN

std::string hostPath(const Path& path) {
    return path.text();
}

Path fromHostPath(const std::string& host) {
    return Path{fromQt(QDir::toNativeSeparators(toQt(host)))};
}

std::vector<Path> drives() {
    std::vector<Path> roots;
    for (const QFileInfo& drive : QDir::drives()) roots.push_back(fromHostPath(fromQt(drive.path())));
    return roots;
}

#else

namespace {

QString drivesFolder() {
    const QString chosen = qEnvironmentVariable("KORVEX_DRIVES");
    if (chosen.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvex";
    return QDir{chosen}.absolutePath();
}

/// The entry of `folder` that `name` means; `name` itself if there is none yet.
QString entryOf(const QString& folder, const QString& name) {
    const QDir dir{folder};
    if (dir.exists(name)) return dir.filePath(name);

    // A FIFO or a device of the name too, so that it is refused for what it is and not taken for missing.
    QStringList matches =
        dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    matches.removeIf([&](const QString& entry) { return entry.compare(name, Qt::CaseInsensitive) != 0; });
    if (matches.size() > 1)
        throw Failure(fmt::format("无法确定 {}：{} 与 {} 只有大小写不同。", fromQt(name), fromQt(matches[0]),
                                  fromQt(matches[1])));
    return dir.filePath(matches.value(0, name));
}

QString rootOf(QChar letter) {
    return letter.toUpper() == 'Z' ? QDir::rootPath() : entryOf(drivesFolder(), letter.toUpper());
}

} // namespace

std::string hostPath(const Path& path) {
    QString rest = toQt(path.text()).replace('\\', '/');
    if (!path.hasDrive()) {
        const QString current = toQt(currentDirectory().text()).replace('\\', '/');
        rest = rest.startsWith('/') ? current.left(2) + rest : current + '/' + rest;
    }

    QString host = rootOf(rest[0]);
    for (const QString& name : QDir::cleanPath('/' + rest.mid(2)).split('/', Qt::SkipEmptyParts))
        if (name != "..") host = entryOf(host, name); // the parent of a root is the root
    return fromQt(host);
}

Path fromHostPath(const std::string& host) {
    const QString wanted = QDir::cleanPath(QDir{toQt(host)}.absolutePath());
    QString path = "Z:" + wanted;
    for (const Path& drive : drives()) {
        const QDir root{toQt(hostPath(drive))};
        for (const QString& prefix : {root.absolutePath(), root.canonicalPath()}) {
            if (wanted != prefix && !wanted.startsWith(prefix + '/')) continue;
            const QString onDrive = toQt(drive.text()) + wanted.mid(prefix.size() + 1);
            if (onDrive.size() < path.size()) path = onDrive;
        }
    }
    return Path{fromQt(path.replace('/', '\\'))};
}

std::vector<Path> drives() {
    std::vector<Path> roots;
    for (const QString& letter : QDir{drivesFolder()}.entryList({"[A-Y]"}, QDir::Dirs))
        roots.emplace_back(fromQt(letter.toUpper()) + ":\\");
    roots.emplace_back("Z:\\");
    return roots;
}

#endif

Path currentDirectory() {
    return fromHostPath(fromQt(QDir::currentPath()));
}

void setCurrentDirectory(const Path& directory) {
    std::error_code code;
    std::filesystem::current_path(filesystemPath(toQt(hostPath(directory))), code);
    if (!code) return;
    std::string cause = fileInTheWay(directory);
    if (cause.empty())
        cause = directoryExists(directory) || code == std::errc::too_many_symbolic_link_levels
                    ? causeOf(code, "访问")
                    : "目录不存在";
    throw Failure(fmt::format("无法进入目录 {}：{}。", directory.text(), cause));
}

} // namespace korvex
