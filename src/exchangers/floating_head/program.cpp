#include "exchangers/floating_head/program.h"

#include "exchangers/floating_head/main_window.h"
#include "platform/files.h"

namespace korvex::floating_head {

void runFloatix() {
    setProgramTitle(programTitle);
    const Installation installation = readDriveConfig();
    makeDirectory(installation.WorkDir);
    MainWindow{installation}.showAndWait();
}

} // namespace korvex::floating_head
