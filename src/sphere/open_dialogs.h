#pragma once

#include "forms/modeless.h"
#include "sphere/grid_clipboard.h"
#include "sphere/openers.h"
#include "sphere/project.h"

#include <set>

namespace korvex::sphere {

/// The data dialogs in the main window: one of each at most, side by side.
class OpenDialogs {
public:
    OpenDialogs(DocumentArea& area, const Installation& installation, Project& project, RunFile& fastenerList)
        : installation_(installation), project_(project), fastenerList_(fastenerList), windows_(&area) {}

    std::function<void(std::string_view)> onHint;
    Handler onTypesConfirmed;

    /// Opens the subject's dialog, or raises it. Null if it has not opened.
    Window* show(Subject subject);
    /// As `show`, at the top left corner.
    Window* showInCorner(Subject subject);
    /// Returns when the dialog has closed.
    void showModal(Subject subject);
    bool isOpen(Subject subject) const { return windows_.find(choose(subject).key) != nullptr; }
    void closeAll();

private:
    struct Choice {
        std::string key;
        Opener::Make make;
    };
    /// A dialog that a change of type leads to.
    struct FollowUp {
        Subject subject;
        const char* message;
        bool isAwaited;
    };

    Choice choose(Subject subject) const;
    Host hostFor(const std::string& key);
    void typesConfirmed(const ProjRec& before);
    void openFollowUps();

    const Installation& installation_;
    Project& project_;
    RunFile& fastenerList_;
    GridClipboard clipboard_;
    /// The dialogs that have been confirmed since start-up.
    std::set<std::string> Entered;
    /// False while a dialog opens on fields that its other type has filled.
    bool PartTypeKept = true;
    std::deque<FollowUp> followUps_;
    ModelessWindows windows_;
};

} // namespace korvex::sphere
