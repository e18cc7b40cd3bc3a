#pragma once

#include "formats/text.h"
#include "forms/menus.h"

#include <memory>

namespace korvex::floating_head {

/// Tells what a run is doing. Its lines outlast its being closed, and the next message brings it back.
class MessageWindow {
public:
    /// The item `showMsg` of these menus is ticked while the window shows.
    explicit MessageWindow(MenuBar& menus);
    ~MessageWindow();

    void show();
    void clear();
    /// A line as it stands, without showing the window.
    void addLine(const std::string& line);
    /// Shows the window, with the message below an empty line.
    void addMessage(const std::string& message);
    /// Adds a generator's report below a heading, and disables the component drawings.
    void showErrorFile(const Texts& report);
    /// Shows the window with a report below the same heading, for a failure that no error file tells.
    void showReport(const Texts& report);
    /// Enables the window's button.
    void setClosable(bool closable);

private:
    struct Form;

    void addReport(const Texts& report);

    MenuBar& menus_;
    Texts lines_;
    bool closable_ = true;
    std::unique_ptr<Form> form_;
};

} // namespace korvex::floating_head
