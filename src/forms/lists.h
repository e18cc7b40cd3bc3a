#pragma once

#include "forms/texts.h"

namespace korvex {

/// What the three kinds of list share. Click runs when the designer picks an item, even the same one,
/// and when code changes the position. Nothing that changes the items runs a handler.
class List : public Input {
public:
    const std::vector<std::string>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    /// Empty for a position that does not exist.
    std::string item(int position) const;
    /// The position of the first equal item, or -1.
    int find(std::string_view text) const;

    void add(std::string_view item) { insert(count(), item); }
    void addAll(const std::vector<std::string>& items);
    void insert(int position, std::string_view item);
    void setItem(int position, std::string_view item);
    /// Removing the selected item leaves none selected.
    void remove(int position);
    /// Also empties the text.
    void clear();
    /// Clears, then adds.
    void setItems(std::vector<std::string> items);

    /// -1 while nothing is selected.
    int index() const { return index_; }
    /// A position that does not exist selects nothing.
    void select(int position);
    /// Selects the first equal item; with none, nothing changes and the result is false.
    bool selectText(std::string_view text);

    std::string text() const override { return item(index_); }
    bool setText(std::string_view text) override { return selectText(text); }

protected:
    using Input::Input;

    /// The designer's own choice.
    void pick(int position);
    void dropSelection() { index_ = -1; }

    virtual void showInserted(int position) = 0;
    virtual void showRemoved(int position) = 0;
    virtual void showCleared() = 0;
    virtual void showSelection() = 0;

private:
    bool exists(int position) const { return position >= 0 && position < count(); }

    std::vector<std::string> items_;
    int index_ = -1;
};

class DropDownList : public List {
public:
    /// Runs before the items drop down, and may still change them.
    Handler onDropDown;

protected:
    DropDownList(Window* window, std::string_view name, bool editable, int width);

    void showInserted(int position) override;
    void showRemoved(int position) override;
    void showCleared() override;
    void showSelection() override;
};

/// A drop-down list whose text can only be chosen. It has no Change.
class PickList : public DropDownList {
public:
    PickList(Window* window, std::string_view name, int width = 8);
    PickList(Window* window, std::string_view name, const std::vector<std::string>& items);
};

/// A drop-down list whose text can also be typed. A text that is typed or set runs Change and leaves
/// nothing selected; a pick runs Click; never both.
class ComboBox : public DropDownList {
public:
    ComboBox(Window* window, std::string_view name, int width = 10);
    ComboBox(Window* window, std::string_view name, const std::vector<std::string>& items);

    std::string text() const override;
    bool setText(std::string_view text) override;
    void setMaxLength(int characters);
};

class ListBox : public List {
public:
    /// With a width or lines of 0 it has no size of its own in that direction, and takes the room that the
    /// layout gives it.
    ListBox(Window* window, std::string_view name, int width = 24, int lines = 8);

private:
    void showInserted(int position) override;
    void showRemoved(int position) override;
    void showCleared() override;
    void showSelection() override;
};

} // namespace korvex
