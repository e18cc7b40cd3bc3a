#pragma once

#include "exchangers/floating_head/program.h"
#include "platform/file_lock.h"
#include "sample_project.h"
#include "support/driver.h"

namespace korvex::floating_head {

class FloatixTest : public WindowTest {
protected:
    const Path project{"C:\\ZqTemp\\E1.w07"};
    const Shown frame{"VU_ZIZ_Form"};

    FloatixTest() { installStandIns("Floatix"); }

    void launch() {
        program_.emplace([] { return runFloatix(), true; });
        window("VU_ZIZ_Form");
    }
    bool hasEnded() const { return program_->ended(); }

    void open(std::string_view file) const {
        frame.choose("OpenFile");
        answerFileDialog(file);
    }
    void create(std::string_view file) const {
        frame.choose("AddFile");
        answerFileDialog(file);
    }
    /// Starts the program and opens this project, which has its tube layout, the last run in the working
    /// directory.
    void launchWith(const FtHrqRecord& data = sampleProject()) {
        writeProject(project, data);
        putLines("E1.pat", {"'TUBE_PATTERN' 2"});
        putLines("lgshj.da", {"2", "0.5,-250", "-96,250", "188"});
        noteRunOf(project);
        launch();
        open(project.text());
    }
    /// As a copy of the program under test, which has ended since, would have noted a run on this project
    /// once it had gone well.
    void noteRunOf(const Path& file) const {
        {
            const RunLock run = RunLock::take(installation.WorkDir, file.text());
            RunLock::noteProject(installation.WorkDir, file.text());
        }
        Texts note = linesOf("run.last");
        note.at(1) = "1";
        putLines("run.last", note);
    }

private:
    std::optional<Running<bool>> program_;
};

} // namespace korvex::floating_head
