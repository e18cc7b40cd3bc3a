#include "forms/qt_support.h"

#include "forms/messages.h"
#include "platform/failure.h"
#include "platform/gbk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>
#include <QWidget>

namespace korvex {
namespace {

class GbkValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override {
        return canBeTyped(fromQt(text)) ? Acceptable : Invalid;
    }
};

} // namespace

void showingFailures(const Handler& handler) {
    try {
        fire(handler);
    } catch (const Failure& failure) {
        warn(failure.what());
    } catch (const std::exception& defect) {
        // Ending the program here would take the designer's unsaved work with it.
        tell(std::string{"程序内部错误，命令未能完成："} + defect.what(), {.icon = Icon::Critical});
    }
}

void guarded(const Handler& handler) {
    enterHandler();
    showingFailures(handler);
    leaveHandler();
}

Key keyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Tab: return Key::Tab;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_F1: return Key::F1;
    default: return Key::Other;
    }
}

bool canBeTyped(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos && fitsGbk(text);
}

QValidator* newGbkValidator(QObject* parent) {
    return new GbkValidator{parent};
}

QWidget* frontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

} // namespace korvex
