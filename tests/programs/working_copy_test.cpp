#include "formats/records.h"
#include "keyboard.h"
#include "platform/files.h"
#include "support/office.h"

#include <thread>

namespace korvex {
namespace {

using Fields = std::vector<std::pair<FieldAt, std::string>>;

/// Two copies of one program on the same drives, each with a project of its own.
class TwoCopies : public OfficeTest {
protected:
    void putProject(std::string_view file, int recordCount, const Fields& fields) const {
        RecordFile records{recordCount};
        for (const auto& [place, text] : fields) records.set(place, text);
        putBytes(file, records.bytes());
    }

    /// The fields of what a stand-in has kept, once it has run.
    Texts seen(std::string_view file, const std::vector<FieldAt>& fields) const {
        for (int tries = 0; tries < 300 && !exists(file); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds{100});
        if (!exists(file)) return {"nothing"};
        const RecordFile records{installation.WorkDir / file};
        Texts texts;
        for (const FieldAt at : fields) texts.push_back(records.text(at));
        return texts;
    }

    void openTower(VirtualScreen& screen, const std::string& file) const {
        screen.start("Trayla");
        EXPECT_EQ(screen.awaitWindow(), "筛板塔");
        chooseInMenus(screen, 0, 1);
        answerFileDialog(screen, "打开数据文件", file);
    }

    VirtualScreen first, second;
};

TEST_F(TwoCopies, EachTowerProgramsRunSeesItsOwnProjectAndTheOtherWaitsUntilTheFirstHasEnded) {
    installStandIns("Trayla");
    standIn("Trayla", "SecondStageProgram", {}, "echo run >> runs.seen; cp 091 seen.091; sleep 4");
    putProject("t1.091", 500, {{{7, 1}, "650"}, {{192, 1}, "T1"}});
    putProject("t2.091", 500, {{{7, 1}, "1200"}, {{192, 1}, "T2"}});

    openTower(first, "t1.091");
    openTower(second, "t2.091");
    chooseInMenus(first, 1, 0);
    EXPECT_EQ(seen("seen.091", {{7, 1}, {192, 1}}), (Texts{"650", "T1"}));

    chooseInMenus(second, 1, 0);
    EXPECT_EQ(second.awaitWindow(), "警告"); // the refusal, while the first copy's run is under way
    EXPECT_EQ(bytesOf("runs.seen"), "run\n");
    std::this_thread::sleep_for(std::chrono::milliseconds{300});
    second.press("Return");

    first.kill(); // in the middle of its run, so its lock stays behind
    EXPECT_TRUE(exists("run.lock"));
    remove("seen.091");
    chooseInMenus(second, 1, 0);
    EXPECT_EQ(seen("seen.091", {{7, 1}, {192, 1}}), (Texts{"1200", "T2"}));
}

TEST_F(TwoCopies, EachVesselProgramsRunSeesItsOwnProject) {
    installStandIns("Erecta");
    standIn("Erecta", "Assembly1", {}, "cp sb2.02 seen.02");
    standIn("Erecta", "Assembly3", {{"hh.dat", {"10"}}});
    const auto drawable = [](const char* diameter, const char* title) {
        return Fields{{{10, 1}, title}, {{10, 7}, "2"}, {{11, 1}, diameter}, {{12, 2}, "1"}, {{13, 7}, "1"}};
    };
    putProject("v1.02", 200, drawable("650", "V1"));
    putProject("v2.02", 200, drawable("1200", "V2"));
    for (auto [screen, file] : {std::pair{&first, "v1.02"}, std::pair{&second, "v2.02"}}) {
        screen->start("Erecta");
        EXPECT_EQ(screen->awaitWindow(), "立式容器");
        screen->press("ctrl+o");
        answerFileDialog(*screen, "打开数据文件", file);
    }
    first.press("ctrl+a");
    EXPECT_EQ(seen("seen.02", {{11, 1}, {10, 1}}), (Texts{"650", "V1"}));
}

} // namespace
} // namespace korvex
