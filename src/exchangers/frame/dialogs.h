#pragma once

#include "formats/text.h"
#include "forms/window.h"
#include "platform/path.h"

namespace korvex::exchangers {

// The main window's own small dialogs. Each stays open if its callback fails.

struct NameRequest {
    std::string caption;
    Path proposed, directory;
    Texts types;
    /// What the file list shows until the directory or the type is changed.
    std::string firstPattern;
    bool labelsDirectories = false;
};

/// The modal `file_Form`. It closes once `open` has taken a name.
void askProjectName(const NameRequest& request, const std::function<bool(const Path&)>& open);

/// The modal `Hasaved`, whose Yes calls `save` with the name in its box. False if it was cancelled.
bool askToSaveAs(const Path& project, const std::function<void(const Path&)>& save);

/// `err_form`
std::unique_ptr<Window> makeFaultList(const Texts& faults);

/// The rules for editing a tube layout in AutoCAD. OK calls `start` and closes the window.
std::unique_ptr<Window> makeHandOff(std::string_view name, const std::string& tieRodNote, Handler start);

} // namespace korvex::exchangers
