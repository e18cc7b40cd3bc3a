#include "exchangers/floating_head/sample_project.h"
#include "exchangers/inputs/variants.h"
#include "exchangers/project/defaults.h"
#include "exchangers/project/project_file.h"
#include "keyboard.h"
#include "platform/files.h"
#include "support/office.h"

namespace korvex {
namespace {

constexpr auto plainlevCaption = "卧式固定管板不兼作法兰换热器";

/// Exchanger programs side by side on the same drives, each with a project of its own.
class ExchangerCopies : public OfficeTest {
protected:
    /// A Plainlev project of this diameter, with its tube layout beside it.
    void putPlainlev(const std::string& file, std::int16_t diameter) const {
        const Path path = installation.WorkDir / file;
        const exchangers::DataVariant& data = exchangers::plainlevData;
        exchangers::Project project = exchangers::SetNewFileDefaults(path, data.construction, data.defaults);
        project.params.NominalDiameter = diameter;
        exchangers::SaveProjectFile(path, project);
        putLines(path.withExtension(".pat").text(), {"'TUBE_PATTERN' 2"});
    }

    /// The second item of the first line of "shuru.da", as a stand-in has kept it: the diameter.
    std::string diameterSeenIn(std::string_view file) const {
        if (!awaitFile(file)) return "nothing";
        return trim(linesOf(file).at(0).substr(14, 14));
    }

    void open(VirtualScreen& screen, const std::string& program, const std::string& caption,
              const std::string& file) const {
        screen.start(program);
        EXPECT_EQ(screen.awaitWindow(), caption);
        chooseInMenus(screen, 0, 1);
        openInFileDialog(screen, "打开原有数据文件", file);
    }
    /// An item of the Run menu, from 0. That menu opens by a key, with its first item selected.
    static void chooseRun(VirtualScreen& screen, int item) { chooseInMenus(screen, 1, item - 1); }
    /// The refusal, or any other warning, is there and is put away.
    static void expectWarning(VirtualScreen& screen) {
        EXPECT_EQ(screen.awaitWindow(), "警告");
        answerBox(screen, "警告");
    }

    VirtualScreen first, second;
};

TEST_F(ExchangerCopies, EachCopysAssemblyReadsItsOwnProjectAndTheOtherWaits) {
    installStandIns("Plainlev");
    standIn("Plainlev", "Assembly", {{"jt.inf", {"41 折流板"}}},
            "echo run >> runs.seen; cp shuru.da seen$$.da; mv seen$$.da seen.da; " + untilWritten("go"));
    standIn("Plainlev", "Baffle", {}, "echo baffle >> runs.seen");
    putPlainlev("p1.05", 500);
    putPlainlev("p2.05", 800);
    open(first, "Plainlev", plainlevCaption, "p1.05");
    open(second, "Plainlev", plainlevCaption, "p2.05");

    chooseRun(first, 0); // 总图
    EXPECT_EQ(diameterSeenIn("seen.da"), "500");
    chooseRun(second, 2); // 零部件数据, while the first copy's generator runs
    expectWarning(second);
    EXPECT_EQ(bytesOf("runs.seen"), "run\n");

    putBytes("go", "");           // and the generator ends, and the second copy's runs do not wait
    ASSERT_TRUE(awaitEndOfRun()); // the first copy's
    remove("seen.da");
    chooseRun(second, 2);
    EXPECT_EQ(diameterSeenIn("seen.da"), "800");

    // The first copy's baffle would come from the second's assembly, once that has ended.
    ASSERT_TRUE(awaitEndOfRun());
    first.backToFirst();
    first.click(12, 10);
    first.awaitWindow();
    first.press("Right");
    first.awaitWindow();
    for (int i = 0; i < 3; ++i) first.press("Down"); // to 零部件, whose only item is the baffle
    first.press("Right");
    first.awaitWindow();
    first.press("Return");
    expectWarning(first);
    EXPECT_EQ(bytesOf("runs.seen"), "run\nrun\n");
}

TEST_F(ExchangerCopies, PlainlevAndFloatixTakeTurnsWithTheirFastenerLists) {
    installStandIns("Plainlev");
    installStandIns("Floatix");
    standIn("Plainlev", "Assembly", {},
            "cp GPLink.Txt before.txt; echo run >> runs.seen; " + untilWritten("go") +
                "; cp GPLink.Txt seen$$.txt; mv seen$$.txt seen.txt");
    putPlainlev("p1.05", 500);
    floating_head::writeProject(installation.WorkDir / "f1.w07", floating_head::sampleProject());
    putLines("f1.pat", {"'TUBE_PATTERN' 2"});
    open(first, "Plainlev", plainlevCaption, "p1.05");
    open(second, "Floatix", "浮头式换热器", "f1.w07");

    chooseRun(first, 2); // 零部件数据
    EXPECT_TRUE(awaitFile("runs.seen"));
    chooseRun(second, 0); // Floatix's 总图, while Plainlev's generator runs
    expectWarning(second);
    putBytes("go", "");
    ASSERT_TRUE(awaitFile("seen.txt"));
    EXPECT_EQ(bytesOf("seen.txt"), bytesOf("before.txt"));
    EXPECT_FALSE(exists("gs.in")); // nothing of Floatix's inputs
}

} // namespace
} // namespace korvex
