#pragma once

#include "forms/buttons.h"
#include "forms/containers.h"

namespace korvex {

/// A button that shows one picture while it is held down and another while it is not.
class PictureButton : public Button {
public:
    using Button::Button;

    /// Without the released picture's file, the caption and any icon stay.
    void setPictures(const Path& released, const Path& pressed);
};

/// Tabs whose host takes Alt with an arrow key while the tabs themselves have the focus.
/// Its onPointer also runs over the row of tabs and the background of the pages.
class BrowsingTabs : public Tabs {
public:
    BrowsingTabs(Window* window, std::string_view name);

    std::function<void(Key)> onAltArrow;

private:
    bool takeAltArrow(QEvent& event) const;
};

} // namespace korvex
