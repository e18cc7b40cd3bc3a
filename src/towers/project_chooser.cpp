#include "towers/project_chooser.h"

#include "formats/text.h"
#include "forms/file_lists.h"
#include "forms/forms.h"

namespace korvex::towers {
namespace {

class ProjectChooser : public Dialog {
public:
    ProjectChooser(const Path& directory, const std::string& pattern,
                   const std::function<bool(const Path&)>& open)
        : Dialog("TraylaFile_Form", "输入文件名") {
        layout(Column{Row{Column{named("Label1", "文件名:"), name, files, named("Label3", "文件类型:"), type},
                          Column{named("Label4", "当前路径:"), path, directories, "驱动器:", drives}},
                      Buttons{ok, cancel}});

        type.add(pattern);
        type.select(0);
        drives.setDrive(directory);

        drives.onClick = [this] { directories.setPath(drives.root()); };
        type.onClick = [this] { files.show(directories.path(), type.text()); };
        directories.onChange = [this] {
            files.show(directories.path(), type.text());
            path.setText(directories.path().text());
        };
        directories.onLostFocus = [this] { directories.enterHighlighted(); };
        files.onClick = [this] { name.setText(files.text()); };
        ok.onClick = files.onDoubleClick = [this, open] {
            if (name.trimmed().empty()) return;
            if (open(contains(name.text(), ":") ? Path{name.trimmed()} : directories.path() / name.trimmed()))
                accept();
        };
        cancel.onClick = [this] { close(); };

        directories.setPath(directory);
    }

private:
    TextBox name{this, "FileName"}, path{this, "Text1"};
    FileList files{this, "FileList"};
    ComboBox type{this, "FileType"};
    DirectoryList directories{this, "DirList"};
    DriveList drives{this, "DriveList"};
    Button ok{this, "CmOk", "确  认"}, cancel{this, "Cancel", "取  消"};
};

} // namespace

void chooseProject(const Path& directory, const std::string& pattern,
                   const std::function<bool(const Path&)>& open) {
    ProjectChooser{directory, pattern, open}.run();
}

} // namespace korvex::towers
