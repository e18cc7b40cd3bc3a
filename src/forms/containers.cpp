#include "forms/containers.h"

#include "forms/layout_builder.h"
#include "forms/qt_support.h"

#include <QGroupBox>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

namespace korvex {

using Node = Item::Node;

Frame::Frame(Window* window, std::string_view name, std::string_view caption)
    : Control(window, name, new QGroupBox{toQt(caption)}) {
    clickByMouse();
}

std::string Frame::caption() const {
    return fromQt(as<QGroupBox>()->title());
}

void Frame::setCaption(std::string_view caption) {
    as<QGroupBox>()->setTitle(toQt(caption));
}

Item Frame::holding(Item content) {
    return Item{Node{Node::Frame, {std::move(content)}, this}};
}

Panel::Panel(Window* window, std::string_view name) : Control(window, name, new QWidget) {}

Item Panel::holding(Item content) {
    return Item{Node{Node::Panel, {std::move(content)}, this}};
}

Tabs::Tabs(Window* window, std::string_view name) : Control(window, name, new QTabWidget) {
    auto* tabs = as<QTabWidget>();
    tabs->setUsesScrollButtons(false);
    QObject::connect(tabs, &QTabWidget::currentChanged, link(), [this] { guarded(onClick); });
    QObject::connect(tabs, &QTabWidget::tabBarDoubleClicked, link(), [this] { guarded(onDoubleClick); });

    for (const auto& [key, direction] : {std::pair{Qt::Key_Left, -1}, std::pair{Qt::Key_Right, 1}}) {
        const auto turn = [tabs, direction = direction] {
            const int count = tabs->count();
            tabs->setCurrentIndex((tabs->currentIndex() + count + direction) % count);
        };
        QObject::connect(new QShortcut{QKeyCombination{Qt::ALT, key}, tabs}, &QShortcut::activated, link(),
                         turn);
    }
}

Item Tabs::holding(const std::vector<Page>& pages) {
    Node node{.kind = Node::Tabs, .control = this};
    for (const Page& page : pages)
        if (page.content.node()) node.items.push_back(Group{page.caption, page.content});
    if (node.items.empty()) { // no page has content: a bare strip, above controls that all pages share
        auto* tabs = as<QTabWidget>();
        tabs->setDocumentMode(true);
        const QSignalBlocker quiet{tabs};
        for (const Page& page : pages) tabs->addTab(new QWidget, toQt(page.caption));
        tabs->setFixedHeight(tabs->tabBar()->sizeHint().height());
    }
    return Item{node};
}

int Tabs::index() const {
    return as<QTabWidget>()->currentIndex();
}

void Tabs::select(int page) {
    const int before = index();
    {
        const QSignalBlocker quiet{as<QTabWidget>()};
        as<QTabWidget>()->setCurrentIndex(page);
    }
    if (index() != before) fire(onClick);
}

} // namespace korvex
