#include "shared/suite/pub_data.h"
#include "support/office.h"
#include "support/screen/screen.h"

namespace korvex {
namespace {

/// The executables themselves, on fresh drives and a real X server.
class Processes : public OfficeTest {
protected:
    VirtualScreen screen;
};

TEST_F(Processes, EveryEquipmentProgramShowsItsWindowAndEndsCleanly) {
    const std::pair<const char*, const char*> programs[] = {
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
    for (const auto& [program, caption] : programs) {
        SCOPED_TRACE(program);
        screen.start(program);
        EXPECT_EQ(screen.awaitWindow(), caption);
        screen.closeWindow();
        EXPECT_EQ(screen.awaitExit(), 0);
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
