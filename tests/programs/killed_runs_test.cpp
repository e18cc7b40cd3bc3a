#include "exchangers/inputs/variants.h"
#include "exchangers/project/defaults.h"
#include "exchangers/project/project_file.h"
#include "formats/records.h"
#include "keyboard.h"
#include "platform/files.h"
#include "support/office.h"

#include <QFile>

#include <fmt/core.h>

namespace korvex {
namespace {

constexpr auto plainlevCaption = "卧式固定管板不兼作法兰换热器";

/// Plainlev and Trayla on the same drives, while what a run of Plainlev's started outlives it.
class KilledRuns : public OfficeTest {
protected:
    /// A child that a program started and left behind: it notes its process in "child.pid", waits until the
    /// test writes "go" and then writes "late.txt", as work that goes on after its program has ended. `start`
    /// puts it in a process group of its own ("setsid") or leaves it in its parent's.
    static std::string lingeringChild(std::string_view start) {
        return fmt::format(
            "{} sh -c 'echo $$ > child.pid; {}; echo late > late.txt' </dev/null >/dev/null 2>&1 &\n"
            "while [ ! -s child.pid ]; do sleep 0.05; done",
            start, untilWritten("go"));
    }

    KilledRuns() {
        installStandIns("Plainlev");
        installStandIns("Trayla");
        standIn("Trayla", "SecondStageProgram", {}, "echo run >> tower.runs");
        RecordFile tower{500};
        tower.set({7, 1}, "650");
        tower.set({192, 1}, "T1");
        putBytes("t1.091", tower.bytes());
        // A Plainlev project with its tube layout beside it.
        const Path project = installation.WorkDir / "p1.05";
        const exchangers::DataVariant& data = exchangers::plainlevData;
        exchangers::SaveProjectFile(project,
                                    exchangers::SetNewFileDefaults(project, data.construction, data.defaults));
        putLines("p1.pat", {"'TUBE_PATTERN' 2"});
    }

    /// Chooses the file in Plainlev's Open, and waits until it is the open project unless it is to be
    /// converted first.
    void openPlainlev(const std::string& file, bool converted = false) {
        plainlev.start("Plainlev");
        EXPECT_EQ(plainlev.awaitWindow(), plainlevCaption);
        chooseInMenus(plainlev, 0, 1);
        if (converted)
            answerFileDialog(plainlev, "打开原有数据文件", file);
        else
            openInFileDialog(plainlev, "打开原有数据文件", file);
    }
    /// 运行 ▸ 布管图文件, which asks whether to change the layout or make it anew: either starts with the same
    /// generator.
    void chooseLayout() {
        chooseInMenus(plainlev, 1, 0);
        EXPECT_EQ(plainlev.awaitWindow(), plainlevCaption);
        plainlev.settle();
        plainlev.press("Return");
    }

    void openTrayla() {
        trayla.start("Trayla");
        EXPECT_EQ(trayla.awaitWindow(), "筛板塔");
        chooseInMenus(trayla, 0, 1);
        openInFileDialog(trayla, "打开数据文件", "t1.091");
    }
    /// Trayla's 总图 is refused, with a warning that is put away, and runs nothing.
    void expectTowerRefused() {
        chooseInMenus(trayla, 1, 0);
        EXPECT_EQ(trayla.awaitWindow(), "警告");
        answerBox(trayla, "警告");
        EXPECT_FALSE(exists("tower.runs"));
    }
    /// Trayla's 总图 runs, and the test waits until the run has let the lock go.
    void expectTowerRuns() {
        chooseInMenus(trayla, 1, 0);
        EXPECT_TRUE(awaitFile("tower.runs"));
        EXPECT_TRUE(awaitEndOfRun());
    }

    std::string pidIn(std::string_view file) const {
        return awaitFile(file) ? QByteArray::fromStdString(bytesOf(file)).trimmed().toStdString() : "0";
    }

    /// While the child lives, the lock is held and Trayla's run refused; once it has ended, they go ahead.
    void expectHeldUntilTheChildHasEnded() {
        const std::string child = pidIn("child.pid");
        ASSERT_TRUE(OfficeTest::lives(child));
        EXPECT_TRUE(runUnderWay());
        expectTowerRefused();
        EXPECT_FALSE(exists("late.txt"));

        putLines("go", {});
        EXPECT_TRUE(soon([&] { return !OfficeTest::lives(child); }));
        EXPECT_TRUE(exists("late.txt"));
        EXPECT_FALSE(runUnderWay());
        expectTowerRuns();
    }

    VirtualScreen plainlev, trayla;
};

TEST_F(KilledRuns, TheLockLastsUntilAGeneratorsLingeringChildHasEndedAlsoWithItsProgramKilled) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        for (const char* file : {"go", "child.pid", "generator.pid", "late.txt", "tower.runs"}) remove(file);
        // Ended, the generator fails, and so ends the run at once; else it waits until it is killed with its
        // program.
        standIn("Plainlev", "LayoutInput", killed ? Leaves{} : Leaves{{"error", {"无法布管"}}},
                "echo $$ > generator.pid\n" + lingeringChild("setsid") + "\n" +
                    (killed ? OfficeTest::untilWritten("never") : ""));
        openPlainlev("p1.05");
        openTrayla();
        chooseLayout();
        const std::string generator = pidIn("generator.pid");
        if (killed) {
            awaitFile("child.pid");
            plainlev.kill();
            EXPECT_TRUE(soon([&] { return !OfficeTest::lives(generator); })); // it dies with its program
        } else {
            EXPECT_EQ(plainlev.awaitWindow(), "错误信息"); // the generator's failure, once the run has ended
            plainlev.settle();
            plainlev.press("Return");
            EXPECT_TRUE(soon([&] { return !OfficeTest::lives(generator); }));
        }
        expectHeldUntilTheChildHasEnded();
    }

    // Nothing of the killed program's run is left in the way of any program: Plainlev runs again.
    standIn("Plainlev", "LayoutInput", {}, "echo run >> layout.runs");
    openPlainlev("p1.05");
    openTrayla();
    chooseLayout();
    EXPECT_TRUE(awaitFile("layout.runs"));
    EXPECT_EQ(bytesOf("run.lock"), ""); // the lock's own file, which stays between runs
}

TEST_F(KilledRuns, TheLockLastsUntilTheChildOfAKilledProgramsConverterHasEnded) {
    putBytes("OLD.fix", "old");
    standIn("Plainlev", "Converter", {}, "echo $$ > converter.pid\n" + lingeringChild("") + "\nwait");
    openTrayla();
    openPlainlev("OLD.fix", true);
    const std::string converter = pidIn("converter.pid");
    awaitFile("child.pid");
    plainlev.kill(); // while it converts
    EXPECT_TRUE(soon([&] { return !OfficeTest::lives(converter); }));
    expectHeldUntilTheChildHasEnded();
}

} // namespace
} // namespace korvex
