#include "forms/file_dialog.h"

#include "forms/messages.h"
#include "forms/qt_support.h"
#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/gbk.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace korvex {
namespace {

/// Qt takes the patterns from the brackets that end a description.
QStringList nameFilters(const std::string& filter) {
    const QStringList parts = toQt(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i].section('(', 0, 0) + '(' +
                       QString{parts[i + 1]}.replace(';', ' ').replace("*.*", "*") + ')';
    return filters;
}

/// Tells the type and icon of a file by its name alone. Qt's own provider opens each file whose name does
/// not tell its type and reads it, on the window's thread: a file that is slow to open, or a name that another
/// program turns into a FIFO between Qt's look at it and that opening, would hold the window.
class IconsByName : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return QFileIconProvider::icon(Drive);
        if (info.isDir()) return QFileIconProvider::icon(Folder);
        return QIcon::fromTheme(typeOf(info).iconName(), QFileIconProvider::icon(File));
    }

    QString type(const QFileInfo& info) const override {
        if (!info.isFile()) return QFileIconProvider::type(info); // a folder, a drive, a FIFO: Qt reads none
        // A name that tells no type is shown in the dialog's own words, as Qt's provider shows it.
        const QMimeType type = typeOf(info);
        if (!type.isDefault()) return type.comment().isEmpty() ? type.name() : type.comment();
        if (info.suffix().isEmpty()) return QCoreApplication::translate("QFileDialog", "File");
        return QCoreApplication::translate("QFileDialog", "%1 File").arg(info.suffix());
    }

private:
    QMimeType typeOf(const QFileInfo& info) const {
        return types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QMimeDatabase types_;
};

/// A path with a drive can be typed on any system.
Path chosenPath(const QString& host) {
    const Path typed{fromQt(QFileInfo{host}.fileName())};
    return typed.hasDrive() ? typed : fromHostPath(fromQt(host));
}

/// What no name that is read or written (`action`) as a project may be: one that GBK cannot store, the run
/// lock of `workDir` or the note beside it, where that is given, or one that holds no file's bytes.
void refuseProjectName(const Path& file, const Path& workDir, std::string_view action) {
    refuseUnstorableName(file);
    if (!workDir.empty()) RunLock::refuseReservedName(workDir, file);
    refuseNoOrdinaryFile(file, action);
}

bool suits(const FileRequest& request, const Path& file) {
    const BoxStyle style{request.title, Icon::Warning};
    const auto agrees = [&](const char* question) {
        return ask(file.text() + question, Choices::YesNo, style) == Answer::Yes;
    };

    const bool saves = request.mode == FileRequest::Save || request.mode == FileRequest::SaveAsking;
    try {
        refuseProjectName(file, request.workDir, saves ? "写入" : "读取");
    } catch (const Failure& failure) {
        tell(failure.what(), style);
        return false;
    }
    if (fileExists(file))
        return request.mode != FileRequest::SaveAsking || agrees("\n文件已存在。是否要替换它?");
    if (request.mode == FileRequest::Open || !directoryExists(file.directory())) {
        tell(file.text() + "\n找不到文件或路径。请检查文件名是否正确。", style);
        return false;
    }
    return request.mode != FileRequest::OpenOrCreate || agrees("\n该文件不存在。是否创建该文件?");
}

} // namespace

void refuseListedProject(const Path& file, const Path& workDir) {
    refuseProjectName(file, workDir, "读取");
}

bool mayNameProject(const Path& workDir, const Path& project) {
    try {
        RunLock::refuseReservedName(workDir, project);
    } catch (const Failure& refused) {
        tell(refused.what(), {.icon = Icon::Warning});
        return false;
    }
    return true;
}

std::optional<Path> chooseFile(const FileRequest& request) {
    const bool saves = request.mode == FileRequest::Save || request.mode == FileRequest::SaveAsking;
    const Path directory = request.proposed.hasDrive() ? request.proposed.directory() : request.directory;
    QWidget* owner = frontWindow();

    // What exists is decided here and not by Qt, which would tell "a.091" from "A.091".
    IconsByName icons; // for as long as the dialog's list
    QFileDialog dialog{owner, toQt(request.title), toQt(hostPath(directory))};
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(saves ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(nameFilters(request.filter));
    dialog.selectFile(toQt(request.proposed.name()));

    std::optional<Path> chosen;
    while (!chosen && dialog.exec() == QDialog::Accepted) {
        Path file = chosenPath(dialog.selectedFiles().value(0));
        if (file.extension().empty()) file = file + request.defaultExtension;
        if (suits(request, file)) chosen = file;
    }
    if (owner) owner->activateWindow();
    return chosen;
}

} // namespace korvex
