#include "parts/drawing/program.h"
#include "platform/drives.h"

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "shared/suite/pub_data.h"
#include "support/driver.h"
#include "support/showing_failure.h"

#include <fmt/core.h>

#include <filesystem>

namespace korvex::parts {
namespace {

class Partova : public WindowTest {
protected:
    Partova() { installStandIns("Partek"); }

    void handOver(int type, int ShellDN = 1000) const {
        putLines("Temp.Txt", {"99", " T ", " "});
        putLines("CLbjxx.ok", {fmt::format(" 1             {} ", type)});
        writePubData(installation.WorkDir, {.PubDN = static_cast<std::int16_t>(ShellDN)});
        remove("TZq.scr");
    }

    /// The programs that ran, with "*" for AutoCAD.
    std::string draw(int type, int ShellDN = 1000) const {
        handOver(type, ShellDN);
        EXPECT_TRUE(start(runPartova).ended());
        return replaceAll(replaceAll(join(takeRuns(), " "), ".exe", ""), "Acad", "*");
    }

    static std::string calculation(const std::string& name) {
        return fmt::format("{0}Calculation|{0}Calculation1.In|{0}Calculation1.Out|{0}Calculation1.Tdk ", name);
    }

    std::string script() const { return exists("TZq.scr") ? join(linesOf("TZq.scr"), "/") : "none"; }

    static Message stopMessage() {
        const auto running = start(showingFailure(runPartova));
        return answer();
    }
};

TEST_F(Partova, FollowsTheFixedPlans) {
    const std::string one = "Save T01", two = "Save T01/End//Save T02";
    const struct {
        int type, ShellDN;
        std::string runs, script;
    } cases[] = {
        {13, 1000, "BentSprayer *", one},
        {14, 1000, "NotchedSprayer *", one},
        {15, 1000, "StraightSprayer *", one},
        {16, 1000, calculation("MultiPipe") + "MultiPipeAssembly * MultiPipeParts *", two},
        {19, 1000, "ShowerHead *", one},
        {20, 2400, calculation("SupportGrid") + "SupportGrid *", one},
        {20, 2500, "", "none"},
        {20, 2600, calculation("LargeGrid") + "LargeGridAssembly * LargeGridParts *", two},
        {20, 4800, "", "none"},
        {21, 2000, calculation("HoldDown") + "HoldDownAssembly *", one},
        {21, 2200, calculation("HoldDown") + "HoldDownAssembly * HoldDownParts *", two},
        {46, 1000, "StraightDistributor *", one},
        {50, 1000, calculation("OnePiece") + "OnePieceAssembly * OnePieceParts *", two},
        {49, 1000, "", "none"},
        {58, 1000, "", "none"},
    };
    for (const auto& plan : cases) {
        EXPECT_EQ(draw(plan.type, plan.ShellDN), plan.runs) << plan.type;
        EXPECT_EQ(script(), plan.script) << plan.type;
    }
    for (int tee = 1; tee <= 6; ++tee) EXPECT_EQ(draw(50 + tee), fmt::format("TeeDistributor{} *", tee));
}

TEST_F(Partova, AppendsToTheScriptAndDeletesOnlyItsOwnDrawingBeforeAutoCad) {
    handOver(13);
    putLines("TZq.scr", {"earlier"});
    putLines("t01.dwg", {});
    putLines("T02.Dwg", {});
    standInAcad({}, "test -e t01.dwg || cp TZq.scr seen");
    EXPECT_TRUE(start(runPartova).ended());
    EXPECT_EQ(linesOf("seen"), (Texts{"earlier", "Save T01"}));
    EXPECT_TRUE(exists("T02.Dwg"));
}

TEST_F(Partova, ReadsTheStartUpFileInWholeLines) {
    putLines("C:\\ZqDrive", {"  C:", "C:\\Korvex\\", "C:\\Acad, R14"});
    installation = readDriveConfig();
    ASSERT_EQ(installation.AcadDir.text(), "C:\\Acad, R14\\");
    standInAcad();
    EXPECT_EQ(draw(13), "BentSprayer *");
}

TEST_F(Partova, ChoosesTheSkirtGeneratorsByWholeLines) {
    EXPECT_EQ(draw(25), "SkirtAssembly * BaseRing1 * CoverPlate1 * BoltPad *");
    EXPECT_EQ(script(), "Save T01/End//Save T02/End//Save T03/End//Save T04");

    Texts skirt(23, "1");
    skirt[3] = "Q235-A,B";
    skirt[10] = skirt[21] = " 2  ";
    putLines("CLbjxx.25", skirt);
    EXPECT_EQ(draw(25), "SkirtAssembly * BaseRing2 * CoverPlate2 * BoltPad *");

    putLines("CLbjxx.25", Texts(21, "1"));
    EXPECT_TRUE(contains(stopMessage().text, "CLbjxx.25"));
}

TEST_F(Partova, DrawsDistributorTraysWhileTheMarkerStays) {
    const std::string begin = calculation("DistributorPlate") + "Ytfpp * DistributorTray1 * ";
    EXPECT_EQ(draw(22), begin + "DistributorPlateParts *");
    EXPECT_EQ(script(), "Save T01/End//Save T02/End//Save T03");

    standInAcad(
        {},
        "case $(grep -c Save TZq.scr) in 2) touch Ytfpp.Lin;; 3) touch Ytfpp.Tp3;; 10) rm Ytfpp.Lin;; esac");
    EXPECT_TRUE(draw(22).starts_with(begin + "DistributorTray2 * DistributorTray3 * DistributorTray3"));
    EXPECT_TRUE(script().ends_with("/Save T09/End/Save T010/End/Save T011")) << script();
}

TEST_F(Partova, DrawsThePlatesThatTheFirstStageOfADoublePassTrayFinds) {
    const std::string fixed = "#Assembly1 #Assembly2 * #Supports * #Pan * #Weir * #UpperDowncomer * "
                              "#LowerDowncomer * #EdgePlate * #EdgePlate * #ChannelPlate *";
    const struct {
        int type;
        std::string side, values, plates, ending;
    } cases[] = {
        {47, "Side", "0,0,0", "", "Save T08/End//Save T09"},
        {47, "Side", "0,1,2", " #Plate2 * #CutPlate1 * #CutPlate1 *",
         "T09/End//Save T10/End//Save T11/End//Save T12"},
        {48, "Centre", "2,0,3", " #CutPlate1 * #CutPlate2 * #CutPlate2 *", "Save T12"},
        {48, "Centre", "1,1,7", " #Plate1 * #Plate2 * #CutPlate1 * #CutPlate2 * #CutPlate2 * #CutPlate1 *",
         "Save T15"},
    };
    for (const auto& tray : cases) {
        standIn("Partek", tray.side + "TrayFirstStage", {{fmt::format("Lbj{}.Qzl", tray.type), {tray.values}}});
        EXPECT_EQ(draw(tray.type),
                  replaceAll("#Tray " + calculation("#") + fixed + tray.plates, "#", tray.side));
        EXPECT_TRUE(script().ends_with(tray.ending)) << script();
    }
}

TEST_F(Partova, StopsAtTheFirstThingThatIsMissing) {
    handOver(47);
    EXPECT_TRUE(contains(stopMessage().text, "Lbj47.Qzl"));
    EXPECT_EQ(takeRuns(), Texts{"SideTray.exe"});

    handOver(16);
    remove("MultiPipeParts.exe");
    EXPECT_TRUE(contains(stopMessage().text, "MultiPipeParts.exe"));
    EXPECT_EQ(script(), "Save T01/End/");

    remove("CLbjxx.Pub");
    const Message message = stopMessage();
    EXPECT_EQ(message.text, "\n数据文件 CLbjxx.Pub 不存在！\n\n程序无法运行。");
    EXPECT_EQ(message.title, "警告");
    EXPECT_EQ(message.icon, Icon::Critical);
    putLines("CLbjxx.ok", {" 0             16 "});
    EXPECT_EQ(stopMessage().text, "\n数据还未输入，程序无法运行！");
    remove("CLbjxx.ok");
    EXPECT_EQ(stopMessage().text, "\n数据还未输入，程序无法运行！");
    remove("Temp.Txt");
    EXPECT_EQ(stopMessage().text, "\n数据文件 Temp.Txt 不存在！\n\n程序无法运行。");
    remove("C:\\ZqDrive");
    EXPECT_EQ(stopMessage().text, "\n系统文件 C:\\ZqDrive 不存在！\n\n程序无法运行。");
}

TEST_F(Partova, AProgramThatASignalEndsStopsTheRunNamingItAsAMissingOneDoesAndStartsNoAutoCadForIt) {
    handOver(13);
    remove("BentSprayer.exe");
    const Message missing = stopMessage();
    EXPECT_TRUE(contains(missing.text, "BentSprayer.exe")) << missing.text;

    const struct {
        int type;
        std::string key, program;
        /// The programs that ran, with "*" for AutoCAD; what the script then holds; the earlier drawing that
        /// is not drawn again, which stays.
        std::string runs, script, kept;
    } cases[] = {
        {13, "BentSprayerAssembly", "BentSprayer.exe", "BentSprayer", "none", "T01.Dwg"},
        {16, "MultiPipeSprayerCalculation", "MultiPipeCalculation.exe", trim(calculation("MultiPipe")), "none",
         "T01.Dwg"},
        {16, "MultiPipeSprayerParts", "MultiPipeParts.exe",
         calculation("MultiPipe") + "MultiPipeAssembly * MultiPipeParts", "Save T01/End/", "T02.Dwg"},
        {47, "SideTrayFirstStage", "SideTray.exe", "SideTray", "none", "T01.Dwg"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.key);
        installStandIns("Partek");
        standIn("Partek", row.key, {}, "kill -KILL $$");
        handOver(row.type);
        putLines("Lbj47.Qzl", {"1,1,7"}); // an earlier tray's, which the first stage has not rewritten
        putLines(row.kept, {});
        (void)takeRuns();

        const Message said = stopMessage();
        EXPECT_EQ(said.text, fmt::format("程序 {} 异常终止，运行没有完成。", row.program));
        EXPECT_EQ(said.title, missing.title);
        EXPECT_EQ(said.icon, missing.icon);
        EXPECT_EQ(replaceAll(replaceAll(join(takeRuns(), " "), ".exe", ""), "Acad", "*"), row.runs);
        EXPECT_EQ(script(), row.script);
        EXPECT_TRUE(exists(row.kept));
        EXPECT_FALSE(runUnderWay());
        EXPECT_EQ(heldOpen(), Texts{});
    }

    installStandIns("Partek");
    EXPECT_EQ(draw(13), "BentSprayer *");
}

TEST_F(Partova, RefusesATypeBeyondSixteenBitsAndDrawsNothing) {
    const auto refusal = [](std::string_view file, std::string_view type) {
        return fmt::format("文件 C:\\ZqTemp\\{} 的零部件类型号 {} 超出范围（-32768～32767）。", file, type);
    };
    // 65561 is 25, the skirt, in sixteen bits.
    for (const char* type : {"32768", "65561", "99999", "-32769"}) {
        handOver(13);
        putLines("CLbjxx.ok", {fmt::format(" 1             {} ", type)});
        EXPECT_EQ(stopMessage().text, refusal("CLbjxx.ok", type));
        handOver(13);
        putLines("Temp.Txt", {type, "T"});
        EXPECT_EQ(stopMessage().text, refusal("Temp.Txt", type));
    }
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_EQ(script(), "none");
}

TEST_F(Partova, AWorkingDirectoryThatCannotBeEnteredIsToldWithItsCause) {
    EXPECT_EQ(startUpFaultsOfTheWorkDir(runPartova),
              (Texts{"无法进入目录 C:\\ZqTemp\\：没有访问权限。",
                     "无法进入目录 C:\\ZqTemp\\：C:\\ZqTemp 是一个文件。",
                     "无法进入目录 C:\\ZqTemp\\：路径中的符号链接层数过多。"}));
}

TEST_F(Partova, WaitsForAnotherProgramsRun) {
    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());
    handOver(13);
    EXPECT_EQ(stopMessage().text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    EXPECT_EQ(takeRuns(), Texts{});
    otherRun.unlock();
    EXPECT_EQ(draw(13), "BentSprayer *");
}

TEST_F(Partova, RunsWhateverIsAtTheLocksNameAndLeavesItOrSaysWhyNoLockCanBeMade) {
    using std::filesystem::perms;
    const std::string lock = hostPath(installation.WorkDir / "run.lock");
    // A designer's file, also one that may only be read, which the lock never writes.
    for (const perms rights : {perms::owner_read | perms::owner_write, perms::owner_read}) {
        putBytes("run.lock", "2026\nPartova\n");
        std::filesystem::permissions(lock, rights);
        withPermissions(installation.WorkDir, perms::owner_all, [&] { EXPECT_EQ(draw(13), "BentSprayer *"); });
        EXPECT_EQ(bytesOf("run.lock"), "2026\nPartova\n");
        EXPECT_EQ(std::filesystem::status(lock).permissions(), rights);
        remove("run.lock");
    }

    // One that cannot be read cannot be opened to be locked.
    handOver(13);
    putBytes("run.lock", "x");
    std::filesystem::permissions(lock, perms::none);
    withPermissions(installation.WorkDir, perms::owner_all,
                    [] { EXPECT_EQ(stopMessage().text, "无法锁定文件 C:\\ZqTemp\\run.lock：没有读取权限。"); });
    EXPECT_EQ(takeRuns(), Texts{});
    std::filesystem::permissions(lock, perms::owner_all);
    EXPECT_EQ(bytesOf("run.lock"), "x");

    // None can be made.
    handOver(13);
    remove("run.lock");
    withPermissions(installation.WorkDir, perms::owner_read | perms::owner_exec,
                    [] { EXPECT_EQ(stopMessage().text, "无法锁定文件 C:\\ZqTemp\\run.lock：没有写入权限。"); });
    EXPECT_EQ(takeRuns(), Texts{});
}

TEST_F(Partova, LeavesADesignersTextOrAHardLinkAtTheNotesNameAndSaysWhy) {
    namespace fs = std::filesystem;
    makeDirectory(Path{"C:\\proj"});
    const std::string memo = hostPath(Path{"C:\\proj\\memo.txt"}),
                      note = hostPath(installation.WorkDir / "run.last");
    const struct {
        std::string bytes;
        bool linked;
    } cases[] = {{toGbk("设备清单 T-101\r\n"), false},
                 {"T-101 revised 2026-12-30", false},
                 {toGbk("塔 T-101 设计\r\n2026\r\n修改\r\n"), false},
                 {"T-101\r\n2026", true}};
    for (const auto& [bytes, linked] : cases) {
        SCOPED_TRACE(bytes);
        handOver(13);
        if (linked) {
            putBytes("C:\\proj\\memo.txt", bytes);
            fs::create_hard_link(memo, note);
        } else {
            putBytes("run.last", bytes);
        }
        EXPECT_EQ(stopMessage().text, linked ? linkInTheWay("run.last") : inTheWay("run.last"));
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_TRUE(bytesOf("run.last") == bytes);
        if (linked) {
            EXPECT_TRUE(bytesOf("C:\\proj\\memo.txt") == bytes);
        }
        remove("run.last");
    }
    EXPECT_EQ(draw(13), "BentSprayer *"); // once the name is free
}

} // namespace
} // namespace korvex::parts
