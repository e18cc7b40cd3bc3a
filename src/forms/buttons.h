#pragma once

#include "forms/layout.h"
#include "platform/path.h"

namespace korvex {

enum class StandardIcon { New, Open, Save, Exit, Run, First, Previous, Next, Last, Cancel, Delete };

/// What can be pressed and bears a caption.
class Pressable : public Control {
public:
    std::string caption() const;
    void setCaption(std::string_view caption);
    /// The picture takes the place of the caption. Without the file, the caption and any icon stay.
    void setPicture(const Path& file);
    void setIcon(StandardIcon icon);

protected:
    Pressable(Window* window, std::string_view name, std::string_view caption, QWidget* widget);
};

class Button : public Pressable {
public:
    Button(Window* window, std::string_view name, std::string_view caption = {});

    /// Asked before Click, whenever that was set; false keeps Click from running. For a check that a
    /// family of dialogs shares.
    std::function<bool()> beforeClick;

    /// No wider than its caption, as for "...".
    void shrink();
};

/// A small button of a toolbar, which leaves the focus where it is.
class ToolButton : public Pressable {
public:
    ToolButton(Window* window, std::string_view name, std::string_view caption = {});
};

/// Click runs whenever the state changes, by the designer or by code.
class Switch : public Pressable {
public:
    bool checked() const;
    void setChecked(bool checked);

protected:
    Switch(Window* window, std::string_view name, std::string_view caption, QWidget* widget);
};

class CheckBox : public Switch {
public:
    CheckBox(Window* window, std::string_view name, std::string_view caption = {});
};

/// A toolbar button that stays down.
class ToggleButton : public Switch {
public:
    ToggleButton(Window* window, std::string_view name, std::string_view caption = {});
};

class Options;

/// One of a group of Options. Its own Click runs when it becomes the chosen one, before the group's.
class Option : public Pressable {
public:
    Option(Window* window, std::string_view name, std::string_view caption, Options& group, int position);

    bool checked() const;

private:
    friend class Options;
    void show(bool checked);
};

/// Options of which at most one is chosen.
class Options {
public:
    struct Entry {
        std::string name, caption;
    };

    Options(Window* window, const std::vector<Entry>& entries);
    /// A control array: `name(0)`, `name(1)`, ...
    Options(Window* window, std::string_view name, const std::vector<std::string>& captions);

    /// Runs when another option has become the chosen one, by the designer or by code.
    Handler onClick;

    /// -1 while none is chosen.
    int index() const { return index_; }
    /// A position that does not exist chooses none and runs no handler.
    void select(int position);
    void setEnabled(bool enabled);

    int count() const { return static_cast<int>(options_.size()); }
    Option& operator[](int position) { return options_.at(position); }
    auto begin() { return options_.begin(); }
    auto end() { return options_.end(); }

    // For a layout. The options can also be placed one by one.
    Item across();
    Item down();

private:
    std::deque<Option> options_;
    int index_ = -1;
};

} // namespace korvex
