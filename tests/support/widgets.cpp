#include "support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <fmt/core.h>

namespace korvex {
namespace {

constexpr QSize smallestScreen{1366, 768};
constexpr QSize frameAndTaskBar{8, 70};

std::string describe(const QWidget& widget) {
    const QString text = widget.property("text").toString();
    return fmt::format("{} '{}' {}", widget.metaObject()->className(), fromQt(widget.objectName()),
                       fromQt(text));
}

bool isSquashed(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const bool needsItsHeight = label ? !label->wordWrap() && label->objectName() != "corner"
                                      : widget.inherits("QLineEdit") || widget.inherits("QComboBox");
    return needsItsHeight && widget.parentWidget()->layout() && widget.height() < widget.sizeHint().height();
}

bool isClipped(const QWidget& widget) {
    if (isSquashed(widget)) return true;
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->objectName() != "corner")
        return label->wordWrap()
                   ? label->heightForWidth(label->width()) > label->height() && label->maximumHeight() < 1000
                   : label->sizeHint().width() > label->width();
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return button && button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() > button->width();
}

} // namespace

void refuse(const std::string& why) {
    throw std::runtime_error(why);
}

bool isWindow(const QWidget& widget) {
    return widget.isWindow() || widget.parentWidget()->inherits("QMdiSubWindow");
}

QWidget* findWindow(const std::string& name) {
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!isWindow(*widget) || !widget->isVisible() || widget->objectName() != toQt(name)) continue;
        if (!found || widget == QApplication::activeModalWidget()) found = widget;
    }
    return found;
}

std::string whatIsInFront() {
    const QWidget* modal = QApplication::activeModalWidget();
    if (const auto* box = qobject_cast<const QMessageBox*>(modal))
        return "; a message says: " + fromQt(box->text());
    return modal ? "; in front is " + describe(*modal) + fromQt(modal->windowTitle()) : "";
}

QWidget& windowNamed(const std::string& name) {
    QWidget* window = findWindow(name);
    if (!window) refuse("window " + name + " is not open" + whatIsInFront());
    return *window;
}

QObject& objectNamed(QWidget& window, std::string_view name) {
    QObject* object = &window;
    for (const QString& step : toQt(name).split('/')) {
        object = object->findChild<QObject*>(step);
        if (!object) refuse(fmt::format("{} has no {}", fromQt(window.objectName()), name));
    }
    return *object;
}

bool isShowable(const QWidget& widget, const QWidget& window) {
    for (const QWidget* at = &widget; at != &window; at = at->parentWidget())
        if (at->isHidden() && !qobject_cast<QStackedWidget*>(at->parentWidget())) return false;
    return true;
}

void expectReachable(QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window.window())
        refuse(fromQt(window.objectName()) + " takes no input" + whatIsInFront());
}

bool fitsScreen(const QWidget& window) {
    const QSize room = smallestScreen - frameAndTaskBar;
    return window.width() <= room.width() && window.height() <= room.height();
}

std::vector<std::string> layoutFaults(QWidget& window) {
    std::vector<std::string> faults;
    if (!fitsScreen(window))
        faults.push_back(fmt::format("{} x {} does not fit the screen", window.width(), window.height()));

    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow()) continue;
        if (isClipped(*widget)) faults.push_back("clipped: " + describe(*widget));

        const QWidget* parent = widget->parentWidget();
        if (!parent->layout() || widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other < widget && other->isVisible() && !other->isWindow() &&
                other->geometry().intersects(widget->geometry()))
                faults.push_back("overlapping: " + describe(*widget) + " and " + describe(*other));
    }
    return faults;
}

void saveShot(QWidget& window, const std::string& name) {
    const QString folder = qEnvironmentVariable("KORVEX_SHOTS");
    if (folder.isEmpty()) return;
    QDir{}.mkpath(folder);
    window.grab().save(folder + '/' + toQt(name).replace('/', '-') + ".png");
}

void forEachPage(QWidget& window, const std::function<void(int page)>& look) {
    auto* tabs = window.findChild<QTabWidget*>();
    if (!tabs || !tabs->isVisible()) return look(-1);

    const int front = tabs->currentIndex();
    const QSignalBlocker quiet{tabs};
    QWidget* focus = window.focusWidget();
    if (focus) focus->clearFocus();
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        look(page);
    }
    tabs->setCurrentIndex(front);
    if (focus) focus->setFocus();
}

void saveShotOfEachPage(QWidget& window, const std::string& name) {
    if (qEnvironmentVariableIsEmpty("KORVEX_SHOTS")) return;
    forEachPage(window,
                [&](int page) { saveShot(window, page < 0 ? name : fmt::format("{}-{}", name, page)); });
}

} // namespace korvex
