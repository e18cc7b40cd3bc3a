#include "exchangers/frame/dialogs.h"

#include "forms/file_lists.h"
#include "forms/forms.h"

namespace korvex::exchangers {
namespace {

class NameDialog : public Dialog {
public:
    NameDialog(const NameRequest& request, const std::function<bool(const Path&)>& open)
        : Dialog("file_Form", request.caption) {
        layout(Column{Fields{{named("Label1", "文件名:"), name}},
                      Table{{Item{}, named("Label4", "当前路径:").onlyIf(request.labelsDirectories)},
                            {files, directories},
                            {Fields{{named("Label3", "文件类型:"), type}}, drives}},
                      Buttons{ok, cancel}});

        name.setText(request.proposed.text());
        type.setItems(request.types);
        type.select(0);
        drives.setDrive(request.directory);
        directories.setPath(request.directory);
        files.show(directories.path(), request.firstPattern);

        drives.onClick = [this] { directories.setPath(drives.root()); };
        type.onClick = directories.onChange = [this] { files.show(directories.path(), type.text()); };
        directories.onLostFocus = [this] { directories.enterHighlighted(); };
        files.onClick = [this] { name.setText(files.text()); };
        ok.onClick = files.onDoubleClick = [this, open] {
            const Path typed{name.trimmed()};
            if (!typed.empty() && open(typed.hasDrive() ? typed : directories.path() / typed.text())) accept();
        };
        cancel.onClick = [this] { close(); };
    }

private:
    TextBox name{this, "filename", 40};
    FileList files{this, "FileList"};
    DirectoryList directories{this, "DirList"};
    ComboBox type{this, "FileType"};
    DriveList drives{this, "DriveList"};
    Button ok{this, "CmOk", "确认"}, cancel{this, "Cancel", "取消"};
};

class SaveQuestion : public Dialog {
public:
    SaveQuestion(const Path& project, const std::function<void(const Path&)>& save)
        : Dialog("Hasaved", "数据存盘") {
        layout(Column{"是否要以以下文件名将当前数据存盘 ?", name, Buttons{yes, no, cancel}});
        name.setText(project.text());
        yes.onClick = [this, save] {
            if (name.trimmed().empty()) return warn("请先输入文件名");
            save(Path{name.trimmed()});
            accept();
        };
        no.onClick = [this] { accept(); };
        cancel.onClick = [this] { close(); };
    }

private:
    TextBox name{this, "Text1", 44};
    Button yes{this, "Yes", "是"}, no{this, "No", "否"}, cancel{this, "Cancel", "取消"};
};

class FaultList : public Window {
public:
    explicit FaultList(const Texts& faults) : Window("err_form", "换热器") {
        layout(Column{heading, list, Buttons{ok}});
        heading.enlarge(1.2);
        heading.centre();
        list.setColour(colours::red);
        list.setFixedPitch();
        list.setItems(faults);
        ok.onClick = [this] { close(); };
    }

private:
    Label heading{this, "Label1", "错  误  信   息"};
    ListBox list{this, "List1", 74, 14};
    Button ok{this, "SSCommand1", "确  认"};
};

class HandOff : public Window {
public:
    HandOff(std::string_view name, const std::string& tieRodNote, Handler start) : Window(name, "布管图生成") {
        const Column rules{lead,
                           named("Label3", "1. 表示布管区边界的线用\"红线\",即颜色号为1,或位于\"2\"层"),
                           named("Label4", "2: 表示布管中心的网格线位于\"1\"层"),
                           named("Label5", "3: 表示拉杆的圆,其直径与拉杆的实际直径相等"),
                           named("Label6", "4: U形管换热器,可能会有不规则布管,这些U形管的中心线须位于\"6\"层"),
                           named("Label7", "5: 修改结束后,执行 \"SHEET\" 命令")};
        layout(Column{heading, Group{"", rules, "Frame1"}, note, Buttons{ok, cancel}});
        heading.enlarge(1.4);
        heading.centre();
        lead.setColour(colours::red);
        note.setColour(colours::blue);
        note.setText(tieRodNote);
        ok.onClick = [this, start = std::move(start)] {
            start();
            close();
        };
        cancel.onClick = [this] { close(); };
    }

private:
    Label heading{this, "Label1", "提  示"};
    Label lead{this, "Label2", "用户可以在AutoCAD中修改布管图,但必须符合以下条件:"};
    Label note{this, "Label8"};
    Button ok{this, "Command1", "确认"}, cancel{this, "Command2", "取消"};
};

} // namespace

void askProjectName(const NameRequest& request, const std::function<bool(const Path&)>& open) {
    NameDialog{request, open}.run();
}

bool askToSaveAs(const Path& project, const std::function<void(const Path&)>& save) {
    return SaveQuestion{project, save}.run();
}

std::unique_ptr<Window> makeFaultList(const Texts& faults) {
    return std::make_unique<FaultList>(faults);
}

std::unique_ptr<Window> makeHandOff(std::string_view name, const std::string& tieRodNote, Handler start) {
    return std::make_unique<HandOff>(name, tieRodNote, std::move(start));
}

} // namespace korvex::exchangers
