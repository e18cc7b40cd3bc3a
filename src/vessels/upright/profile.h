#pragma once

#include "shared/suite/pub_data.h"
#include "vessels/project/vessel.h"

namespace korvex::vessels {

/// Something that the open project holds or lacks.
using Condition = std::function<bool(const RecordFile&)>;

/// A data-input command.
struct InputRow {
    /// The toolbar button, what it bears, and its hover caption.
    std::string button, face, hint;
    /// The menu item. Without one, the command is on the toolbar only.
    std::string item, caption;
    std::function<void(Vessel&)> edit;
    /// Without one, the command is always offered.
    Condition offered{};
    /// `offered` is asked when a project opens, and again after the command of this button.
    std::string decidedBy = "JMainData";
};

/// An item of the menu of component drawings: a command, or a submenu if it has rows.
struct DrawingRow {
    std::string name, caption;
    /// Keys of Programs.ini, run one after the other.
    Texts programs{};
    /// The general drawing sets the item by this. Without one, it leaves the item alone.
    Condition present{};
    bool enabledAtStart = false;
    /// It draws from the open project alone, whatever general drawing has run before. Without it, the command
    /// goes on only from this copy's last general drawing of the open project that succeeded, while no other
    /// program has run since.
    bool standsAlone = false;
    /// The items that this command enables, however its run ends.
    Texts unlocks{};
    std::vector<DrawingRow> rows{};
};

/// What differs around the generators of the general drawing.
struct AssemblyRules {
    /// It needs the shell's diameter and the title block's sheet size.
    FieldAt diameter, sheetSize;
    std::function<void(const Vessel&)> writeBoltList;
    /// Files of the last run that are deleted first: what only the generators of the general drawing
    /// write, so that what they leave out this time is missing, not another run's.
    Texts staleFiles;
    /// Gets the drawing scale that the generators chose, as a fraction.
    std::function<PubDataRecord(const Vessel&, float scale)> componentRecord;
    bool setsDrawingsAfterFailure = false;
};

/// All that tells the agitated from the vertical vessel's program.
struct Profile {
    /// The program's section of Programs.ini, and the name of its main window.
    std::string program, window;
    /// The window's caption while no project is open.
    std::string title;
    /// Stands in the file filters, the help item and the caption of an open project.
    std::string subject;
    /// ".08", and the working copy's name: "sb8.08"
    std::string extension, workingCopy;
    std::string helpFile, helpItem, helpKey, aboutItem;
    /// Follows the captions of Open and Save As.
    std::string ellipsis;
    std::string busyText;

    bool recentFileCountsAsSaved = false;
    /// The component drawings are shut off until the open project has had its general drawing.
    bool drawingsAwaitAssembly = false;
    /// Brings the generators' inputs up to date for a project that has just been made or opened.
    std::function<void(Vessel&)> onOpened;

    std::vector<InputRow> mainInputs, componentInputs;
    /// The data-input buttons, column by column. An empty column is a gap.
    std::vector<Texts> toolbar;
    AssemblyRules assembly;
    std::vector<DrawingRow> drawings;
};

/// Holds while a field is not 0.
inline Condition isSet(FieldAt at) {
    return [at](const RecordFile& records) { return records.single(at) != 0; };
}

/// Holds while a whole-number field, a flag or a kind, is not 0 once it is rounded.
inline Condition isTicked(FieldAt at) {
    return [at](const RecordFile& records) { return records.rounded(at) != 0; };
}

Profile devarudeProfile();
Profile erectaProfile();

/// Returns when the designer has left the program.
void runVesselProgram(const Profile& profile);

} // namespace korvex::vessels
