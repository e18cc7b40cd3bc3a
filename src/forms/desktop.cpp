#include "forms/desktop.h"

#include "forms/messages.h"
#include "forms/qt_support.h"
#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/processes.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFont>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <QUrl>

#include <vector>

namespace korvex {
namespace {

// The desktop's style keeps its drawings of controls under the identity of the palette that they were drawn
// with, and each control given a colour has a palette of its own: so each window shown would leave its set
// of drawings behind. This style draws with one palette for each set of colours.
class PaletteSharingStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const Shared shared{*this, option};
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const Shared shared{*this, option};
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const Shared shared{*this, option};
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    /// Lends the option the palette of its colours while it is drawn. The option is the caller's own.
    class Shared {
    public:
        Shared(const PaletteSharingStyle& style, const QStyleOption* option)
            : option_(const_cast<QStyleOption*>(option)) {
            if (!option_) return;
            own_ = option_->palette;
            option_->palette = style.sharedPalette(own_);
            option_->palette.setCurrentColorGroup(own_.currentColorGroup()); // active, inactive or disabled
        }
        ~Shared() {
            if (option_) option_->palette = own_;
        }
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;

    private:
        QStyleOption* option_;
        QPalette own_;
    };

    const QPalette& sharedPalette(const QPalette& palette) const {
        for (const QPalette& shared : palettes_)
            if (shared.isCopyOf(palette) || shared == palette) return shared;
        return palettes_.emplace_back(palette);
    }

    // A program uses a few colours, so this stays short.
    mutable std::vector<QPalette> palettes_;
};

} // namespace

int runProgram(int argc, char** argv, const std::function<void()>& program) {
    const QApplication application{argc, argv};
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new PaletteSharingStyle);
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
    try {
        refuseToHandOver(file);
    } catch (const Failure& refused) {
        return warn(refused.what());
    }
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
