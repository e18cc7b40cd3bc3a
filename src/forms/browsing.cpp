#include "forms/browsing.h"

#include "forms/pictures.h"
#include "forms/qt_support.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace korvex {

void PictureButton::setPictures(const Path& released, const Path& pressed) {
    if (pictureFile(released).isNull()) return; // it keeps its caption, also where the name holds no file
    setPicture(released);
    QObject::connect(as<QPushButton>(), &QPushButton::pressed, link(),
                     [this, pressed] { guarded([&] { setPicture(pressed); }); });
    QObject::connect(as<QPushButton>(), &QPushButton::released, link(),
                     [this, released] { guarded([&] { setPicture(released); }); });
}

BrowsingTabs::BrowsingTabs(Window* window, std::string_view name) : Tabs(window, name) {
    auto* tabs = as<QTabWidget>();
    auto* keys = new EventFilter{[this](QEvent& event) { return takeAltArrow(event); }};
    keys->setParent(link());
    tabs->tabBar()->installEventFilter(keys);
    tabs->tabBar()->setMouseTracking(true);

    // A move of the pointer is passed up to the tabs only through widgets that track it.
    auto* showing = new EventFilter{[tabs](QEvent& event) {
        if (event.type() != QEvent::Show) return false;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->widget(page)->setMouseTracking(true);
            tabs->widget(page)->parentWidget()->setMouseTracking(true);
        }
        return false;
    }};
    showing->setParent(link());
    tabs->installEventFilter(showing);
}

bool BrowsingTabs::takeAltArrow(QEvent& event) const {
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) return false;
    const auto& press = static_cast<QKeyEvent&>(event);
    const Key key = keyOf(press);
    const bool isArrow = key == Key::Left || key == Key::Up || key == Key::Right || key == Key::Down;
    if (!onAltArrow || !isArrow || (press.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;

    event.accept(); // or the shortcut that turns the pages would take it
    if (event.type() == QEvent::KeyPress) guarded([&] { onAltArrow(key); });
    return true;
}

} // namespace korvex
