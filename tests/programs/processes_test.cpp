#include "platform/drives.h"
#include "shared/suite/pub_data.h"
#include "support/office.h"
#include "support/screen/screen.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/inotify.h>
#include <unistd.h>

namespace korvex {
namespace {

/// The programs that have a main window, and its caption.
constexpr std::pair<const char*, const char*> equipmentPrograms[] = {
    {"Trayla", "筛板塔"},
    {"Valvin1", "浮阀塔"},
    {"Packon1", " 填料塔"},
    {"Devarude", "带搅拌容器"},
    {"Erecta", "立式容器"},
    {"Dovi", "卧式容器绘图程序"},
    {"ZUVUZ", "球罐设备"},
    {"Floatix", "浮头式换热器"},
    {"Fixlev", "卧式固定管板兼作法兰换热器"},
    {"Fixup", "立式固定管板兼作法兰换热器"},
    {"Plainlev", "卧式固定管板不兼作法兰换热器"},
    {"Plainup", "立式固定管板不兼作法兰换热器"},
    {"Bendlev", "卧式U形管换热器"},
    {"Bendup", "立式U形管换热器"},
};

/// The executables themselves, on fresh drives and a real X server.
class Processes : public OfficeTest {
protected:
    VirtualScreen screen;
};

TEST_F(Processes, EveryEquipmentProgramShowsItsWindowAndEndsCleanly) {
    for (const auto& [program, caption] : equipmentPrograms) {
        SCOPED_TRACE(program);
        screen.start(program);
        EXPECT_EQ(screen.awaitWindow(), caption);
        screen.closeWindow();
        EXPECT_EQ(screen.awaitExit(), 0);
    }
}

/// The names of the files that are opened in a folder while it lives.
class OpenedFiles {
public:
    explicit OpenedFiles(const std::string& folder) : watch_(inotify_init1(IN_NONBLOCK)) {
        inotify_add_watch(watch_, folder.c_str(), IN_OPEN);
    }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;
    ~OpenedFiles() { close(watch_); }

    Texts take() {
        Texts names;
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = read(watch_, events, sizeof events)) > 0;)
            for (const char* at = events; at < events + size;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(at);
                if (event.len) names.emplace_back(event.name);
                at += sizeof(inotify_event) + event.len;
            }
        return names;
    }

private:
    int watch_;
};

/// Sets a variable of the environment for as long as it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name_(name) {
        if (const char* before = getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting() {
        if (before_)
            setenv(name_, before_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> before_;
};

// The buttons bear pictures of their own, so that no program reads the desktop's icon theme before its
// first window: reading it took a quarter of a start.
TEST_F(Processes, NoFirstWindowReadsTheDesktopsIconTheme) {
    const std::string data = hostPath(installation.WorkDir) + "/desktop";
    const std::string theme = data + "/icons/hicolor";
    std::filesystem::create_directories(theme + "/16x16/actions");
    std::ofstream{theme + "/index.theme"} << "[Icon Theme]\nName=Hicolor\nDirectories=16x16/actions\n\n"
                                             "[16x16/actions]\nSize=16\nType=Fixed\n";
    const Setting desktop{"XDG_DATA_DIRS", data};

    OpenedFiles opened{theme};
    for (const auto& [program, caption] : equipmentPrograms) {
        screen.start(program);
        EXPECT_EQ(screen.awaitWindow(), caption);
        EXPECT_EQ(opened.take(), Texts{}) << program;
        screen.closeWindow();
        screen.awaitExit();
    }
}

TEST_F(Processes, BundlookSavesItsProjectOnLeaving) {
    screen.start("Bundlook");
    EXPECT_EQ(screen.awaitWindow(), "卧式U形管束部件视图");
    screen.closeWindow();
    screen.awaitWindow();
    screen.press("Tab");
    screen.press("space");
    EXPECT_EQ(screen.awaitExit(), 0);
    EXPECT_TRUE(exists("xupt$01.06"));
}

TEST_F(Processes, PartekShowsTheEditorOfTheComponent) {
    putLines("Temp.Txt", {"25", "T101-"});
    writePubData(installation.WorkDir, {.PubDN = 1000});
    screen.start("Partek");
    EXPECT_EQ(screen.awaitWindow(), "裙座");
    screen.closeWindow();
    EXPECT_EQ(screen.awaitExit(), 0);
    EXPECT_EQ(linesOf("CLbjxx.ok"), Texts{" 0             25 "});
}

TEST_F(Processes, PartovaDrawsTheComponent) {
    installStandIns("Partek");
    putLines("Temp.Txt", {"13", "T101-"});
    putLines("CLbjxx.ok", {" 1             13 "});
    writePubData(installation.WorkDir, {.PubDN = 1000});
    screen.start("Partova");
    EXPECT_EQ(screen.awaitExit(), 0);
    EXPECT_EQ(linesOf("TZq.scr"), Texts{"Save T101-01"});
}

} // namespace
} // namespace korvex
