#include "exchangers/frame/data_input_menu.h"
#include "exchangers/frame/file_commands.h"
#include "exchangers/frame/programs.h"
#include "exchangers/frame/runs.h"
#include "exchangers/project/project_file.h"
#include "platform/files.h"

namespace korvex::exchangers {
namespace {

void drawMainView(MainWindow& frame) {
    frame.writeProject();
    lbjsj_prog(frame, {"1"});
    frame.close();
}

void exitBundlook(MainWindow& frame) {
    if (saveFirst(frame, SaveFirst::AskInDialog)) frame.close();
}

/// It never counts as saved, so leaving always asks.
void openFixedProject(MainWindow& frame) {
    const Path file{"xupt$01.06"};
    const DataVariant& data = frame.profile.data;
    const bool exists = fileExists(file);
    frame.project = exists ? LoadProjectFile(file, data.construction)
                           : SetNewFileDefaults(file, data.construction, data.defaults);
    frame.ProjectFileName = file;
    frame.PipeLinkLoaded = exists;
    frame.offerRuns(hasLayoutFile(frame.project));
    frame.UpdateMenuState();
}

} // namespace

void runBundlook() {
    const Profile profile = bundlookProfile();
    setProgramTitle(profile.KindCaption);
    const Installation installation = readDriveConfig();
    MainWindow frame{installation, profile};
    frame.menus.add({runMenu(frame, {separator(), frame.item("zhushitu", "主视图", drawMainView), separator(),
                                     frame.item("Exit", "退出", exitBundlook)}),
                     dataInputMenu(frame, {"main", "cannal", "nozzle", "can_falang", "sheet", "zeliuban",
                                           "lagan", "hd", "join", "interweld"})});
    frame.onCloseBox = [&frame] { frame.perform(exitBundlook); };
    openFixedProject(frame);
    frame.showAndWait();
}

} // namespace korvex::exchangers
