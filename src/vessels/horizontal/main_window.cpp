#include "forms/forms.h"
#include "forms/menus.h"
#include "platform/drives.h"
#include "platform/failure.h"
#include "shared/suite/about.h"
#include "vessels/horizontal/component_commands.h"
#include "vessels/horizontal/drawing_runs.h"
#include "vessels/horizontal/help.h"
#include "vessels/horizontal/main_data_commands.h"
#include "vessels/horizontal/program.h"
#include "vessels/horizontal/project_files.h"

namespace korvex::dovi {
namespace {

const std::string ProgramTitle = "卧式容器绘图程序";

struct MainDataItem {
    const char* caption;
    /// False if it was cancelled.
    bool (*enter)(Project&);
};

/// In the order of their flags.
constexpr MainDataItem mainDataItems[] = {
    {"图签表", enterTitleBlock},
    {"技术要求", enterRequirements},
    {"筒体和封头", enterShellAndHeads},
    {"鞍式支座", enterSaddles},
    {"管法兰连接件", enterConnectionParts},
    {"设备法兰", enterEquipmentFlanges},
    {"焊接节点图", enterWeldDetails},
};

struct ComponentItem {
    const char* caption;
    void (*enter)(Project&);
};

/// In the order of their flags, from Nozzles on.
constexpr ComponentItem componentItems[] = {
    {"接  管", enterNozzles},
    {"人  孔", enterManholes},
    {"手  孔", enterHandholes},
    {"视  镜", enterSightGlasses},
    {"液面计", enterGauges},
    {"进料管", enterInlets},
    {"加强圈", enterRings},
    {"出料管", enterOutlets},
    {"蛇管加热器", enterCoil},
    {"空件号", enterBlankParts},
    {"防涡流挡板", enterVortexBreakers},
};

/// The name of the menu item that enters what a flag stands for.
std::string itemOf(int flag) {
    return flag < Nozzles ? elementName("zt_1", flag + 1) : elementName("LBJ_1", flag - Nozzles + 1);
}

class MainWindow : public Window {
public:
    explicit MainWindow(const Installation& installation)
        : Window("FrmTANK", ProgramTitle), project{installation} {
        title.enlarge(2.4);
        title.centre();
        title.setColour(colours::grey);
        runInfo.setVisible(false);
        layout(Column{stretch(), title, rule(), stretch(), runInfo});
        setResizable(720, 480);

        menus.add(
            {fileMenu(), drawingMenu(), inputMenu(),
             submenu("HELP", "帮助",
                     {command("HELP1", "卧式容器在线帮助", [&installation] { showVesselHelp(installation); }),
                      command("AboutKorvex", "关于Korvex", showAbout)})});
        menus[itemOf(VortexBreakers)].setVisible(false);

        files.onNamed = [this](const Path& file) {
            setCaption(ProgramTitle + "  [" + file.upper().text() + ']');
        };
        runs.onGenerated = [this] { enableComponentDrawings(); };
        onCloseBox = [this] { leave(); };
    }

private:
    MenuRow fileMenu() {
        MenuRows rows{command("AddFile", "新建数据文件",
                              [this] {
                                  if (files.create()) showProject();
                              }),
                      command("OpenFile", "打开数据文件",
                              [this] {
                                  if (files.open()) showProject();
                              }),
                      command("SaveFile", "数据文件存盘", [this] { files.save(); }).disabled(),
                      command("SaveFileAs", "以新文件名存盘", [this] { files.saveAs(); }).disabled(),
                      separator(),
                      command("NoSaveFile", "不存盘退出", [this] { leaveUnsaved(); }).hidden(),
                      command("Exit", "退出", [this] { leave(); }),
                      separator()};
        for (int i = 0; i < RecentList::room; ++i) {
            const Path file = entryAt(files.recent().entries(), i).file;
            rows.push_back(command(elementName("AppName", i),
                                   numberText(i + 1) + '.' + literalCaption(file.text()),
                                   [this, i] { openRecent(i); }));
            rows.back().visible = !file.empty();
        }
        return submenu("File_Menu", "文件操作", rows);
    }

    MenuRow drawingMenu() {
        MenuRows rows;
        for (int i = 0; const ComponentDrawing& drawing : componentDrawings) {
            rows.push_back(command(elementName("LBJ_dwg", i++), drawing.caption, [this, &drawing] {
                               runs.drawComponent(drawing);
                           }).disabled());
            rows.back().visible = drawing.needs != VortexBreakers;
        }
        return submenu("Drawing", "运行",
                       {command("LBJ_dwg0", "卧式容器总图", [this] { runs.drawGeneral(); }).disabled(),
                        submenu("Component", "零部件图", rows)});
    }

    MenuRow inputMenu() {
        MenuRows mainRows, componentRows;
        for (int flag = 0; flag < Nozzles; ++flag)
            mainRows.push_back(command(itemOf(flag), mainDataItems[flag].caption, [this, flag] {
                                   enterMainData(flag);
                               }).disabled());
        for (int flag = Nozzles; const ComponentItem& item : componentItems)
            componentRows.push_back(
                command(itemOf(flag++), item.caption, [this, &item] { enterComponents(item); }).disabled());
        return submenu("Data_Input", "数据输入",
                       {submenu("ST_MAIN", "主体数据", mainRows), submenu("LBJ", "零件数据", componentRows)});
    }

    void openRecent(int position) {
        if (!files.openRecent(position)) return;
        for (int i = 0; i < RecentList::room; ++i) menus[elementName("AppName", i)].setChecked(i == position);
        showProject();
    }

    void showProject() {
        menus["AddFile"].setChecked(project.state == FileState::New);
        menus["OpenFile"].setChecked(project.state == FileState::Opened);
        menus["SaveFile"].setEnabled(true);
        menus["SaveFileAs"].setEnabled(true);
        Fengtou_LBJ();
    }

    void enterMainData(int flag) {
        runInfo.setVisible(false);
        Flags& done = project.DoneFlags;
        if (mainDataItems[flag].enter(project)) done[flag] = 1;

        enableMainData();
        if (done[TitleBlock] + done[ShellAndHeads] + done[Saddles] + done[ConnectionParts] == 4)
            menus["LBJ_dwg0"].setEnabled(true);
        if (flag == ShellAndHeads) Fengtou_LBJ();
    }

    void enterComponents(const ComponentItem& item) {
        runInfo.setVisible(false);
        item.enter(project);
        Fengtou_LBJ();
    }

    /// Derives the flags from the project, and the menus from the flags.
    void Fengtou_LBJ() {
        project.deriveFlags();
        enableMainData();
        for (int flag = Nozzles; flag < VortexBreakers; ++flag) {
            menus[itemOf(flag)].setEnabled(true);
            menus[itemOf(flag)].setChecked(project.DoneFlags[flag] > 0);
        }
        menus[itemOf(VortexBreakers)].setEnabled(!project.bottomNozzles().empty());
        if (project.DoneFlags[TitleBlock] > 0) menus["LBJ_dwg0"].setEnabled(true);
    }

    void enableMainData() {
        const MainData main = project.main();
        for (const Flag flag : {TitleBlock, Requirements, ShellAndHeads, Saddles})
            menus[itemOf(flag)].setEnabled(true);
        menus[itemOf(ConnectionParts)].setEnabled(project.DoneFlags[ShellAndHeads] > 0);
        menus[itemOf(EquipmentFlanges)].setEnabled(main.FlangeMounting > 0);
        menus[itemOf(WeldDetails)].setEnabled(main.WeldDetailFlag == 1);
    }

    void enableComponentDrawings() {
        for (int i = 0; i < std::ssize(componentDrawings); ++i)
            if (project.DoneFlags[componentDrawings[i].needs] > 0)
                menus[elementName("LBJ_dwg", i)].setEnabled(true);
    }

    void leave() {
        if (files.leave()) close();
    }

    void leaveUnsaved() {
        if (askYesNoCancel("数据文件可能已修改!\n不保存本次修改，退出数据处理模块?") == Answer::Yes) close();
    }

    Project project;
    ProjectFiles files{project};

    MenuBar menus{this};
    Label title{this, "Title", ProgramTitle};
    LogBox runInfo{this, "Run_Info", 70, 12};
    DrawingRuns runs{project, *this, runInfo};
};

/// The working directory is named, in quotes, by a file of the installation.
Path readWorkDir(const Installation& installation) {
    const Path file = installation.file("Com\\PathFile.txt");
    const std::string line = entryAt(readLines(file), 0);
    if (charCount(line) < 2) throw Failure("文件 " + file.text() + " 中没有工作目录。");
    return installation.TempDrive + mid(line, 2, charCount(line) - 2);
}

} // namespace

void runHorizontalVesselProgram() {
    setProgramTitle(ProgramTitle);
    Installation installation = readDriveConfig();
    setCurrentDirectory(installation.WorkDir);
    installation.WorkDir = readWorkDir(installation);
    MainWindow{installation}.showAndWait();
}

} // namespace korvex::dovi
