#include "exchangers/frame/data_input_menu.h"
#include "exchangers/frame/file_commands.h"
#include "exchangers/frame/programs.h"
#include "exchangers/frame/runs.h"
#include "forms/desktop.h"
#include "shared/suite/about.h"

namespace korvex::exchangers {
namespace {

MenuRow helpMenu(const Installation& installation, const Profile& profile) {
    const Path file = installation.help(profile.editors.helpFile);
    return submenu(profile.helpMenuName, "帮助",
                   {command("HELP1", "固定管板换热器在线帮助", [file] { showHelp(file); }),
                    command("AboutKorvex", "关于Korvex", showAbout)});
}

} // namespace

void runExchangerProgram(const Profile& profile) {
    setProgramTitle(profile.KindCaption);
    const Installation installation = readDriveConfig();
    MainWindow frame{installation, profile};
    frame.menus.add({fileMenu(frame), runMenu(frame).disabled(), dataInputMenu(frame).disabled(),
                     helpMenu(installation, profile)});
    frame.onCloseBox = [&frame] { frame.perform(exitProgram); };
    listRecentFiles(frame);
    frame.UpdateMenuState();
    frame.showAndWait();
}

} // namespace korvex::exchangers
