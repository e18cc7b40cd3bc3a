#pragma once

#include "exchangers/editors/editor_options.h"
#include "exchangers/project/project.h"
#include "forms/window.h"

namespace korvex::exchangers {

/// What "设置滑道" of the main parameters has asked of the slide-way editor. It is stored nowhere, and holds
/// until that editor has next been closed.
struct SlideWaySwitch {
    std::optional<bool> wanted; ///< nothing while the box has not been clicked
    bool cleared = false;       ///< it has been unticked, so width and thickness show as 0
    Handler onSwitched;         ///< set by the slide-way editor while it is open
};

/// What the editors of an exchanger's own parts work on. A program has one, which outlives its editors.
struct EditorHost {
    const Installation& installation;
    /// The open project. OK stores an editor's own fields into it as it is then, all of them or none.
    /// Close the editors before it becomes another project.
    Project& project;
    EditorOptions options;

    /// An OK has stored its fields: the project is changed. Runs before the two below.
    Handler markChanged;
    /// Switches an item of the main window's menus, by its name: `Asemble`, `lbjsj`, `Component`,
    /// `tube_pattern`, `anshi`, `plate`, `pengzhang`, `join`, `lagan`, and with PatFileEntry::Typed `zhushitu`.
    std::function<void(std::string_view item, bool enabled)> enableItem;
    Handler UpdateMenuState;

    /// Reset it to `{}` for another project, after closing the editors.
    SlideWaySwitch slideWays;
};

// The modeless editors, for ModelessWindows. Each has the controls that the project's construction asks for.

/// `e_frm_main_para`
std::unique_ptr<Window> openMainParameters(EditorHost& host);
/// `frm_shell`
std::unique_ptr<Window> openShell(EditorHost& host);
/// `frm_sheettube`
std::unique_ptr<Window> openTubesheet(EditorHost& host);
/// `efrm_zlb`
std::unique_ptr<Window> openBaffles(EditorHost& host);
/// `efrm_lg`. What becomes of the item `lagan` on opening is left to the command.
std::unique_ptr<Window> openTieRods(EditorHost& host);
/// `efrm_fcban`. That the shell has a nozzle is for the command to see to.
std::unique_ptr<Window> openImpingementPlate(EditorHost& host);
/// `efrm_pengzhengjie`, for fixed tubesheets.
std::unique_ptr<Window> openExpansionJoint(EditorHost& host);
/// `efrm_hd`, for U-tubes.
std::unique_ptr<Window> openSlideWays(EditorHost& host);

/// The modal `frm_guanxiang`.
void editChannels(EditorHost& host);

} // namespace korvex::exchangers
