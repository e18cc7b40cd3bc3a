#include "sphere/main_window.h"

#include "forms/desktop.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "shared/suite/about.h"
#include "sphere/data_check.h"
#include "sphere/project_files.h"
#include "sphere/run_menu.h"

namespace korvex::sphere {
namespace {

constexpr const char* vortexMaterials[] = {"0Cr13",          "0Cr19Ni9",       "0Cr18Ni11Ti",   "0Cr17Ni12Mo2",
                                           "00Cr19Ni11",     "00Cr17Ni14Mo2",  "00Cr19Ni13Mo3", "0Cr18Ni9Ti",
                                           "0Cr18Ni12Mo2Ti", "0Cr18Ni12Mo3Ti", "00Cr18Ni10",    "00Cr17Ni14Mo3",
                                           "0Cr19Ni13Mo3",   "1Cr18Ni9Ti"};

/// In a new project these wait for the component types to be confirmed.
constexpr Subject dependOnTypes[] = {Subject::Cover, Subject::Column, Subject::Turnbuckle,
                                     Subject::ConnectionParts};

/// The toolbar and the menu have commands of the same name that differ a little.
enum class From { Menu, Toolbar };

class MainWindow : public Window {
public:
    explicit MainWindow(const Installation& office) : Window("Sphere", "球罐设备"), installation(office) {
        const Toolbar tools{newButton, openButton, saveButton, gap(8), runButton, gap(8), exitButton};
        layout(Column{Fields{{toolbar.holding(tools), hintPanel.holding(hint)}}, area});
        setResizable(1100, 690);
        addMenus();
        wireToolbar();

        files.onReplaced = [this] { showProject(); };
        dialogs.onHint = [this](std::string_view text) { hint.setText(text); };
        dialogs.onTypesConfirmed = [this] { enableTypedItems(true); };
        onShown = [this] { moveToCorner(); };
        onCloseBox = [this] { leave(); };
    }

private:
    MenuRow opening(Subject subject) {
        const Opener& opener = openerOf(subject);
        return command(opener.menuItem, opener.caption, [this, subject] { edit(subject); });
    }

    MenuRows fileMenu() {
        return {command("mnuFileItem(0)", "新建(&N)", [this] { create(From::Menu); }),
                command("mnuFileItem(1)", "打开(&O)", [this] { open(From::Menu); }),
                command("mnuFileItem(2)", "存盘(&S)", [this] { files.save(); }).disabled(),
                command("mnuFileItem(3)", "存盘为(&A)", [this] { files.saveAs(); }).disabled(),
                separator("mnuFileItem(4)"),
                command("mnuFileItem(5)", "退出(&X)", [this] { leave(); }),
                separator("mnuFileArray(0)").hidden()};
    }

    MenuRows shellMenu() {
        using enum Subject;
        return {opening(TitleBlock), opening(Requirements), opening(Shell), opening(ShellWelds),
                opening(ShellExtras)};
    }

    MenuRows partMenu() {
        using enum Subject;
        return {opening(ComponentTypes),
                submenu("Support", "支    柱",
                        {opening(Cover), opening(UpperLug), opening(LowerLug), opening(SupportPlate),
                         opening(RibPlate), opening(BasePlate), opening(Column), opening(ColumnExtras)}),
                submenu("Rod", "拉    杆",
                        {opening(TieRods), opening(WingPlate), opening(Pin), opening(Turnbuckle)}),
                opening(Nozzles),
                opening(NozzleWelds),
                opening(Manholes),
                opening(ConnectionParts)};
    }

    MenuRows internalsMenu() {
        MenuRows materials;
        for (const char* material : vortexMaterials)
            materials.push_back(command(elementName("Material", static_cast<int>(materials.size())), material,
                                        [this, material] { setVortexBreaker(material); }));
        return {command("VortexItem(0)", "防涡流挡板",
                        [this] { setVortexBreaker(project.VortexBreakerOn() ? nullptr : vortexMaterials[0]); }),
                submenu("VortexItem(1)", "防涡流挡板材料", materials).hidden()};
    }

    MenuRows helpMenu() {
        const auto help = [this] { showHelp(installation.file("HELP\\ZUVUZ.HLP")); };
        return {command("Contents", "帮助主题(&C)", help).withShortcut("F1"),
                command("Search", "寻找关于..的帮助(&F)", help),
                command("About", "关于Korvex(&A)", [this] { beside.show("About", makeAbout); })};
    }

    void addMenus() {
        menus.add({submenu("File_Menu", "文件操作(&F)", fileMenu()),
                   submenu("Drawing_Menu", "运行(&R)",
                           {command("Assemble", "总 图", [this] { assemble(From::Menu); }),
                            submenu("Component", "零部件", {}).hidden()})
                       .hidden(),
                   submenu("Shell_Menu", "主体参数(&M)", shellMenu()).hidden(),
                   submenu("Part_Menu", "零部件数据(&P)", partMenu()).hidden(),
                   submenu("Inside_Part", "内件(&I)", internalsMenu()).hidden(),
                   submenu("Help", "帮助(&H)", helpMenu())});
        runs.addItems();
    }

    void wireToolbar() {
        const auto wire = [this](Pressable& button, StandardIcon icon, const char* text, Handler command) {
            button.setIcon(icon);
            button.onPointer = [this, text] { hint.setText(text); };
            button.onClick = std::move(command);
        };
        wire(newButton, StandardIcon::New, "建立新文件", [this] { create(From::Toolbar); });
        wire(openButton, StandardIcon::Open, "打开已有的新文件", [this] { open(From::Toolbar); });
        wire(saveButton, StandardIcon::Save, "文件存盘", [this] { files.save(); });
        wire(exitButton, StandardIcon::Exit, "退出", [this] { leave(); });
        wire(runButton, StandardIcon::Run, "运行", [this] {
            if (!runButton.checked()) return;
            runButton.setChecked(false);
            assemble(From::Toolbar);
        });
        setEnabled({saveButton, runButton}, false);

        onPointer = area.onPointer = [this] { hint.setText(""); };
        toolbar.onPointerLeft = onPointer;
    }

    void showProject() {
        dialogs.closeAll();
        beside.close("CheckForm");
        setCaption((project.NewFileFlag ? "球罐设备: " : "球罐设备 ") + project.ProjectFileName.text());
        if (project.hasFile()) AddRecentFile();
        SetProjectMenus();
        showVortexBreaker();
    }

    void SetProjectMenus() {
        for (const char* menu : {"Shell_Menu", "Part_Menu", "Inside_Part"}) menus[menu].setVisible(true);
        for (const char* item : {"mnuFileItem(2)", "mnuFileItem(3)"}) menus[item].setEnabled(true);
        setEnabled({saveButton, runButton}, true);
        enableTypedItems(!project.NewFileFlag);
    }

    void enableTypedItems(bool enabled) {
        for (const Subject subject : dependOnTypes) menus[openerOf(subject).menuItem].setEnabled(enabled);
    }

    void AddRecentFile() {
        const Path file = project.ProjectFileName;
        if (indexOf(recentFiles, file) >= 0) return;
        recentFiles.push_back(file);
        menus["mnuFileArray(0)"].setVisible(true);
        menus.addTo("File_Menu", command(elementName("mnuFileArray", static_cast<int>(recentFiles.size())),
                                         literalCaption(file.text()), [this, file] {
                                             if (files.OpenSphereFile(file)) project.DataSaved = false;
                                         }));
    }

    void create(From from) {
        if (files.create() && from == From::Menu) menus["Drawing_Menu"].setVisible(true);
    }

    void open(From from) {
        const auto file = from == From::Menu ? files.chooseAndConvert() : files.choose();
        if (!file || !files.OpenSphereFile(*file)) return;
        if (from == From::Menu) menus["Drawing_Menu"].setVisible(true);
        runs.HidePartMenus();
        if (files.restoreProgress()) runs.ShowPartMenus();
    }

    void leave() {
        const auto asked = [](std::string_view question) {
            return ask(question, Choices::YesNoCancel, {"警告", Icon::Question});
        };
        if (!project.DataSaved) {
            const Answer answer = asked("文件还没有保存,是否存盘?");
            if (answer == Answer::Cancel || (answer == Answer::Yes && !files.save())) return;
            if (answer == Answer::No) files.giveUpChanges();
        }
        if (runs.RunCount > 0 && files.keepsProgress()) {
            const Answer answer = asked("是否保存当前进度?");
            if (answer == Answer::Cancel) return;
            if (answer == Answer::Yes && !files.saveProgress()) return;
        }
        dialogs.closeAll();
        beside.closeAll();
        close();
    }

    void edit(Subject subject) {
        if (subject == Subject::ConnectionParts && project.records.text(at::hasConnectionParts) != "1")
            return tell("没有连接件!", {"警告!", Icon::Warning});
        dialogs.showInCorner(subject);
    }

    /// Without a material the breaker is switched off, and its last material stays on record.
    void setVortexBreaker(const char* material) {
        ProjRec record = project.records.read(at::connectionParts);
        record.set(at::hasVortexBreaker.field, material ? "1" : "0");
        if (material) record.set(at::vortexMaterial.field, material);
        project.store({{at::connectionParts, record}});
        showVortexBreaker();
    }

    void showVortexBreaker() {
        menus["VortexItem(0)"].setChecked(project.VortexBreakerOn());
        menus["VortexItem(1)"].setVisible(project.VortexBreakerOn());
    }

    /// From the toolbar the designer may draw in spite of blank fields.
    void assemble(From from) {
        beside.show("CheckForm", [this] {
            return std::make_unique<CheckForm>(project.records, dialogs, [this] { runs.drawAssembly(); });
        });
        auto& check = static_cast<CheckForm&>(*beside.find("CheckForm"));
        if (check.checkAll() || from == From::Toolbar) check.allowDrawing();
        ++runs.RunCount;
    }

    const Installation& installation;
    const Generators generators{installation, "ZUVUZ"};
    Project project;
    RunFiles runFiles{installation.WorkDir};
    ProjectFiles files{project, installation, generators, runFiles};
    std::vector<Path> recentFiles;

    MenuBar menus{this};
    RunMenu runs{menus, installation, generators, project, runFiles};
    Panel toolbar{this, "Picture1"}, hintPanel{this, "SSPanel1"};
    ToolButton newButton{this, "FileButton(0)", "新建"}, openButton{this, "FileButton(1)", "打开"},
        saveButton{this, "FileButton(2)", "存盘"}, exitButton{this, "CloseFileButton", "退出"};
    ToggleButton runButton{this, "RunButton", "运行"};
    HintPanel hint{this, "Label1", 1};
    DocumentArea area{this, "Documents"};
    OpenDialogs dialogs{area, installation, project, runFiles.fastenerList};
    /// The windows that stand beside the main window and not in it.
    ModelessWindows beside;
};

/// Where the working directory is missing, the current directory of its drive serves.
void enterWorkDir(Installation& installation) {
    if (!directoryExists(installation.WorkDir)) {
        const Path current = currentDirectory();
        const bool isOnDrive = Path{left(current.text(), 3)} == installation.TempDrive;
        installation.WorkDir = isOnDrive ? current / "" : installation.TempDrive;
    }
    setCurrentDirectory(installation.WorkDir);
}

} // namespace

void runSphere(Installation installation) {
    setProgramTitle("球罐");
    enterWorkDir(installation);
    MainWindow{installation}.showAndWait();
}

} // namespace korvex::sphere
