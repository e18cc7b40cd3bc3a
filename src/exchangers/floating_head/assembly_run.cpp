#include "exchangers/floating_head/assembly_run.h"

#include "exchangers/floating_head/component_drawings.h"
#include "exchangers/floating_head/inputs/generator_inputs.h"
#include "exchangers/floating_head/layout_command.h"
#include "exchangers/floating_head/record/checks.h"
#include "platform/files.h"

namespace korvex::floating_head {
namespace {

constexpr struct {
    const char *generator, *text;
} chain[] = {
    {"AssemblyPreprocessor", "预处理总图数据..."},
    {"AssemblyProcessor", "处理总图数据..."},
    {"Bundle", "处理管束数据..."},
    {"AssemblyProcessor", "预处理总图模块..."},
    {"AssemblyDrawing", "处理总图模块..."},
};

constexpr const char* resultFiles[] = {"sbfl1.sj", "fbjl.tmp"};

void assemble(MainWindow& frame) {
    const Path& workDir = frame.installation.WorkDir;
    frame.saveProject();
    // From here on what the last assembly left is being replaced, and counts for no project until this
    // one has succeeded.
    frame.assembly.begin(frame.ProjectFileName);
    // Whatever stops the chain, a data check, an error file, a generator cut short or a result left out,
    // leaves nothing that the component drawings could go on from, as the error file disables them.
    struct UnlessMade {
        ProjectRun& run;
        bool made = false;
        ~UnlessMade() {
            if (!made) run.discard();
        }
    } outcome{frame.assembly};
    frame.writeInputs();

    unCheckedMenu(frame.menus);
    frame.menus["Component"].setEnabled(false);
    frame.menus["Asemble"].setEnabled(checkTubeLayoutFile(frame.FtHrqData).empty());
    if (const Texts faults = runDataChecks(frame.FtHrqData, workDir); !faults.empty()) {
        frame.runs.end();
        tellFaults(faults);
        return;
    }

    frame.generators.removeErrorFile();
    // What only the chain leaves, for the shared record: a file that a run of it leaves out is then
    // missing, not another run's.
    for (const char* result : resultFiles) removeFile(workDir / result);
    frame.messages.clear();
    frame.messages.addLine("");
    frame.messages.addMessage("正在运行总图程序");
    for (const auto& step : chain) {
        frame.messages.addMessage(step.text);
        frame.generators.run(step.generator);
        if (const auto report = frame.generators.errorLines()) return frame.messages.showErrorFile(*report);
    }

    frame.menus["Component"].setEnabled(true);
    writeComponentRecord(frame.FtHrqData, workDir);
    frame.assembly.succeed();
    outcome.made = true;
    frame.showDrawing();
    frame.runs.end();
}

} // namespace

void runAssembly(MainWindow& frame) {
    frame.enterWorkDir();
    // The assembly goes on from what the tube layout has left: in this copy only from the open project's
    // own, whatever the note says, since the note is this copy's whichever project it ran for; at its first
    // hold, only from an earlier copy's good layout of it that the note names.
    frame.tubeLayout.resume(frame.ProjectFileName, layoutCommand, [&frame] { return frame.resumeRun(); });
    try {
        assemble(frame);
    } catch (const KilledGenerator& killed) {
        frame.runs.end();
        frame.messages.show();
        frame.messages.showErrorFile({killed.what()});
    }
}

} // namespace korvex::floating_head
