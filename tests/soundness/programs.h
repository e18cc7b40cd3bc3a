#pragma once

#include "formats/text.h"
#include "platform/path.h"

#include <functional>
#include <ostream>

namespace korvex::soundness {

enum class Format { TextFields, Binary };

using FileChange = std::function<void(const Path& project)>;

/// What the checks of this folder must know of a program.
struct Program {
    std::string name;
    std::function<void()> run;
    std::string mainWindow;
    std::string openItem = "OpenFile", saveItem = "SaveFile";
    /// Where these show a file dialog; empty where there is none.
    std::string newItem = "AddFile", saveAsItem = "SaveFileAs";
    /// The first recent-file item, and what writes the program's recent list with one entry, given in the
    /// list's own bytes. Empty where the list lives only as long as the program.
    std::string recentItem{};
    std::function<void(std::string_view entry)> writeRecentList{};
    /// Where that list is.
    std::function<Path()> recentList{};
    /// The item that ends the program, where only that writes the recent list.
    std::string exitItem{};
    Texts inputMenus;
    /// The data-input commands that have a button and no menu item.
    Texts inputButtons{};

    /// Where New and Open make the project's name of the one chosen: what they say of a name whose
    /// extension is not theirs, and whether New takes such a name with its own extension added.
    std::string wrongSuffix{};
    bool newAddsExtension = false;
    /// Whether Save As adds its extension to a name that does not end in it.
    bool saveAsAddsExtension = false;

    /// In the working directory. A program without `openItem` opens it as it starts.
    std::string projectFile;
    Format format = Format::TextFields;
    /// Writes a sound project whose lists have entries.
    FileChange writeSample;
    /// Each sets, in a project of any content, only values that enable items or choose between their dialogs.
    std::vector<FileChange> variants;
    /// The items whose dialog depends on the variant; the others are opened once.
    Texts dependOnVariant{};
    /// The items that none of the variants enables.
    Texts neverEnabled{};
    /// What its commands store even after Cancel, in the words of `changedValues`.
    Texts writtenBack{};
    /// Where it has a message of its own for a failed save; the others name the file and the cause.
    std::string saveFailure{};
    /// The menu item of the technical requirements, whose lists are the tables `Com\vbmtwoN`.
    std::string requirementsItem{};
    /// A menu item that runs a generator of a sound project, under the working directory's run lock; or
    /// that opens `runWindow`, whose `runButton` does.
    std::string runItem{}, runWindow{}, runButton{};
};

inline std::ostream& operator<<(std::ostream& out, const Program& program) {
    return out << program.name;
}

/// All but the two part programs, which keep no project.
std::vector<Program> programs();

} // namespace korvex::soundness
