#pragma once

#include "towers/commands.h"
#include "towers/drawings.h"

namespace korvex::towers {

/// An item of a data-input submenu.
struct InputRow {
    std::string name, caption;
    Command edit;
    /// The ranges of shell diameters, ends included, for which the item is offered. None means all.
    std::vector<std::pair<int, int>> diameters{};
};

/// For an item that no diameter enables.
inline const std::vector<std::pair<int, int>> noDiameter{{1, 0}};

struct InputMenu {
    std::string name, caption;
    std::vector<InputRow> rows;
};

/// All that tells one tower program from another.
struct Profile {
    /// The program's section of Programs.ini.
    std::string program;
    /// "筛板塔". The help file, the file filters and the wait text are named after it.
    std::string title;
    std::string caption = title;
    /// ".091". Without its point, it names the working copy.
    std::string extension;
    int recordCount = 500;
    std::string componentDataCaption = "零部件图数据";

    /// New shows its dialog again after a name with the wrong extension.
    bool newRetriesExtension = true;
    /// A recent file's working copy lies beside it, and opening one leaves the changed flag alone.
    bool recentWorksInPlace = true;
    /// How many characters of the caption stay in front of a recent file's name.
    int captionKeptForRecent = 4;
    bool showsLineAfterOpen = true;

    std::vector<InputMenu> inputs;
    std::vector<DrawingSequence> drawings;
};

Profile traylaProfile();
Profile valvin1Profile();
Profile packon1Profile();

/// Returns when the designer has left the program.
void runTowerProgram(const Profile& profile);

} // namespace korvex::towers
