#pragma once

// Private to the forms layer.

#include "forms/control.h"
#include "platform/qt_text.h"

#include <QColor>
#include <QObject>

class QComboBox;
class QKeyEvent;
class QValidator;

namespace korvex {

/// Runs a handler if there is one. For events that code causes: a Failure goes on to the caller.
inline void fire(const Handler& handler) {
    if (handler) Handler{handler}(); // a copy, because a handler may replace itself
}

/// For events that come from Qt: a Failure is shown here.
void guarded(const Handler& handler);
/// The same for what is no event, such as the program as a whole.
void showingFailures(const Handler& handler);

/// Hands the events of the objects it is installed on to a function.
class EventFilter : public QObject {
public:
    explicit EventFilter(std::function<bool(QEvent&)> filter) : filter_(std::move(filter)) {}

private:
    bool eventFilter(QObject*, QEvent* event) override { return filter_(*event); }
    std::function<bool(QEvent&)> filter_;
};

/// The glyph of ℃ is blank in WenQuanYi Micro Hei, so a label shows two characters for it.
inline QString labelText(std::string_view text) {
    return toQt(text).replace("℃", "°C");
}

inline QColor toQt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

Key keyOf(const QKeyEvent& event);
/// Whether a box takes the text as typed: one line, and nothing that GBK cannot store.
bool canBeTyped(std::string_view text);
/// Admits only what canBeTyped admits.
QValidator* newGbkValidator(QObject* parent);
/// A drop-down list that neither completes, inserts nor picks of its own accord.
QComboBox* newComboBox(bool editable);
/// The window over which a message or a modal dialog opens; null if none is showing.
QWidget* frontWindow();
/// Lets isNewMessage count a shown text as new again.
void forgetToldMessages();

/// Around each handler that `guarded` runs; the end of one may show what waits.
void enterHandler();
void leaveHandler();

} // namespace korvex
