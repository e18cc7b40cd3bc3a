#include "forms/desktop.h"
#include "forms/forms.h"
#include "platform/drives.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/processes.h"
#include "shared/suite/about.h"
#include "towers/body_commands.h"
#include "towers/component_record.h"
#include "towers/document_commands.h"
#include "towers/flange_commands.h"
#include "towers/project_files.h"

#include <algorithm>

namespace korvex::towers {
namespace {

enum class Assembly { GeneralDrawing, ComponentData };

class MainWindow : public Window {
public:
    MainWindow(const Profile& profile, const Installation& installation)
        : Window("Trayla1_Form", profile.caption), profile(profile), tower{installation} {
        title.setText(profile.title);
        title.enlarge(2.4);
        title.centre();
        title.setColour(colours::grey);
        status.setVisible(false);
        layout(Column{stretch(), title, stretch(), status});
        setResizable(720, 480);

        menus.add({fileMenu(), drawingMenu(), inputMenu(),
                   submenu("File_Help", "帮助",
                           {command("File_Help1", profile.title + "程序帮助",
                                    [&] { showHelp(installation.help(profile.title + ".HLP")); }),
                            command("AboutKorvex", "关于Korvex", showAbout)})});
        files.onNamed = [this](int captionKept) { showProject(captionKept); };
        onCloseBox = [this] { leave(); };
    }

private:
    MenuRow fileMenu() {
        MenuRow afterOpen = separator("Menu_Line01");
        afterOpen.visible = profile.showsLineAfterOpen;
        MenuRows rows{command("AddFile", "新建", [this] { files.create(); }),
                      command("OpenFile", "打开", [this] { files.open(); }),
                      afterOpen,
                      command("SaveFile", "存盘", [this] { files.save(); }),
                      command("SaveFileAs", "存盘为", [this] { files.saveAs(); }),
                      separator("Menu_Line02"),
                      command("ExitMainForm", "退出", [this] { leave(); }),
                      separator("Menu_Line03")};
        int number = 0;
        for (const Path& file : files.updateRecent())
            rows.push_back(command(elementName("AppName", ++number), literalCaption(file.text()),
                                   [this, file] { files.openRecent(file); }));
        return submenu("File_Menu", "文件操作", rows);
    }

    MenuRow drawingMenu() {
        return submenu("Drawing", "运行",
                       {command("Asemble", "总图", [this] { assemble(Assembly::GeneralDrawing); }),
                        command("Assemble_Lbj_Dat", profile.componentDataCaption,
                                [this] { assemble(Assembly::ComponentData); }),
                        submenu("Component", "零部件图", drawings.menuRows()).disabled()});
    }

    MenuRow inputMenu() {
        MenuRows rows{command("TuQian", "图签数据", [this] { enter(enterTitleBlock, true); }),
                      command("Dtaq_Jsyq", "技术要求", [this] { enter(enterRequirements, false); }),
                      command("MainData", "主体参数", [this] { enter(enterMainParameters, true); })};
        for (const InputMenu& menu : profile.inputs) {
            MenuRows items;
            for (const InputRow& row : menu.rows)
                items.push_back(command(row.name, row.caption, [this, &row] { row.edit(tower); }));
            rows.push_back(submenu(menu.name, menu.caption, items, [this] {
                               EnableMenusByDN();
                               files.markChanged();
                           }).disabled());
        }
        return submenu("ShuJuShuRu", "数据输入", rows);
    }

    /// A data-input command that can be chosen without a project.
    void enter(void (*edit)(Tower&), bool countsAsRecent) {
        if (!files.AskDataFileName(caption())) return;
        files.markChanged(); // beforehand, because a sub-editor may store before something else fails
        edit(tower);
        if (countsAsRecent) files.updateRecent();
        EnableMenusByDN();
    }

    void showProject(int captionKept) {
        setCaption(left(caption(), captionKept) + "  [" + files.ProjectFileName().text() + ']');
        for (const InputMenu& menu : profile.inputs) menus[menu.name].setEnabled(true);
        EnableMenusByDN();
    }

    void EnableMenusByDN() {
        const auto covers = [diameter = tower.ShellDN()](std::pair<int, int> range) {
            return range.first <= diameter && diameter <= range.second;
        };
        for (const InputMenu& menu : profile.inputs)
            for (const InputRow& row : menu.rows)
                menus[row.name].setEnabled(row.diameters.empty() ||
                                           std::any_of(row.diameters.begin(), row.diameters.end(), covers));
    }

    void assemble(Assembly purpose) {
        if (!files.AskDataFileName(caption())) return;
        const RunLock run = generators.holdForRun(files.ProjectFileName().text());
        const auto held = tower.records.holdForRun(tower.generatorsCopy);
        writeFastenerListForRun(tower);
        files.saveIfChanged();
        files.updateRecent();
        if (!fileExists(files.ProjectFileName()))
            return warn("数据文件 " + files.ProjectFileName().text() + " 不存在！\n\n总图无法生成！");
        refuseToHandOver(files.ProjectFileName());

        status.clear();
        status.print("\n 正在进行" + profile.title + "数据处理，请稍候……");
        status.setVisible(true);
        try {
            runSecondStage(purpose);
        } catch (const Failure&) {
            status.setVisible(false);
            throw;
        }
    }

    void runSecondStage(Assembly purpose) {
        ProjectRun& lastRun = drawings.lastRun();
        lastRun.begin(files.ProjectFileName());
        generators.removeErrorFile();
        // The program's results for the component record, which nothing else reads: one that it leaves out
        // gives what a missing one gives, not what another project's run left.
        for (const char* result : {"HH.Dat", "Sbfl.sj"}) removeFile(tower.installation.WorkDir / result);

        std::optional<Texts> failure;
        try {
            generators.run("SecondStageProgram");
            failure = generators.errorLines();
        } catch (const KilledGenerator& killed) {
            failure = Texts{killed.what()}; // told where the program's own faults are
            lastRun.discard();              // its files may be cut short
        }
        menus["Component"].setEnabled(true); // also if the run has failed
        drawings.restart();

        if (failure) {
            status.clear();
            for (const std::string& line : *failure)
                if (!isBlank(line)) status.print("\n " + trim(line));
            return;
        }
        writePubData(tower.installation.WorkDir, componentRecordOf(tower));
        lastRun.succeed();
        if (purpose == Assembly::GeneralDrawing) {
            status.print("\n 画总图");
            generators.startAcad();
        }
        status.setVisible(false);
    }

    void leave() {
        files.updateRecent();
        if (files.mayLeave()) close();
    }

    const Profile& profile;
    Tower tower;
    const Generators generators{tower.installation, profile.program};

    MenuBar menus{this};
    Label title{this, "Title"};
    PictureBox status{this, "Picture3", 400, 260};
    // Before the file commands, which tell it of projects that take the name of the last run's.
    ComponentDrawings drawings{profile.drawings, tower, files, generators, menus, status};
    ProjectFiles files{profile, tower, drawings.lastRun()};
};

} // namespace

void runTowerProgram(const Profile& profile) {
    setProgramTitle(profile.title);
    const Installation installation = readDriveConfig();
    setCurrentDirectory(installation.WorkDir);
    MainWindow{profile, installation}.showAndWait();
}

} // namespace korvex::towers
