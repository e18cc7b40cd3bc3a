#pragma once

#include "soundness/programs.h"
#include "support/driver.h"

namespace korvex::soundness {

/// Runs once for each row of `programs()`.
class EveryProgram : public WindowTest, public testing::WithParamInterface<Program> {
protected:
    const Program& program = GetParam();
    const Shown main{program.mainWindow};
    const Path project = installation.WorkDir / program.projectFile;

    /// The bytes of a sound project.
    std::string sample() const;

    /// Starts the program afresh, with no project open, and returns what it said as it started.
    Texts start();
    /// Starts the program afresh and opens `project`.
    void launch();
    /// These two answer No where they are asked, and return what the messages said.
    Texts open(const Path& file) const;
    Texts save() const;
    /// Chooses `runItem`, and presses `runButton` of the window that it opens, if any.
    void chooseRun() const;

    struct Visit {
        std::string item;
        /// Empty if the item has opened none.
        std::string window;
        Texts messages;
    };
    using Look = std::function<void(const Visit&)>;

    /// Opens every data-input item that a variant of these bytes enables, and cancels it. `whileOpen` is
    /// called for each window, `afterwards` for each item. Returns the items that no variant has enabled.
    Texts walk(const std::string& bytes, const Look& whileOpen, const Look& afterwards);

    /// The data-input items that can be chosen now.
    Texts enabledItems() const;

    /// Chooses an item and cancels each window that it opens.
    Visit visit(const std::string& item, const Look& whileOpen) const;

private:
    std::optional<Running<bool>> running_;
};

/// The rows that have Open and Save.
std::vector<Program> programsWithFiles();
/// Those of them whose recent items open a project.
std::vector<Program> programsWithRecentItems();
/// The rows, with files or not, whose recent list lives in a file.
std::vector<Program> programsWithListFiles();
class EveryProgramWithFiles : public EveryProgram {};

} // namespace korvex::soundness
