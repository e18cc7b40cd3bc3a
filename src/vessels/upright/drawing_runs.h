#pragma once

#include "forms/layout.h"
#include "forms/lists.h"
#include "forms/menus.h"
#include "forms/timer.h"
#include "shared/suite/generators.h"
#include "shared/suite/project_run.h"
#include "vessels/upright/profile.h"

namespace korvex::vessels {

/// The commands that run generators, with their menu, their busy text and their list of errors.
class DrawingRuns {
public:
    DrawingRuns(Window* window, MenuBar& menus, const Profile& profile, Vessel& vessel, ProjectRun& lastRun);

    MenuRow menu();
    /// For the layout.
    Item view();

    void drawAssembly();

private:
    class Busy;
    enum class Run {
        Assembly,
        /// Goes on from what the general drawing left: it fails first, writing nothing, unless this copy's
        /// last general drawing that succeeded was of the open project, none since has been cut short, and no
        /// other program has run there since.
        FollowOn,
        /// Takes the lock afresh, whatever has run before.
        Alone
    };

    /// How a chain of programs ended.
    enum class Ending { Done, Failed, Killed };

    MenuRows menuRows(const std::vector<DrawingRow>& rows);
    void drawComponent(const DrawingRow& row);
    /// Takes the run lock and writes, from this copy's project, every file that the generators read and
    /// this program writes before each run: the working copy and the stirrer's input.
    [[nodiscard]] RunLock holdForRun(Run run);
    /// Stops at the first program that leaves an error file, or that a signal ends; either is listed.
    Ending runChain(const Texts& programs);
    void listErrors();
    /// Empty, and shown.
    ListBox& errorList();
    void offerDrawings(const std::vector<DrawingRow>& rows);

    Window* window_;
    MenuBar& menus_;
    const Profile& profile_;
    Vessel& vessel_;
    /// Of the general drawing.
    ProjectRun& lastRun_;
    const Generators generators_{vessel_.installation, profile_.program};

    /// It fills the window below the toolbar, so it needs no size of its own, and its font is not looked
    /// at before it first shows.
    ListBox errors_{window_, "ErrorList", 0, 0};
    Label status_{window_, "Label2"};
    Timer busyTimer_{window_, "Timer2", 1000};
};

} // namespace korvex::vessels
