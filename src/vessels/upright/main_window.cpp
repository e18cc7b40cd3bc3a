#include "forms/desktop.h"
#include "forms/forms.h"
#include "shared/suite/about.h"
#include "vessels/upright/command_bar.h"
#include "vessels/upright/drawing_runs.h"
#include "vessels/upright/project_files.h"
#include "vessels/upright/recent_files.h"

namespace korvex::vessels {
namespace {

class MainWindow : public Window {
public:
    MainWindow(const Profile& profile, const Installation& installation)
        : Window(profile.window, profile.title), profile(profile), vessel{installation} {
        for (const auto* rows : {&profile.mainInputs, &profile.componentInputs})
            for (const InputRow& row : *rows) inputs.push_back(&row);

        layout(Column{toolbar(), runs.view()});
        setResizable(900, 560);
        menus.add({fileMenu(), runs.menu(), inputMenu(), helpMenu()});

        files.onRenamed = [this] { showName(); };
        files.onOpened = [this] { LoadProjectState(); };
        onPointer = [this] { buttons.hideCaption(); };
        onCloseBox = [this] { leave(); };
    }

private:
    Item toolbar() {
        buttons.add("NewData", "新建", "建立新文件", [this] { files.create(); }).setIcon(StandardIcon::New);
        buttons.add("OpenData", "打开", "打开原有文件", [this] { files.open(); }).setIcon(StandardIcon::Open);
        buttons.add("SaveData", "存盘", "文件存盘", [this] { files.save(); }).setIcon(StandardIcon::Save);
        buttons.add("ExitProgram", "退出", "退出" + profile.title, [this] { leave(); })
            .setIcon(StandardIcon::Exit);
        buttons.add("RunAcad", "总图", "绘图输出(总图)", [this] { runs.drawAssembly(); })
            .setIcon(StandardIcon::Run);
        setEnabled({buttons["SaveData"], buttons["RunAcad"]}, false);
        buttons["RunAcad"].setVisible(false);
        for (const InputRow* row : inputs)
            buttons.add(row->button, row->face, row->hint, [this, row] { enter(*row); }).setVisible(false);

        std::vector<Texts> columns{{"NewData"}, {"OpenData"}, {"SaveData"}, {"ExitProgram"}, {}, {"RunAcad"},
                                   {}};
        columns.insert(columns.end(), profile.toolbar.begin(), profile.toolbar.end());
        return buttons.arranged(columns);
    }

    MenuRow fileMenu() {
        MenuRows rows{
            command("AddFile", "新建", [this] { files.create(); }).withShortcut("Ctrl+N"),
            command("OpenFile", "打开" + profile.ellipsis, [this] { files.open(); }).withShortcut("Ctrl+O"),
            separator("Menu_Line01").hidden(),
            command("SaveFile", "存盘", [this] { files.save(); }).withShortcut("Ctrl+S").disabled(),
            command("SaveFileAs", "存盘为" + profile.ellipsis, [this] { files.saveAs(); })
                .withShortcut("Ctrl+V")
                .disabled(),
            separator("Menu_Line02"),
            command("Exit", "退出", [this] { leave(); }).withShortcut("Ctrl+E"),
            separator("Menu_Line03")};
        int number = 0;
        for (const Path& file : recentProjects(vessel.installation.WorkDir, profile.extension))
            rows.push_back(command(elementName("AppName", ++number), literalCaption(file.text()),
                                   [this, file] { files.openRecent(file); }));
        return submenu("File_Menu", "文件操作", rows);
    }

    MenuRow inputMenu() {
        return submenu(
            "Data_Input", "数据输入",
            {submenu("Main_Data", "主体数据", inputItems(profile.mainInputs)).disabled(),
             separator("Input_Line"),
             submenu("Component_Data", "零部件数据", inputItems(profile.componentInputs)).disabled()});
    }

    MenuRows inputItems(const std::vector<InputRow>& rows) {
        MenuRows items;
        for (const InputRow& row : rows)
            if (!row.item.empty())
                items.push_back(command(row.item, row.caption, [this, &row] { enter(row); }));
        return items;
    }

    MenuRow helpMenu() {
        const auto help = [this] { showHelp(vessel.installation.help(profile.helpFile)); };
        return submenu(
            "HELP", "帮助",
            {command(profile.helpItem, profile.subject + "程序帮助", help).withShortcut(profile.helpKey),
             command(profile.aboutItem, "关于Korvex", showAbout)});
    }

    void enter(const InputRow& row) {
        buttons.hideCaption();
        files.markChanged();
        row.edit(vessel);
        for (const InputRow* other : inputs)
            if (other->decidedBy == row.button) offer(*other);
        offerAssembly();
    }

    void showName() { setCaption(profile.subject + "  [" + vessel.ProjectFileName.upper().text() + ']'); }

    void LoadProjectState() {
        for (const char* item : {"SaveFile", "SaveFileAs", "Main_Data", "Component_Data"})
            menus[item].setEnabled(true);
        buttons["SaveData"].setEnabled(true);
        buttons["RunAcad"].setVisible(true);
        for (const InputRow* row : inputs) {
            buttons[row->button].setVisible(true);
            offer(*row);
        }
        offerAssembly();
        if (profile.drawingsAwaitAssembly) menus["Component"].setEnabled(false);
        if (profile.onOpened) profile.onOpened(vessel);
    }

    void offer(const InputRow& row) {
        const bool offered = !row.offered || row.offered(vessel.records);
        buttons[row.button].setEnabled(offered);
        if (!row.item.empty()) menus[row.item].setEnabled(offered);
    }

    void offerAssembly() {
        const bool MainDone = vessel.records.single(profile.assembly.diameter) != 0;
        const bool TitleDone = vessel.records.single(profile.assembly.sheetSize) != 0;
        buttons["RunAcad"].setEnabled(MainDone && TitleDone);
        menus["Asemble"].setEnabled(MainDone && TitleDone);
    }

    void leave() {
        if (files.mayLeave()) close();
    }

    const Profile& profile;
    std::vector<const InputRow*> inputs;
    Vessel vessel;
    ProjectRun lastRun{vessel.installation.WorkDir};
    ProjectFiles files{profile, vessel, lastRun};

    MenuBar menus{this};
    CommandBar buttons{this};
    DrawingRuns runs{this, menus, profile, vessel, lastRun};
};

} // namespace

void runVesselProgram(const Profile& profile) {
    setProgramTitle(profile.title);
    const Installation installation = readDriveConfig();
    MainWindow{profile, installation}.showAndWait();
}

} // namespace korvex::vessels
