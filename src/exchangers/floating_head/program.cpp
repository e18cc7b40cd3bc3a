#include "exchangers/floating_head/program.h"

#include "exchangers/floating_head/main_window.h"
#include "platform/drives.h"
#include "platform/files.h"

namespace korvex::floating_head {

void runFloatix() {
    setProgramTitle(programTitle);
    const Installation installation = readDriveConfig();
    // As the runs will, so that a directory that cannot be entered is told now.
    makeDirectory(installation.WorkDir);
    setCurrentDirectory(installation.WorkDir);
    MainWindow{installation}.showAndWait();
}

} // namespace korvex::floating_head
