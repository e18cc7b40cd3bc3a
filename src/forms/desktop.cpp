#include "forms/desktop.h"

#include "forms/messages.h"
#include "forms/qt_support.h"
#include "platform/drives.h"
#include "platform/files.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>
#include <QUrl>

namespace korvex {

int runProgram(int argc, char** argv, const std::function<void()>& program) {
    const QApplication application{argc, argv};
    QApplication::setQuitOnLastWindowClosed(false);
    setProgramTitle("Korvex");

    QFont font{{"Microsoft YaHei UI", "WenQuanYi Micro Hei"}};
    font.setPixelSize(13);
    QApplication::setFont(font);

    QTranslator chinese;
    if (chinese.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&chinese);

    int status = 1;
    showingFailures([&] {
        program();
        status = 0;
    });
    return status;
}

void showHelp(const Path& file) {
    if (!fileExists(file)) return warn("找不到帮助文件 " + file.text() + "。");
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(toQt(hostPath(file)))))
        warn("无法打开帮助文件 " + file.text() + "。");
}

void beep() {
    QApplication::beep();
}

std::string clipboardText() {
    return fromQt(QApplication::clipboard()->text());
}

void setClipboardText(std::string_view text) {
    QApplication::clipboard()->setText(toQt(text));
}

BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
}

} // namespace korvex
