#include "platform/drives.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "soundness/contents.h"
#include "soundness/program_test.h"
#include "support/failing_calls.h"
#include "support/stalled_save.h"
#include "support/walk.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace korvex::soundness {
namespace {

TEST_P(EveryProgramWithFiles, AFailedSaveLeavesTheOldFileAndSaysWhy) {
    using std::filesystem::perms;
    sample();
    launch();
    ASSERT_EQ(save(), Texts{});
    const std::string saved = readBytes(project), older(saved.size(), 'x');
    writeBytes(project, older);
    const Texts files = listFiles(installation.WorkDir);

    // One message, which names the project file once by its drive path and gives the cause in Chinese.
    const auto expectSaid = [&](const Texts& said, const std::string& cause) {
        ASSERT_EQ(said.size(), 1U);
        if (!program.saveFailure.empty()) {
            EXPECT_EQ(said[0], program.saveFailure);
            return;
        }
        std::string rest = upper(said[0]);
        const std::size_t named = rest.find(upper(project.text()));
        ASSERT_NE(named, std::string::npos) << said[0];
        rest.erase(named, project.text().size());
        EXPECT_FALSE(contains(rest, upper(project.name()))) << said[0];
        EXPECT_EQ(std::ranges::count_if(rest, [](unsigned char c) { return std::isalpha(c); }), 0) << said[0];
        EXPECT_TRUE(contains(rest, cause)) << said[0];
    };
    for (const std::size_t room : {std::size_t{0}, saved.size() / 2, saved.size() - 1}) {
        SCOPED_TRACE(room);
        withFileSizeLimit(room, [&] { expectSaid(save(), "文件超过系统允许的大小"); });
        EXPECT_TRUE(readBytes(project) == older);
        EXPECT_EQ(listFiles(installation.WorkDir), files);
    }
    // Every byte is taken, and the disk fails only as the file is put on it or closed.
    for (const EndOfWrite call : {EndOfWrite::Sync, EndOfWrite::Close})
        for (const auto& [error, cause] : std::vector<std::pair<int, std::string>>{
                 {EIO, "磁盘读写错误"}, {ENOSPC, "磁盘已满"}, {EDQUOT, "磁盘已满"}}) {
            SCOPED_TRACE(testing::Message() << (call == EndOfWrite::Sync ? "sync " : "close ") << error);
            withFailingEnd(call, error, project, [&] { expectSaid(save(), cause); });
            EXPECT_TRUE(readBytes(project) == older);
            EXPECT_EQ(listFiles(installation.WorkDir), files);
        }
    withPermissions(project, perms::owner_read, [&] { expectSaid(save(), "文件只读"); });
    withPermissions(installation.WorkDir, perms::owner_read | perms::owner_exec,
                    [&] { expectSaid(save(), "没有写入权限"); });
    EXPECT_TRUE(readBytes(project) == older);
    EXPECT_EQ(listFiles(installation.WorkDir), files);

    EXPECT_EQ(save(), Texts{});
    EXPECT_TRUE(readBytes(project) != older);
}

/// An editor whose OK writes the working copy, and a text that the designer types into it.
struct TypedEntry {
    const char *item, *window, *box, *text, *ok;
};

std::vector<TypedEntry> typedEntriesOf(const std::string& program) {
    const TypedEntry towerTitle{"TuQian", "GTuQian_Form", "Text1", "试验塔", "Command1"},
        vesselTitle{"TuQian", "gtuqian_form", "Text1", "试验罐", "Command1"};
    const std::map<std::string, std::vector<TypedEntry>> entries{
        {"Trayla", {towerTitle}},
        {"Valvin1", {towerTitle}},
        {"Packon1", {towerTitle}},
        {"Devarude", {vesselTitle}},
        {"Erecta", {vesselTitle}},
        {"Dovi", {{"zt_1(1)", "gtuqian_form", "Text1", "试验罐", "Command1"}}},
        {"ZUVUZ", {{"DrwaSign", "gtuqian_form", "Text1", "球罐", "Command1"}}}};
    const auto found = entries.find(program);
    return found == entries.end() ? std::vector<TypedEntry>{} : found->second;
}

/// The rows whose editors write a working copy.
class EveryProgramWithWorkingCopy : public EveryProgram {};

TEST_P(EveryProgramWithWorkingCopy, AStoreThatFailsKeepsWhatWasTypedOnScreenToBeStoredAgain) {
    const std::vector<TypedEntry> entries = typedEntriesOf(program.name);
    ASSERT_FALSE(entries.empty());
    sample();
    launch();
    for (const TypedEntry& entry : entries) {
        SCOPED_TRACE(entry.item);
        main.choose(entry.item);
        window(entry.window).type(entry.box, entry.text);
        withFailingEnd(EndOfWrite::Sync, ENOSPC, installation.WorkDir, [&] {
            window(entry.window).click(entry.ok);
            EXPECT_TRUE(contains(answer().text, "：磁盘已满。"));
        });
        EXPECT_EQ(window(entry.window).text(entry.box), entry.text);
        window(entry.window).click(entry.ok);
        EXPECT_FALSE(hasMessage());
        ASSERT_EQ(save(), Texts{});

        launch();
        main.choose(entry.item);
        EXPECT_EQ(window(entry.window).text(entry.box), entry.text);
        window(entry.window).closeBox();
    }
}

TEST_P(EveryProgramWithWorkingCopy, AStoreBesideALockThatIsNoOrdinaryFileGoesAheadWithoutWaiting) {
    const std::string lock = hostPath(installation.WorkDir / "run.lock");
    sample();
    for (const TypedEntry& entry : typedEntriesOf(program.name)) {
        SCOPED_TRACE(entry.item);
        launch();
        main.choose(entry.item);
        window(entry.window).type(entry.box, entry.text);
        remove("run.lock"); // the one that names nobody
        withFifo("run.lock", [&] {
            window(entry.window).click(entry.ok);
            EXPECT_FALSE(hasMessage());
            EXPECT_FALSE(isOpen(entry.window));
            ASSERT_EQ(save(), Texts{});

            launch();
            main.choose(entry.item);
            EXPECT_EQ(window(entry.window).text(entry.box), entry.text);
            window(entry.window).closeBox();
        });
        EXPECT_TRUE(std::filesystem::is_fifo(lock));
        remove("run.lock");
    }
}

std::vector<Program> programsWithWorkingCopies() {
    std::vector<Program> rows = programsWithFiles();
    std::erase_if(rows, [](const Program& row) { return typedEntriesOf(row.name).empty(); });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, EveryProgramWithWorkingCopy, testing::ValuesIn(programsWithWorkingCopies()),
                         testing::PrintToStringParamName());

/// The item of the connection parts, whose OK writes the fastener list for the generators outside a run;
/// empty where a program has none.
std::string connectionPartsItemOf(const Program& program) {
    if (program.name == "Floatix") return "joinPm";
    return program.mainWindow == "Equipment_Form" ? "join" : "";
}

class EveryProgramWithFastenerList : public EveryProgram {};

TEST_P(EveryProgramWithFastenerList, TheConnectionPartsWriteTheirListWhateverIsAtTheLocksNameAndLeaveIt) {
    namespace fs = std::filesystem;
    const std::string lock = hostPath(installation.WorkDir / "run.lock");
    makeDirectory(Path{"C:\\proj"});
    sample();
    program.variants.front()(project); // with connection parts
    struct Case {
        const char* what;
        std::function<void()> leave;
        /// The file that keeps its bytes: at the lock's name, or at the end of the link there.
        std::string kept;
        /// The gasket's thickness typed, which the list ends with.
        const char* thickness;
    };
    const std::vector<Case> cases{
        {"a designer's file", [&] { putBytes("run.lock", std::string(777, 'd')); }, "run.lock", "2.5"},
        {"a link to a designer's memo",
         [&] {
             putBytes("C:\\proj\\memo.txt", "2026\nTrayla\n");
             fs::create_symlink(hostPath(Path{"C:\\proj\\memo.txt"}), lock);
         },
         "C:\\proj\\memo.txt", "3"},
        {"a directory", [&] { makeDirectory(installation.WorkDir / "run.lock"); }, "", "3.5"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        launch();
        remove("run.lock"); // the empty one that opening the project may have made
        row.leave();
        const std::string kept = row.kept.empty() ? "" : bytesOf(row.kept);
        const fs::file_type was = fs::symlink_status(lock).type();
        main.choose(connectionPartsItemOf(program));
        window("DPLink").type("Text(1)", row.thickness).click("SSCommand1");
        EXPECT_EQ(dismissMessages(Answer::No), Texts{});
        EXPECT_FALSE(isOpen("DPLink"));
        EXPECT_TRUE(linesOf("GPLink.txt").back().ends_with(std::string{","} + row.thickness));
        EXPECT_EQ(fs::symlink_status(lock).type(), was);
        if (!row.kept.empty()) {
            EXPECT_TRUE(bytesOf(row.kept) == kept) << row.kept;
        }
        remove("run.lock");
        remove("C:\\proj\\memo.txt");
    }
}

std::vector<Program> programsWithFastenerLists() {
    std::vector<Program> rows = programs();
    std::erase_if(rows, [](const Program& row) { return connectionPartsItemOf(row).empty(); });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, EveryProgramWithFastenerList, testing::ValuesIn(programsWithFastenerLists()),
                         testing::PrintToStringParamName());

TEST_P(EveryProgramWithFiles, ASaveRemovesTheHalfFileOfAnEndedSaveAndNotOneBeingWritten) {
    sample();
    launch();
    ASSERT_EQ(save(), Texts{});
    // The designer's own files beside the project stay.
    for (const char* mark : {".~backup", ".~1", ".~old"}) writeBytes(project + mark, "the designer's");
    const auto files = [this] {
        Texts names = listFiles(installation.WorkDir);
        std::ranges::sort(names);
        return names;
    };
    const Texts before = files();

    StalledSave killed{project};
    killed.kill();
    StalledSave running{project};
    EXPECT_EQ(save(), Texts{});
    Texts beside = before;
    beside.push_back(running.besideFile().name());
    std::ranges::sort(beside);
    EXPECT_EQ(files(), beside);

    running.kill();
    EXPECT_EQ(save(), Texts{});
    EXPECT_EQ(files(), before);

    // Another copy saves the project as this one does, and is slow to lock the file it writes.
    const std::string saved = readBytes(project);
    SlowLockingSave other{project};
    EXPECT_EQ(save(), Texts{});
    EXPECT_TRUE(fileExists(other.besideFile())); // made a moment ago, and not yet locked
    EXPECT_EQ(other.finish(), "");
    EXPECT_TRUE(readBytes(project) == saved);
    EXPECT_EQ(files(), before);
}

TEST_P(EveryProgramWithFiles, AProjectWhoseNameIsNearTheLongestThatOpensIsSaved) {
    const std::string stored = sample();
    launch();
    ASSERT_EQ(save(), Texts{}); // so that the recent list is there
    const std::string extension = project.extension();
    const Path named = installation.WorkDir / (std::string(250 - extension.size(), 'L') + extension);
    writeBytes(named, stored);
    const Texts before = listFiles(installation.WorkDir);

    // Typed as a name alone, since the whole drive path would be too long a name for the host's dialog.
    main.choose(program.openItem);
    Texts said = dismissMessages(Answer::No);
    answerFileDialog(named.name());
    std::ranges::copy(dismissMessages(Answer::No), std::back_inserter(said));
    // The exchangers and Floatix write the name into a field of their generators' input, which cannot hold it.
    if (program.format == Format::Binary) {
        ASSERT_EQ(said.size(), 1U);
        EXPECT_TRUE(contains(said[0], "太长")) << said[0];
        return;
    }
    EXPECT_TRUE(contains(upper(main.caption()), upper(named.name()))) << main.caption();
    EXPECT_EQ(save(), Texts{});
    EXPECT_TRUE(readBytes(named) == stored);
    EXPECT_EQ(listFiles(installation.WorkDir), before);
}

TEST_P(EveryProgramWithFiles, ADamagedFileIsRefusedOrOpenedAndTheOpenProjectStays) {
    const std::string sound = sample();
    std::vector<Damage> damages = garbled(program.format, sound);
    damages.insert(damages.end(),
                   {{"empty", ""}, {"one byte", "1"}, {"cut", sound.substr(0, sound.size() / 3)}});
    const Path damaged = installation.WorkDir / ("BAD" + project.extension());

    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        launch();
        save();
        const std::string caption = main.caption(), saved = readBytes(project);
        writeBytes(damaged, bytes);

        const std::string said = join(open(damaged), "\n");
        EXPECT_TRUE(readBytes(damaged) == bytes);
        if (main.caption() == caption) {
            EXPECT_TRUE(contains(upper(said), upper(damaged.name()))) << said;
        }
        EXPECT_EQ(save(), Texts{});
        EXPECT_EQ(changedValues(program.format, saved, readBytes(project)), Texts{});
    }
}

TEST_P(EveryProgram, EveryItemOpensOnAGarbledProject) {
    for (const auto& [name, bytes] : garbled(program.format, sample())) {
        SCOPED_TRACE(name);
        walk(bytes, {}, {});
    }
}

void forEachTable(const Path& directory, const std::function<void(const Path&)>& spoil) {
    for (const std::string& name : listFiles(directory))
        if (name != "PathFile.txt") spoil(directory / name); // no table: without it Dovi refuses to start
    for (const std::string& name : listDirectories(directory)) forEachTable(directory / name, spoil);
}

TEST_P(EveryProgram, EveryItemOpensWithEmptyTablesAndWithNone) {
    const std::string sound = sample();
    const auto responds = [this](const Visit& visit) {
        EXPECT_TRUE(!visit.window.empty() || !visit.messages.empty()) << visit.item;
        // What one dialog cannot read is told in one message.
        const auto namesTables = [this](const std::string& message) {
            return contains(upper(message), upper(installation.InstallDir.text()));
        };
        EXPECT_LE(std::ranges::count_if(visit.messages, namesTables), 1)
            << visit.item << ": " << join(visit.messages, "\n");
    };

    forEachTable(installation.InstallDir, [](const Path& table) { writeBytes(table, ""); });
    walk(sound, {}, responds);
    forEachTable(installation.InstallDir, removeFile);
    walk(sound, {}, responds);
}

TEST_P(EveryProgram, EveryItemFitsTheScreenWhenItsTablesHoldLongItems) {
    const std::string sound = sample();
    const std::string longer = ' ' + std::string(40, 'W') + "长长长长长长长长长长长长长长长长长长长长";
    forEachTable(installation.InstallDir, [&](const Path& table) {
        const std::string bytes = readBytes(table);
        if (contains(bytes, std::string(1, '\0'))) return; // a binary table
        Texts lines = readLines(table);
        for (std::string& line : lines) line = trim(line) + longer;
        writeLines(table, lines);
    });
    walk(sound,
         [](const Visit& visit) {
             for (const std::string& fault :
                  layoutFaultsOfEachPage(visit.window, visit.window + ".long." + visit.item))
                 EXPECT_FALSE(contains(fault, "does not fit the screen")) << visit.window << ": " << fault;
         },
         {});
}

} // namespace
} // namespace korvex::soundness
