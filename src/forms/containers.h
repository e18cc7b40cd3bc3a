#pragma once

#include "forms/layout.h"

namespace korvex {

/// A frame whose caption changes, or that is disabled or hidden with all that it holds.
class Frame : public Control {
public:
    Frame(Window* window, std::string_view name, std::string_view caption = {});

    std::string caption() const;
    void setCaption(std::string_view caption);
    /// For the layout.
    Item holding(Item content);
};

/// As a Frame, but with no border and no margin.
class Panel : public Control {
public:
    Panel(Window* window, std::string_view name);

    Item holding(Item content);
};

/// Click runs when another page has come to the front. Alt with the left and right arrows turns pages.
class Tabs : public Control {
public:
    struct Page {
        std::string caption;
        Item content;
    };

    Tabs(Window* window, std::string_view name);

    /// For the layout, after which the rest can be used. A page whose content is nothing is left out.
    Item holding(const std::vector<Page>& pages);

    int index() const;
    void select(int page);
};

} // namespace korvex
