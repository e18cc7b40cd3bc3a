#include "platform/file_lock.h"
#include "support/walk.h"
#include "vessels/upright/vessel_test.h"

namespace korvex::vessels {
namespace {

using namespace std::string_literals;

class VesselWorkingCopy : public VesselProgramTest {
protected:
    void SetUp() override {
        installStandIns("Erecta");
        standIn("Erecta", "Assembly3", {{"hh.dat", {"10"}}}, "cp sb2.02 assembly.seen");
        standIn("Erecta", "Coil", {}, "cp sb2.02 coil.seen");
        launchWith(erectaProfile(), {{{10, 7}, "2"}, {{11, 1}, "800"}, {{12, 2}, "1"}, {{13, 7}, "1"}});
    }

    /// Another copy of the program, with a project of its own, writes the shared working copy.
    void otherCopyWrites() const {
        RecordFile other{200};
        other.set({11, 1}, "1200");
        putBytes("sb2.02", other.bytes());
    }

    std::string diameterIn(std::string_view file) const {
        return RecordFile{installation.WorkDir / file}.text({11, 1});
    }
};

TEST_F(VesselWorkingCopy, EveryRunGivesItsGeneratorsTheOpenProjectAlone) {
    otherCopyWrites();
    change();
    main.choose("Asemble");
    EXPECT_EQ(diameterIn("assembly.seen"), "800");
    main.choose("SaveFile");
    EXPECT_TRUE(bytesOf("assembly.seen") == bytesOf("V.02"));

    otherCopyWrites();
    main.choose("UpHeatExch_Exe");
    EXPECT_TRUE(bytesOf("coil.seen") == bytesOf("V.02"));
    EXPECT_EQ(takeRuns(), (Texts{"ErectaAssembly1.exe", "ErectaAssembly2.exe", "ErectaAssembly3.exe",
                                 "Acad.exe", "ErectaCoil.exe", "Acad.exe"}));
}

TEST_F(VesselWorkingCopy, ARunDoesNotStartWhileAnotherCopyHoldsTheWorkingCopy) {
    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());
    const std::string before = bytesOf("sb2.02");
    change();
    EXPECT_TRUE(bytesOf("sb2.02") == before);

    main.choose("Asemble");
    EXPECT_EQ(answer().text, "另一个程序正在使用工作目录 C:\\ZqTemp，请稍候再试。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_FALSE(exists("GPLink.txt") || main.visible("Label2") || main.enabled("Component"));

    otherRun.unlock();
    putBytes("run.lock", "2026\nErecta\n"); // what an older program left, which is no matter
    otherCopyWrites();
    main.choose("Asemble");
    EXPECT_EQ(diameterIn("assembly.seen"), "800");
    EXPECT_TRUE(main.enabled("Component"));
}

/// A way in which a general drawing fails.
struct FailedRun {
    const char* kind;
    std::function<void()> arrange;
    /// The line in `ErrorList` where `listed`, or else what the message says.
    std::string told;
    bool listed;
    Texts runs;
};

class VesselFailureTest : public VesselProgramTest {
protected:
    void expectTold(const FailedRun& failure) const {
        if (failure.listed) {
            EXPECT_FALSE(hasMessage());
            EXPECT_EQ(main.items("ErrorList"), Texts{failure.told});
        } else {
            EXPECT_TRUE(contains(answer().text, failure.told)) << failure.told;
        }
    }

    /// What a run would write or leave in the working directory.
    Texts files() const {
        Texts bytes;
        for (const char* file : {"sb2.02", "sb8.08", "jbq2.in", "GPLink.txt", "CLbjxx.Pub", "run.last",
                                 "hh.dat", "sbfl.sj", "sbfl.in"})
            bytes.push_back(exists(file) ? bytesOf(file) : "(none)");
        return bytes;
    }

    /// Makes the key of a generator of `section` in Programs.ini name `program`, or nothing.
    void setGenerator(const std::string& section, const std::string& key, const std::string& program) const {
        const std::string from = key + "=" + section + key + ".exe";
        std::string changed = installedSettings;
        changed.replace(changed.find(from), from.size(), key + "=" + program);
        putBytes(installation.file("Programs.ini").text(), changed);
    }
    void restoreGenerators() const { putBytes(installation.file("Programs.ini").text(), installedSettings); }

    /// A note of the last run that another program left.
    void packedTowerHasRun() const { putBytes("run.last", "Packon1\r\n1\r\nC:\\ZqTemp\\T1.03\r\n"); }

    const std::string installedSettings = bytesOf(installation.file("Programs.ini").text());
};

/// Project A's general drawing succeeds, then B is opened in the same copy and its general drawing fails.
class VesselFailedRun : public VesselFailureTest {
protected:
    void SetUp() override {
        installStandIns("Erecta");
        standIn("Erecta", "Assembly3", {{"hh.dat", {"10"}}, {"sbfl.sj", {"7"}}});
        standIn("Erecta", "FeedPipe", {}, "cp CLbjxx.Pub pub.seen; cp sb2.02 copy.seen");
        launchWith(erectaProfile(), project(800));
        main.choose("Asemble").choose("InletNozl_Exe");
        EXPECT_EQ(takeRuns(), (Texts{"ErectaAssembly1.exe", "ErectaAssembly2.exe", "ErectaAssembly3.exe",
                                     "Acad.exe", "ErectaFeedPipe.exe", "Acad.exe"}));
        recordOfA = bytesOf("CLbjxx.Pub");
        openWith("B", project(1200));
    }

    /// A vessel of this diameter with its title block and a feed pipe.
    static Contents project(int diameter) {
        return {{{10, 7}, "2"}, {{11, 1}, std::to_string(diameter)}, {{12, 4}, "1"}};
    }

    std::string recordOfA;
};

TEST_F(VesselFailedRun, AFailedGeneralDrawingIsNoRunOfTheOpenProjectUntilItsOwnSucceeds) {
    const Texts firstTwo{"ErectaAssembly1.exe", "ErectaAssembly2.exe"};
    const FailedRun cases[] = {
        {"error file",
         [&] {
             standIn("Erecta", "Assembly2", {{"error", {"B 的直径错误"}}});
         },
         "B 的直径错误", true, firstTwo},
        {"not set",
         [&] { setGenerator("Erecta", "Assembly2", ""); },
         "没有设置 Assembly2",
         false,
         {"ErectaAssembly1.exe"}},
        {"not found",
         [&] { setGenerator("Erecta", "Assembly2", "Nowhere.exe"); },
         "找不到程序 Nowhere.exe",
         false,
         {"ErectaAssembly1.exe"}},
        {"killed", [&] { standIn("Erecta", "Assembly2", {}, "kill -KILL $$"); },
         "程序 ErectaAssembly2.exe 异常终止，运行没有完成。", true, firstTwo},
        {"no scale",
         [&] {
             standIn("Erecta", "Assembly3", {{"sbfl.sj", {"9"}}});
         },
         "hh.dat",
         false,
         {"ErectaAssembly1.exe", "ErectaAssembly2.exe", "ErectaAssembly3.exe"}},
    };
    for (const FailedRun& failure : cases) {
        SCOPED_TRACE(failure.kind);
        failure.arrange();
        main.choose("Asemble");
        expectTold(failure);
        EXPECT_EQ(takeRuns(), failure.runs) << "and AutoCAD is not started";
        EXPECT_TRUE(bytesOf("CLbjxx.Pub") == recordOfA);
        EXPECT_FALSE(exists("hh.dat")) << "A's scale is not B's";
        EXPECT_FALSE(main.visible("Label2"));
        EXPECT_EQ(commandsBelow(main, "Component"), Texts{"InletNozl_Exe"}) << "as after a success";

        const Texts before = files();
        main.choose("InletNozl_Exe");
        EXPECT_EQ(answer().text, "当前项目上次运行总图没有成功，请先重新运行总图。");
        EXPECT_EQ(takeRuns(), Texts{});
        EXPECT_EQ(files(), before);

        restoreGenerators();
        installStandIns("Erecta");
        standIn("Erecta", "Assembly3", {{"hh.dat", {"10"}}, {"sbfl.sj", {"7"}}});
        standIn("Erecta", "FeedPipe", {}, "cp CLbjxx.Pub pub.seen; cp sb2.02 copy.seen");
        main.choose("Asemble").choose("InletNozl_Exe");
        EXPECT_EQ(takeRuns(), (Texts{"ErectaAssembly1.exe", "ErectaAssembly2.exe", "ErectaAssembly3.exe",
                                     "Acad.exe", "ErectaFeedPipe.exe", "Acad.exe"}));
        EXPECT_EQ(bytesOf("pub.seen").substr(2, 2), "\xB0\4"s) << "B's own diameter, 1200";
        EXPECT_EQ(bytesOf("pub.seen").substr(18, 2), "\7\0"s) << "B's own size value";
        EXPECT_TRUE(bytesOf("copy.seen") == bytesOf("B.02"));

        // And A's record again, for the next case.
        openWith("V", project(800));
        main.choose("Asemble");
        takeRuns();
        openWith("B", project(1200));
    }
}

TEST_F(VesselFailedRun, AFollowOnDrawingAfterAnotherProgramsRunAsksForTheGeneralDrawingAgain) {
    main.choose("Asemble");
    takeRuns();
    putBytes("run.last", "Trayla\r\n1\r\nC:\\T.01\r\n"); // a tower's run since
    const Texts before = files();
    main.choose("InletNozl_Exe");
    EXPECT_EQ(answer().text, "工作目录中的中间文件已被另一个程序改写，请先重新运行总图。");
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_EQ(files(), before);

    main.choose("Asemble").choose("InletNozl_Exe");
    EXPECT_EQ(takeRuns().back(), "Acad.exe");
}

TEST_F(VesselFailedRun, WhatTheOpenProjectsRunLeavesOutIsMissingNotTakenFromTheLastRun) {
    standIn("Erecta", "Assembly3", {{"hh.dat", {"20"}}});
    main.choose("Asemble");
    EXPECT_EQ(takeRuns().back(), "Acad.exe");
    EXPECT_FALSE(exists("sbfl.sj"));
    const std::string record = bytesOf("CLbjxx.Pub");
    EXPECT_EQ(record.substr(18, 2), "\0\0"s) << "no size value, not A's 7";
    EXPECT_EQ(record.substr(22, 4), "\xCD\xCC\x4C\x3D"s) << "the scale 1/20";
}

TEST_F(VesselFailedRun, TheDrawingsOfARunFollowItsProjectToANewName) {
    main.choose("Asemble");
    takeRuns();
    main.choose("SaveFileAs");
    answerFileDialog("V");
    answer(Answer::Yes); // to replacing A's file, which now holds B
    main.choose("InletNozl_Exe");
    EXPECT_EQ(takeRuns(), (Texts{"ErectaFeedPipe.exe", "Acad.exe"}));
    EXPECT_EQ(bytesOf("pub.seen").substr(2, 2), "\xB0\4"s) << "B's diameter, 1200";
}

/// A program, with a project of its that offers a drawing after its general drawing.
struct OwnProgram {
    std::string name;
    Profile (*profile)();
    std::vector<std::pair<FieldAt, std::string>> contents;
    std::string workingCopy, item, key;
};

void PrintTo(const OwnProgram& program, std::ostream* out) {
    *out << program.name;
}

/// The only project's general drawing succeeds in this copy, and is then made again.
class VesselOwnRerun : public VesselFailureTest, public testing::WithParamInterface<OwnProgram> {
protected:
    void SetUp() override {
        installGenerators();
        launchWith(GetParam().profile(), GetParam().contents);
        main.choose("Asemble");
        ASSERT_EQ(takeRuns().back(), "Acad.exe");
        record = bytesOf("CLbjxx.Pub");
        offered = commandsBelow(main, "Component");
        ASSERT_GE(indexOf(offered, GetParam().item), 0);
    }

    void installGenerators() const {
        const std::string& program = GetParam().name;
        installStandIns(program);
        standIn(program, "Assembly3", {{"hh.dat", {"10"}}});
        standIn(program, GetParam().key, {},
                "cp CLbjxx.Pub pub.seen; cp " + GetParam().workingCopy + " copy.seen");
    }

    std::string generator(std::string_view key) const { return GetParam().name + std::string{key} + ".exe"; }

    std::string record;
    Texts offered;
};

TEST_P(VesselOwnRerun,
       ItsDrawingsGoOnFromItsOwnFilesAfterAFailedRerunUnlessAProgramWasCutShortOrAnotherHasRun) {
    const std::string& program = GetParam().name;
    const Texts firstTwo{generator("Assembly1"), generator("Assembly2")},
        all{generator("Assembly1"), generator("Assembly2"), generator("Assembly3")};
    const std::string failed = "当前项目上次运行总图没有成功，请先重新运行总图。";
    // The failure, and what a click on the drawing then says: nothing where it goes on.
    const std::pair<FailedRun, std::string> reruns[] = {
        {{"error file",
          [&] {
              standIn(program, "Assembly2", {{"error", {"V 的高度错误"}}});
          },
          "V 的高度错误", true, firstTwo},
         ""},
        {{"not set",
          [&] { setGenerator(program, "Assembly2", ""); },
          "没有设置 Assembly2",
          false,
          {generator("Assembly1")}},
         ""},
        {{"not found",
          [&] { setGenerator(program, "Assembly1", "Nowhere.exe"); },
          "找不到程序 Nowhere.exe",
          false,
          {}},
         ""},
        {{"no scale", [&] { standIn(program, "Assembly3"); }, "hh.dat", false, all}, ""},
        {{"a scale of 0",
          [&] {
              standIn(program, "Assembly3", {{"hh.dat", {"0"}}});
          },
          "hh.dat", false, all},
         ""},
        {{"killed", [&] { standIn(program, "Assembly2", {}, "kill -KILL $$"); },
          "程序 " + generator("Assembly2") + " 异常终止，运行没有完成。", true, firstTwo},
         failed},
        {{"error file after another program's run",
          [&] {
              packedTowerHasRun();
              standIn(program, "Assembly2", {{"error", {"V 的高度错误"}}});
          },
          "V 的高度错误", true, firstTwo},
         failed}, // what is there is not all V's, and the rerun has failed
    };
    for (const auto& [failure, refusal] : reruns) {
        SCOPED_TRACE(failure.kind);
        failure.arrange();
        const std::string before = bytesOf("CLbjxx.Pub");
        main.choose("Asemble");
        expectTold(failure);
        EXPECT_EQ(takeRuns(), failure.runs) << "and AutoCAD is not started";
        EXPECT_TRUE(bytesOf("CLbjxx.Pub") == before);
        EXPECT_EQ(commandsBelow(main, "Component"), offered);

        const Texts left = files();
        main.choose(GetParam().item);
        if (refusal.empty()) {
            EXPECT_FALSE(hasMessage());
            EXPECT_EQ(takeRuns(), (Texts{generator(GetParam().key), "Acad.exe"}));
            EXPECT_TRUE(bytesOf("pub.seen") == record) << "the project's own record";
            EXPECT_TRUE(bytesOf("copy.seen") == bytesOf("V" + profile.extension));
        } else {
            ASSERT_TRUE(hasMessage()) << "it is refused";
            EXPECT_EQ(answer().text, refusal);
            EXPECT_EQ(takeRuns(), Texts{});
            EXPECT_EQ(files(), left);
        }

        restoreGenerators();
        installGenerators();
        main.choose("Asemble");
        EXPECT_EQ(takeRuns().back(), "Acad.exe");
        EXPECT_TRUE(bytesOf("CLbjxx.Pub") == record);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, VesselOwnRerun,
                         testing::Values(OwnProgram{"Erecta",
                                                    erectaProfile,
                                                    {{{10, 7}, "2"}, {{11, 1}, "800"}, {{12, 4}, "1"}},
                                                    "sb2.02",
                                                    "InletNozl_Exe",
                                                    "FeedPipe"},
                                         OwnProgram{"Devarude",
                                                    devarudeProfile,
                                                    {{{11, 7}, "2"},
                                                     {{12, 1}, "1000"},
                                                     {{12, 13}, "1"},
                                                     {{31, 2}, "1"},
                                                     {{31, 3}, "1"},
                                                     {{34, 2}, "2"},
                                                     {{34, 3}, "1"}},
                                                    "sb8.08",
                                                    "SteamInlet_Exe",
                                                    "SteamInlet"}),
                         [](const testing::TestParamInfo<OwnProgram>& info) { return info.param.name; });

using VesselRecord = VesselFailureTest;

TEST_F(VesselRecord, WhatAnotherProgramWroteIntoTheComponentRecordStaysUntilTheVesselsGeneralDrawingSucceeds) {
    using namespace std::string_literals;
    // Packon1's record of a tower of DN 2600, which Partova reads for the tower's next single component.
    const std::string tower = "\2\0\x28\x0A"s + std::string(146, '\0');
    const Contents stirred{{{11, 7}, "2"}, {{12, 1}, "1000"}, {{12, 12}, "1"}},
        vertical{{{10, 7}, "2"}, {{11, 1}, "1000"}};
    struct AfterTheTower {
        const char* kind;
        Profile (*profile)();
        Contents contents;
        std::string item;
        std::function<void()> arrange;
        Texts runs;
    };
    const AfterTheTower rows[] = {
        {"the stirrer's drawing, which needs no general drawing", devarudeProfile, stirred, "Devarude_Exe",
         [] {},
         Texts{"DevarudeStirrer1.exe", "DevarudeStirrer2.exe", "DevarudeStirrer3.exe", "DevarudeStirrer4.exe",
               "DevarudeStirrer5.exe", "Acad.exe"}},
        {"a failed general drawing of the agitated vessel", devarudeProfile, stirred, "Asemble",
         [&] {
             standIn("Devarude", "Assembly2", {{"error", {"错误"}}});
         },
         Texts{"DevarudeAssembly1.exe", "DevarudeAssembly2.exe"}},
        {"a failed general drawing of the vertical vessel", erectaProfile, vertical, "Asemble",
         [&] {
             standIn("Erecta", "Assembly1", {{"error", {"错误"}}});
         },
         Texts{"ErectaAssembly1.exe"}},
        {"a general drawing that leaves no scale", erectaProfile, vertical, "Asemble",
         [&] { standIn("Erecta", "Assembly3"); },
         Texts{"ErectaAssembly1.exe", "ErectaAssembly2.exe", "ErectaAssembly3.exe"}},
    };
    for (const AfterTheTower& row : rows) {
        SCOPED_TRACE(row.kind);
        const std::string program = row.profile().program;
        installStandIns(program);
        standIn(program, "Assembly3", {{"hh.dat", {"10"}}});
        launchWith(row.profile(), row.contents);
        main.choose("Asemble");
        takeRuns();
        ASSERT_EQ(bytesOf("CLbjxx.Pub").substr(2, 2), "\xE8\3"s) << "the vessel's DN 1000";

        putBytes("CLbjxx.Pub", tower);
        packedTowerHasRun();
        row.arrange();
        main.choose(row.item);
        if (hasMessage()) answer();
        EXPECT_EQ(takeRuns(), row.runs);
        EXPECT_TRUE(bytesOf("CLbjxx.Pub") == tower);

        installStandIns(program);
        standIn(program, "Assembly3", {{"hh.dat", {"10"}}});
        main.choose("Asemble");
        EXPECT_EQ(takeRuns().back(), "Acad.exe");
        EXPECT_EQ(bytesOf("CLbjxx.Pub").substr(2, 2), "\xE8\3"s) << "the vessel's own once it has succeeded";
    }
}

TEST_F(VesselRecord, OnlyTheGeneralDrawingWritesTheFastenerListAndEveryOtherRunLeavesItAndTheRecordAsTheyAre) {
    using namespace std::string_literals;
    // A tower's record of DN 2600 and its fastener list, as its connection-parts choice writes them outside a
    // run.
    const std::string tower = "\2\0\x28\x0A"s + std::string(146, '\0');
    struct Program {
        const char* kind;
        Profile (*profile)();
        Contents contents;
        /// Every command under 零部件 that the project offers, each after the one that offers it.
        Texts items;
        /// The one that draws from the open project alone.
        std::string alone;
    };
    const Program programs[] = {
        {"the vertical vessel",
         erectaProfile,
         {{{10, 7}, "2"}, {{11, 1}, "1000"}, {{12, 2}, "1"}, {{12, 4}, "1"}, {{13, 7}, "1"}, {{15, 1}, "1"}},
         {"UpHeatExch_Exe", "U_Bolt_Exe", "SupportBar1_Exe", "SupportBar2_Exe", "SupportBar3_Exe",
          "InletNozl_Exe", "PreDisNozl_Exe", "Vortex_Exe"},
         ""},
        {"a jacketed agitated vessel under a flat cover",
         devarudeProfile,
         {{{11, 7}, "2"},
          {{12, 1}, "1000"},
          {{12, 5}, "2"},
          {{12, 12}, "1"},
          {{12, 13}, "1"},
          {{34, 2}, "2"},
          {{34, 3}, "1"}},
         {"Devarude_Exe", "Cgzj_Exe", "TuYuan_exe", "SteamInlet_Exe", "GasOutlet_Exe"},
         "Devarude_Exe"},
        {"an agitated vessel under a domed head",
         devarudeProfile,
         {{{11, 7}, "2"}, {{12, 1}, "1000"}, {{31, 2}, "1"}, {{31, 3}, "1"}},
         {"InletNozl_Exe", "PreDisNozl_Exe"},
         ""},
    };
    struct Before {
        const char* kind;
        std::function<void()> arrange;
        /// Only the drawing that stands alone runs after it.
        bool otherRan;
    };
    const Before befores[] = {
        {"another program's files",
         [&] {
             putLines("GPLink.txt", {"1", "'tower'"});
             putBytes("CLbjxx.Pub", tower);
         },
         false},
        {"none at all",
         [&] {
             remove("GPLink.txt");
             remove("CLbjxx.Pub");
         },
         false},
        {"another program's run",
         [&] {
             putLines("GPLink.txt", {"1", "'tower'"});
             putBytes("CLbjxx.Pub", tower);
             packedTowerHasRun();
         },
         true},
    };
    const auto bytesIfAny = [this](std::string_view file) { return exists(file) ? bytesOf(file) : "(none)"s; };
    for (const Program& program : programs) {
        SCOPED_TRACE(program.kind);
        const std::string name = program.profile().program;
        installStandIns(name);
        standIn(name, "Assembly3", {{"hh.dat", {"10"}}});
        launchWith(program.profile(), program.contents);
        main.choose("Asemble");
        ASSERT_EQ(takeRuns().back(), "Acad.exe");
        const std::string own = bytesOf("GPLink.txt");
        ASSERT_NE(own, "1\r\n'tower'\r\n");

        for (const Before& before : befores) {
            SCOPED_TRACE(before.kind);
            main.choose("Asemble");
            ASSERT_EQ(takeRuns().back(), "Acad.exe");
            before.arrange();
            const std::string list = bytesIfAny("GPLink.txt"), record = bytesIfAny("CLbjxx.Pub");
            for (const std::string& item : program.items) {
                SCOPED_TRACE(item);
                main.choose(item);
                const bool runs = !before.otherRan || item == program.alone;
                EXPECT_EQ(hasMessage(), !runs);
                if (hasMessage()) answer();
                EXPECT_EQ(takeRuns().empty(), !runs);
                EXPECT_EQ(bytesIfAny("GPLink.txt"), list);
                EXPECT_TRUE(bytesIfAny("CLbjxx.Pub") == record);
            }

            // Before its generators, and so also where they then fail.
            before.arrange();
            standIn(name, "Assembly1", {{"error", {"错误"}}});
            main.choose("Asemble");
            EXPECT_EQ(takeRuns(), Texts{name + "Assembly1.exe"});
            EXPECT_EQ(bytesOf("GPLink.txt"), own);
            EXPECT_TRUE(bytesIfAny("CLbjxx.Pub") == record) << "which only a success writes";
            standIn(name, "Assembly1");
        }
    }
}

/// The drawings that go on from the agitated vessel's general drawing, in one kind of project.
struct StirredKind {
    const char* name;
    /// Of a project of diameter 1000 that offers them after its general drawing.
    std::vector<std::pair<FieldAt, std::string>> contents;
    /// The items, with the key of each one's generator.
    std::vector<std::pair<std::string, std::string>> drawings;
    bool stirred;
};

void PrintTo(const StirredKind& kind, std::ostream* out) {
    *out << kind.name;
}

/// Project A's general drawing succeeds and its drawings are offered; then B, of the same kind but 1200 wide,
/// is opened in the same copy.
class StirredFollowOn : public VesselFailureTest, public testing::WithParamInterface<StirredKind> {
protected:
    void SetUp() override {
        installGenerators();
        putLines("Reserved.txt", {"C:\\ZqTemp\\B.08"});
        launchWith(devarudeProfile(), project(1000));
        main.choose("Asemble");
        if (GetParam().stirred) main.choose("Cgzj_Exe"); // which offers the boss
        takeRuns();
        recordOfA = bytesOf("CLbjxx.Pub");
        openWith("B", project(1200));
        offered = commandsBelow(main, "Component");
    }

    /// Each drawing's generator notes what it was handed.
    void installGenerators() const {
        installStandIns("Devarude");
        standIn("Devarude", "Assembly3", {{"hh.dat", {"10"}}});
        for (const auto& [item, key] : GetParam().drawings)
            standIn("Devarude", key, {}, "cp CLbjxx.Pub pub.seen; cp sb8.08 copy.seen");
    }

    static Contents project(int diameter) {
        Contents contents = GetParam().contents;
        contents.push_back({{12, 1}, std::to_string(diameter)});
        return contents;
    }

    /// Each drawing is refused, saying so, with nothing run or written and the menu as it was.
    void expectRefused(const std::string& told) const {
        for (const auto& [item, key] : GetParam().drawings) {
            SCOPED_TRACE(item);
            const Texts before = files();
            main.choose(item);
            EXPECT_EQ(answer().text, told);
            EXPECT_EQ(takeRuns(), Texts{});
            EXPECT_EQ(files(), before);
            EXPECT_EQ(commandsBelow(main, "Component"), offered);
        }
    }

    /// Each drawing goes on, from B's own general drawing.
    void expectDrawn() const {
        for (const auto& [item, key] : GetParam().drawings) {
            SCOPED_TRACE(item);
            main.choose(item);
            EXPECT_FALSE(hasMessage());
            EXPECT_EQ(takeRuns(), (Texts{"Devarude" + key + ".exe", "Acad.exe"}));
            EXPECT_EQ(bytesOf("pub.seen").substr(2, 2), "\xB0\4"s) << "B's diameter, 1200";
            EXPECT_TRUE(bytesOf("copy.seen") == bytesOf("B.08"));
        }
    }

    /// Without a general drawing, from the open project alone.
    void expectStirrerDrawn() const {
        if (!GetParam().stirred) return;
        main.choose("Devarude_Exe");
        EXPECT_FALSE(hasMessage());
        EXPECT_EQ(takeRuns(), (Texts{"DevarudeStirrer1.exe", "DevarudeStirrer2.exe", "DevarudeStirrer3.exe",
                                     "DevarudeStirrer4.exe", "DevarudeStirrer5.exe", "Acad.exe"}));
    }

    std::string recordOfA;
    Texts offered;
};

TEST_P(StirredFollowOn, GoOnOnlyFromTheOpenProjectsOwnGeneralDrawingThatSucceeded) {
    expectRefused("当前项目还没有运行总图，请先运行总图。");
    expectStirrerDrawn();

    const Texts firstTwo{"DevarudeAssembly1.exe", "DevarudeAssembly2.exe"};
    const FailedRun failures[] = {
        {"error file",
         [&] {
             standIn("Devarude", "Assembly2", {{"error", {"B 的直径错误"}}});
         },
         "B 的直径错误", true, firstTwo},
        {"killed", [&] { standIn("Devarude", "Assembly2", {}, "kill -KILL $$"); },
         "程序 DevarudeAssembly2.exe 异常终止，运行没有完成。", true, firstTwo},
        {"no scale",
         [&] { standIn("Devarude", "Assembly3"); },
         "hh.dat",
         false,
         {"DevarudeAssembly1.exe", "DevarudeAssembly2.exe", "DevarudeAssembly3.exe"}},
    };
    for (const FailedRun& failure : failures) {
        SCOPED_TRACE(failure.kind);
        failure.arrange();
        main.choose("Asemble");
        expectTold(failure);
        EXPECT_EQ(takeRuns(), failure.runs) << "and AutoCAD is not started";
        EXPECT_TRUE(bytesOf("CLbjxx.Pub") == recordOfA);
        EXPECT_FALSE(exists("hh.dat")) << "A's scale is not B's";
        EXPECT_EQ(commandsBelow(main, "Component"), offered) << "as they were";
        expectRefused("当前项目上次运行总图没有成功，请先重新运行总图。");
        expectStirrerDrawn();
        installGenerators();
    }

    main.choose("Asemble");
    EXPECT_EQ(takeRuns().back(), "Acad.exe");
    EXPECT_EQ(commandsBelow(main, "Component"), offered) << "B offers what A did";
    expectDrawn();

    // A tower's run since, which the stirrer's drawing, standing alone, does not hide.
    putBytes("run.last", "Trayla\r\n1\r\nC:\\T.01\r\n");
    expectStirrerDrawn();
    expectRefused("工作目录中的中间文件已被另一个程序改写，请先重新运行总图。");
    main.choose("Asemble");
    takeRuns();
    expectDrawn();

    // Nor does converting an older file on the way back to B.
    putBytes("run.last", "Trayla\r\n1\r\nC:\\T.01\r\n");
    putBytes("C.dov", "");
    standIn("Devarude", "Converter", {}, "cp B.08 C.08");
    main.choose("OpenFile");
    answerFileDialog("C.dov");
    EXPECT_EQ(takeRuns(), Texts{"VesselConverter.exe|c:\\zqtemp\\c.dov|.08"});
    openWith("B", project(1200));
    expectRefused("工作目录中的中间文件已被另一个程序改写，请先重新运行总图。");
}

TEST_P(StirredFollowOn, AProjectThatTakesTheNameOfTheLastRunsProjectHasNotRunYet) {
    putBytes("V.dov", "");
    standIn("Devarude", "Converter", {}, "cp B.08 V.08");
    main.choose("OpenFile");
    answerFileDialog("V.dov"); // an older file of A's name
    EXPECT_EQ(takeRuns(), Texts{"VesselConverter.exe|c:\\zqtemp\\v.dov|.08"});
    expectRefused("当前项目还没有运行总图，请先运行总图。");

    main.choose("SaveFileAs");
    answerFileDialog("V");
    answer(Answer::Yes); // to replacing A's file with B
    expectRefused("当前项目还没有运行总图，请先运行总图。");

    main.choose("Asemble");
    takeRuns();
    main.choose("SaveFileAs");
    answerFileDialog("W");
    expectDrawn(); // B's run follows it to its new name

    main.choose("AppName(1)"); // B again, from the list, which has not run under that name
    expectRefused("当前项目还没有运行总图，请先运行总图。");
    main.choose("AddFile");
    answerFileDialog("W");
    answer(Answer::Yes); // to replacing the file of the last run's project
    expectRefused("当前项目还没有运行总图，请先运行总图。");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StirredFollowOn,
    testing::Values(
        StirredKind{"FlatCovered",
                    {{{11, 7}, "2"}, {{12, 5}, "2"}, {{12, 12}, "1"}},
                    {{"Cgzj_Exe", "ChannelSupport"}, {"TuYuan_exe", "FlangeBoss"}},
                    true},
        StirredKind{
            "Jacketed",
            {{{11, 7}, "2"}, {{12, 13}, "1"}, {{31, 2}, "1"}, {{31, 3}, "1"}, {{34, 2}, "2"}, {{34, 3}, "1"}},
            {{"InletNozl_Exe", "FeedPipe"},
             {"PreDisNozl_Exe", "DischargePipe"},
             {"SteamInlet_Exe", "SteamInlet"},
             {"GasOutlet_Exe", "GasOutlet"}},
            false}),
    [](const testing::TestParamInfo<StirredKind>& info) { return std::string{info.param.name}; });

using StirrerRuns = VesselProgramTest;

TEST_F(StirrerRuns, EachRunHandsItsGeneratorsTheStirrerInputAsThisCopyLastWroteIt) {
    installStandIns("Devarude");
    standIn("Devarude", "Stirrer1", {}, "cp jbq2.in stirrer.seen");
    launchWith(devarudeProfile(), {{{11, 7}, "2"}, {{12, 1}, "1000"}, {{12, 5}, "6"}, {{12, 12}, "1"}});
    const std::string opened = bytesOf("jbq2.in");
    putLines("jbq2.in", {" 1600 "}); // another copy has opened its project
    main.choose("Devarude_Exe");
    EXPECT_TRUE(bytesOf("stirrer.seen") == opened);

    main.choose("Devarude_Input");
    window("Devarude_Form")
        .fill({{"DevarudeLayer", "1"},
               {"DevarudeMat", "碳钢"},
               {"DevarudeStandard", "SB90-278"},
               {"DevarudeDiameter", "500"},
               {"DevarudeDist", "300"},
               {"ShaftDiameter", "60"},
               {"ShaftMat", "45"}})
        .click("CmOk");
    const std::string confirmed = bytesOf("jbq2.in");
    EXPECT_EQ(linesOf("jbq2.in").at(0), " 1000          250           0             6 "); // the head's own code

    putLines("jbq2.in", {" 1600 "});
    main.choose("Devarude_Exe");
    EXPECT_TRUE(bytesOf("stirrer.seen") == confirmed);

    FileLock otherRun{Path{"C:\\ZqTemp\\run.lock"}};
    ASSERT_TRUE(otherRun.tryLock());
    RecordFile other{200};
    other.set({12, 1}, "1200");
    putBytes("W.08", other.bytes());
    main.choose("OpenFile");
    answer(Answer::No); // to saving the changed project
    answerFileDialog("W");
    EXPECT_TRUE(bytesOf("jbq2.in") == confirmed); // another program runs: left alone
    otherRun.unlock();
    main.choose("Devarude_Exe");
    EXPECT_TRUE(linesOf("stirrer.seen").at(0).starts_with(" 1200 "));
}

TEST_F(StirrerRuns, TheStirrerDrawingOfAProjectOpenedAfterAnothersGeneralRunGoesOnFromTheOpenProjectsOwnFiles) {
    installStandIns("Devarude");
    standIn("Devarude", "Assembly3", {{"hh.dat", {"10"}}});
    standIn("Devarude", "Stirrer1", {}, "cp sb8.08 copy.seen; cp jbq2.in stirrer.seen");
    launchWith(devarudeProfile(), {{{11, 7}, "2"}, {{12, 1}, "1000"}, {{12, 12}, "1"}});
    main.choose("Asemble");
    takeRuns();
    const std::string record = bytesOf("CLbjxx.Pub");

    openWith("W", {{{11, 7}, "2"}, {{12, 1}, "1200"}, {{12, 12}, "1"}});
    // It runs without a general run: its generators read the working copy and the stirrer's input, which
    // each run writes from the open project.
    main.choose("Devarude_Exe");
    EXPECT_FALSE(hasMessage());
    EXPECT_EQ(takeRuns(), (Texts{"DevarudeStirrer1.exe", "DevarudeStirrer2.exe", "DevarudeStirrer3.exe",
                                 "DevarudeStirrer4.exe", "DevarudeStirrer5.exe", "Acad.exe"}));
    EXPECT_TRUE(bytesOf("copy.seen") == bytesOf("W.08"));
    EXPECT_TRUE(linesOf("stirrer.seen").at(0).starts_with(" 1200 "));
    EXPECT_TRUE(bytesOf("CLbjxx.Pub") ==
                record); // for the single-component programs, as the general run left it
}

} // namespace
} // namespace korvex::vessels
