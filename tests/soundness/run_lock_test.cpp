#include "platform/drives.h"
#include "platform/files.h"
#include "platform/gbk.h"
#include "platform/letters.h"
#include "platform/run_notes.h"
#include "soundness/program_test.h"
#include "support/failing_calls.h"
#include "support/walk.h"

#include <fmt/core.h>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvex::soundness {
namespace {

TEST_P(EveryProgram, ARunRefusesALockThatIsNoOrdinaryFileWithoutWaitingAndKeepsTheProject) {
    namespace fs = std::filesystem;
    const std::string lock = hostPath(installation.WorkDir / "run.lock");
    for (const char* fifo : {"run.lock", "pipe"}) {
        SCOPED_TRACE(fifo);
        const std::string saved = sample();
        launch();
        remove("run.lock"); // the one that opening the project took, which names nobody
        withFifo(fifo, [&] {
            if (fifo != std::string_view{"run.lock"}) fs::create_symlink(fifo, lock);
            chooseRun();
            EXPECT_EQ(answer().text, "无法锁定文件 C:\\ZqTemp\\run.lock：该名称不是一个普通文件。");
            EXPECT_FALSE(hasMessage());
            EXPECT_TRUE(readBytes(project) == saved);
            if (program.saveItem != program.runItem) {
                EXPECT_EQ(save(), Texts{});
            }
        });
        EXPECT_TRUE(fs::is_fifo(lock));
        EXPECT_EQ(fs::is_symlink(lock), fifo != std::string_view{"run.lock"});
        remove("run.lock");
        remove(fifo);
    }
}

/// The names in the working directory that are the lock's in some letter case.
Texts lockNamesIn(const Path& directory) {
    Texts names;
    for (const auto& entry : std::filesystem::directory_iterator{hostPath(directory)})
        if (equalIgnoringCase(entry.path().filename().string(), "run.lock"))
            names.push_back(entry.path().filename().string());
    return names;
}

TEST_P(EveryProgramWithFiles, NamesNoProjectAfterTheRunLockOrItsNoteAndKeepsEveryOtherName) {
    namespace fs = std::filesystem;
    installStandIns(program.name);
    sample();
    launch();
    ASSERT_EQ(save(), Texts{});
    const std::string caption = main.caption(), saved = readBytes(project);
    fs::create_directory_symlink(hostPath(installation.WorkDir), hostPath(Path{"C:\\ZqLink"}));
    const std::string extension = Path{program.projectFile}.extension();
    // Links whose end is the lock or the note, whether anything is there or not.
    makeDirectory(Path{"C:\\ZqProj"});
    fs::create_symlink(hostPath(installation.WorkDir / "run.lock"),
                       hostPath(Path{"C:\\ZqProj\\B" + extension}));
    fs::create_symlink("run.last", hostPath(installation.WorkDir / ("RL" + extension)));

    const std::string lock = "由本套程序留作运行锁，请另选文件名。",
                      note = "由本套程序留作运行记录，请另选文件名。";
    const std::vector<std::pair<std::string, std::string>> names{
        {"C:\\ZqTemp\\run.lock", "\n该文件名" + lock},
        {"C:\\ZqTemp\\RUN.LOCK", "\n该文件名" + lock},
        {"c:\\zqtemp\\Run.Lock", "\n该文件名" + lock},
        {"C:\\ZqLink\\run.lock", "\n该文件名" + lock},
        {"C:\\ZqTemp\\run.last", "\n该文件名" + note},
        {"C:\\ZqLink\\RUN.LAST", "\n该文件名" + note},
        {"C:\\ZqProj\\B" + extension, "\n它链接到的 C:\\ZqTemp\\run.lock\n" + lock},
        {"C:\\ZqTemp\\RL" + extension, "\n它链接到的 C:\\ZqTemp\\run.last\n" + note},
    };
    // New and Open of the programs that make the project's name of the one chosen judge that name.
    Texts items{program.saveAsItem};
    if (program.wrongSuffix.empty()) items.insert(items.end(), {program.newItem, program.openItem});

    // What lies at the names: nothing, as on a new machine; a link at either to a designer's file outside
    // the working directory, or to nothing there; and the text that an older program left in its lock.
    makeDirectory(Path{"C:\\Keep"});
    const Path designers{"C:\\Keep\\K" + extension}, nowhere{"C:\\Keep\\gone" + extension};
    putBytes(designers.text(), saved);
    struct AtName {
        std::string_view what, name;
        std::optional<Path> aim; // a link, or else a file of these bytes
        std::string_view bytes;
    };
    const std::vector<AtName> lying{
        {"nothing", "", {}, ""},
        {"a link at the lock to a designer's file", "run.lock", designers, ""},
        {"a link at the note to a designer's file", "run.last", designers, ""},
        {"a link at the lock to nothing", "run.lock", nowhere, ""},
        {"a link at the note to nothing", "run.last", nowhere, ""},
        {"a lock that an older program left", "run.lock", {}, "2026\nTrayla\n"},
    };
    const auto host = [this](std::string_view name) { return hostPath(installation.WorkDir / name); };
    const std::optional<std::string> noteBytes =
        exists("run.last") ? std::optional{bytesOf("run.last")} : std::nullopt;
    for (const AtName& at : lying) {
        SCOPED_TRACE(at.what);
        remove("run.lock");
        remove("run.last");
        if (noteBytes) putBytes("run.last", *noteBytes);
        if (at.aim) {
            remove(at.name);
            fs::create_symlink(hostPath(*at.aim), host(at.name));
        } else if (!at.name.empty()) {
            putBytes(at.name, at.bytes);
        }
        for (const auto& [name, said] : names) {
            SCOPED_TRACE(name);
            for (const std::string& item : items) {
                if (item.empty()) continue;
                SCOPED_TRACE(item);
                main.choose(item);
                dismissMessages(Answer::No); // Dovi asks whether to save even what is saved
                answerFileDialog(name);
                // Refused as it is typed, and never asked whether to replace what is there.
                EXPECT_EQ(dismissMessages(Answer::No), Texts{name + said});
                cancelFileDialog(); // it has come again
                EXPECT_EQ(dismissMessages(Answer::No), Texts{});
                EXPECT_EQ(main.caption(), caption);
            }
        }
        // A link stays the link it was, and nothing is written where it leads.
        if (at.aim) {
            EXPECT_TRUE(fs::is_symlink(host(at.name)));
            EXPECT_EQ(fs::read_symlink(host(at.name)), fs::path{hostPath(*at.aim)});
        }
        EXPECT_TRUE(readBytes(designers) == saved);
        EXPECT_FALSE(fs::exists(fs::symlink_status(hostPath(nowhere))));
        // The lock that was left, or the empty one that a write outside a run may make.
        const Texts locks = lockNamesIn(installation.WorkDir);
        EXPECT_TRUE(locks.empty() || locks == Texts{"run.lock"}) << locks.size();
        if (!at.aim && !locks.empty()) {
            EXPECT_EQ(bytesOf("run.lock"), at.name == "run.lock" ? at.bytes : "");
        }
        if (at.name != "run.last") {
            EXPECT_EQ(exists("run.last") ? std::optional{bytesOf("run.last")} : std::nullopt, noteBytes);
        }
    }

    // The project kept its name.
    EXPECT_EQ(save(), Texts{});
    EXPECT_TRUE(readBytes(project) == saved);

    // Any other name, also the lock's in another directory.
    makeDirectory(Path{"C:\\ZqOther"});
    for (const Path& other : {installation.WorkDir / "abc.lock", installation.WorkDir / "run.lockx",
                              installation.WorkDir / "run.last.ext", Path{"C:\\ZqOther\\run.lock"},
                              Path{"C:\\ZqOther\\run.last"}}) {
        SCOPED_TRACE(other.text());
        main.choose(program.saveAsItem);
        answerFileDialog(other.text());
        for (const std::string& message : dismissMessages(Answer::Yes))
            EXPECT_FALSE(contains(message, "运行锁") || contains(message, "运行记录")) << message;
        EXPECT_TRUE(fileExists(program.saveAsAddsExtension ? other + extension : other));
    }

    // The next run goes ahead on the lock that was left.
    takeRuns();
    chooseRun();
    for (const std::string& message : dismissMessages(Answer::No))
        EXPECT_FALSE(contains(upper(message), "RUN.LOCK") || contains(message, "另一个程序")) << message;
    EXPECT_FALSE(takeRuns().empty());
}

/// The programs whose New and Open make the project's name of the one chosen.
std::vector<Program> programsThatNameTheProject() {
    std::vector<Program> naming;
    for (const Program& program : programsWithFiles())
        if (!program.wrongSuffix.empty()) naming.push_back(program);
    return naming;
}

class NamingTheProject : public EveryProgram {};

TEST_P(NamingTheProject, JudgesTheNameThatTheirOwnStepsMakeOfTheChosenOne) {
    sample();
    launch();
    const std::string caption = main.caption();
    putBytes("run.lock", "2026\nTrayla\n"); // as an older program left its lock
    const std::string lock = bytesOf("run.lock");

    // Open takes only a name of its own extensions, which the lock's is not.
    main.choose(program.openItem);
    dismissMessages(Answer::No);
    answerFileDialog("C:\\ZqTemp\\run.lock");
    EXPECT_EQ(dismissMessages(Answer::No), Texts{program.wrongSuffix});
    EXPECT_EQ(main.caption(), caption);

    // New gives the name its extension, or tells that it has another.
    main.choose(program.newItem);
    dismissMessages(Answer::No);
    answerFileDialog("C:\\ZqTemp\\run.lock");
    const Texts said = dismissMessages(Answer::No);
    if (program.newAddsExtension) {
        EXPECT_EQ(said, Texts{});
        EXPECT_TRUE(contains(main.caption(),
                             "[C:\\ZQTEMP\\RUN.LOCK" + upper(Path{program.projectFile}.extension()) + "]"))
            << main.caption();
        EXPECT_EQ(save(), Texts{});
        EXPECT_TRUE(exists("RUN.LOCK" + Path{program.projectFile}.extension()));
    } else {
        EXPECT_EQ(said, Texts{program.wrongSuffix});
        EXPECT_EQ(main.caption(), caption);
    }
    // The lock is as it was left.
    EXPECT_EQ(lockNamesIn(installation.WorkDir), Texts{"run.lock"});
    EXPECT_EQ(bytesOf("run.lock"), lock);
}

INSTANTIATE_TEST_SUITE_P(, NamingTheProject, testing::ValuesIn(programsThatNameTheProject()),
                         testing::PrintToStringParamName());

/// Whether the note of the last run is this program's, as a run writes it. The programs run in this
/// process, under its name.
bool notedHere(const std::string& note) {
    const std::optional<RunNote> read =
        readNote(note, std::filesystem::read_symlink("/proc/self/exe").stem().string());
    return read && read->process == getpid();
}

TEST_P(EveryProgram, ARunGoesAheadOnWhateverIsAtTheLocksNameAndIsRefusedOnlyWhereNoLockOrNoteCanBeHad) {
    namespace fs = std::filesystem;
    using fs::perms;
    const std::string saved = sample();
    const auto host = [this](std::string_view name) { return hostPath(installation.WorkDir / name); };
    const auto ago = [&](std::string_view name, std::chrono::hours age) {
        fs::last_write_time(host(name), fs::file_time_type::clock::now() - age);
    };
    const auto dayOld = [&](std::string_view name) { ago(name, std::chrono::hours{24}); };
    makeDirectory(Path{"C:\\proj"});
    const auto linkTo = [&](const char* name, const char* file, std::string_view bytes) {
        putBytes(file, bytes);
        fs::last_write_time(hostPath(Path{file}), fs::file_time_type::clock::now() - std::chrono::hours{24});
        fs::create_symlink(hostPath(Path{file}), host(name));
    };
    // It starts as a lock of an older program would, and goes on beyond what one held.
    std::string lockLike = "1\nmeasure\n";
    while (lockLike.size() < 69632) lockLike += "1\n";
    for (int line = 0; line < 5000; ++line) lockLike += "22\n";
    const std::string olderLock = "2026\nTrayla\n";
    // Another program's note, cut by a power loss inside the project's path, the rest NULs.
    std::string cutNote = "Valvin1\r\n4194300\r\nC:\\ZqTemp\\VALVE.09\r\n";
    cutNote.replace(cutNote.find("VALVE"), std::string::npos, cutNote.size() - cutNote.find("VALVE"), '\0');
    struct Case {
        const char* what;
        /// The name in the working directory where it is left, as it is left there.
        const char* name;
        std::function<void()> leave;
        /// What the run says; nothing where it goes ahead.
        std::string said = {};
        /// The file that keeps its bytes: at the name, or at the end of the link there; none for the note
        /// that a run that goes ahead replaces.
        std::string kept = {};
        /// Whose every read fails meanwhile, as on a disk that is going bad.
        bool failingReads = false;
        /// What the working directory allows meanwhile.
        perms directory = perms::owner_all;
        /// The error with which the system fails to tell what an opening of it is, meanwhile.
        int failingStatus = 0;
    };
    std::vector<Case> cases{
        {"a designer's file", "run.lock", [&] { putBytes("run.lock", std::string(777, 'd')); }, "", "run.lock"},
        {"a project in capitals", "RUN.LOCK", [&] { putBytes("RUN.LOCK", saved); }, "", "RUN.LOCK"},
        {"a long file that starts as a lock", "run.lock", [&] { putBytes("run.lock", lockLike); }, "",
         "run.lock"},
        {"the lock an older program left", "run.lock",
         [&] { putBytes("run.lock", olderLock), dayOld("run.lock"); }, "", "run.lock"},
        {"that lock as a power loss left it", "run.lock",
         [&] { putBytes("run.lock", olderLock + std::string(8, '\0')), dayOld("run.lock"); }, "", "run.lock"},
        {"NULs, an hour old", "run.lock",
         [&] { putBytes("run.lock", std::string(20, '\0')), ago("run.lock", std::chrono::hours{1}); }, "",
         "run.lock"},
        {"an empty file a day old", "run.lock", [&] { putBytes("run.lock", ""), dayOld("run.lock"); }, "",
         "run.lock"},
        {"a file whose reads fail, of which nothing is read", "run.lock",
         [&] { putBytes("run.lock", std::string(3000, 'x')); }, "", "run.lock", true},
        {"a link to a designer's memo", "run.lock",
         [&] { linkTo("run.lock", "C:\\proj\\memo.txt", olderLock); }, "", "C:\\proj\\memo.txt"},
        {"a directory", "run.lock", [&] { makeDirectory(installation.WorkDir / "run.lock"); }},
        {"a file that cannot be read", "run.lock",
         [&] { putBytes("run.lock", "x"), fs::permissions(host("run.lock"), perms::none); },
         "无法锁定文件 C:\\ZqTemp\\run.lock：没有读取权限。", "run.lock"},
        {"nothing, where nothing can be made", "run.lock", [] {},
         "无法锁定文件 C:\\ZqTemp\\run.lock：没有写入权限。", "", false, perms::owner_read | perms::owner_exec},
        {"a project at the note's name", "run.last", [&] { putBytes("run.last", saved); }, inTheWay("run.last"),
         "run.last"},
        {"a note whose reads fail", "run.last", [&] { putBytes("run.last", std::string(3000, 'x')); },
         "无法写入文件 C:\\ZqTemp\\run.last：磁盘读写错误。", "run.last", true},
        {.what = "a lock that the server of a share has replaced",
         .name = "run.lock",
         .leave = [&] { putBytes("run.lock", ""); },
         .said = "无法锁定文件 C:\\ZqTemp\\run.lock：网络上的文件已被移走或替换。",
         .kept = "run.lock",
         .failingStatus = ESTALE},
        {.what = "another program's note on a disk that fails to tell what it is",
         .name = "run.last",
         .leave = [&] { putBytes("run.last", "Valvin1\r\n4194300\r\nC:\\ZqTemp\\VALVE.09\r\n"); },
         .said = "无法写入文件 C:\\ZqTemp\\run.last：磁盘读写错误。",
         .kept = "run.last",
         .failingStatus = EIO},
        {"another program's note as a power loss left it", "run.last",
         [&] { putBytes("run.last", cutNote), dayOld("run.last"); }},
        {"a note of NULs, an hour old", "run.last",
         [&] { putBytes("run.last", std::string(20, '\0')), ago("run.last", std::chrono::hours{1}); }},
        {"a link to another program's note", "run.last",
         [&] { linkTo("run.last", "C:\\proj\\last.txt", "Valvin1\r\n4194300\r\nC:\\ZqTemp\\VALVE.09\r\n"); },
         linkInTheWay("run.last"), "C:\\proj\\last.txt"},
        {"a hard link to a designer's memo", "run.last",
         [&] {
             putBytes("C:\\proj\\memo.txt", "T-101\r\n2026");
             fs::create_hard_link(hostPath(Path{"C:\\proj\\memo.txt"}), host("run.last"));
         },
         linkInTheWay("run.last"), "C:\\proj\\memo.txt"},
        {"a hard link to another program's note", "run.last",
         [&] {
             putBytes("C:\\proj\\last.txt", "Valvin1\r\n4194300\r\nC:\\ZqTemp\\VALVE.09\r\n");
             fs::create_hard_link(hostPath(Path{"C:\\proj\\last.txt"}), host("run.last"));
         },
         linkInTheWay("run.last"), "C:\\proj\\last.txt"},
    };
    // A designer's short texts at the note's name, as an editor saves them.
    for (const std::string& text :
         {toGbk("设备清单 T-101\r\n"), std::string{"T-101 revised 2026-12-30"}, std::string{"1200"},
          std::string{"to do\r\n12"}, toGbk("塔 T-101 设计\r\n2026\r\n修改\r\n")})
        cases.push_back({"a designer's text", "run.last", [&, text] { putBytes("run.last", text); },
                         inTheWay("run.last"), "run.last"});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        launch();
        installStandIns(program.name);
        const std::string caption = main.caption();
        // What opening the project left: a lock that stays between runs, in any letter case, and a note.
        for (const char* name : {"run.lock", "RUN.LOCK", "run.last"}) remove(name);
        row.leave();
        const std::string kept = row.kept.empty() ? "" : bytesOf(row.kept);
        const fs::file_status was = fs::symlink_status(host(row.name));
        const auto run = [&] {
            chooseRun();
            Texts said = dismissMessages(Answer::No);
            if (isOpen("BeforeSheet")) { // Floatix hands its layout over, which is put away again
                window("BeforeSheet").closeBox();
                dismissMessages(Answer::No);
            }
            return said;
        };
        const auto goesAhead = [&] {
            for (const std::string& message : run())
                EXPECT_FALSE(contains(upper(message), "RUN.L") || contains(message, "另一个程序")) << message;
            EXPECT_FALSE(takeRuns().empty());
            EXPECT_TRUE(exists("run.last") && notedHere(bytesOf("run.last")));
        };
        const auto expectKept = [&] {
            if (fs::exists(was)) {
                EXPECT_EQ(fs::symlink_status(host(row.name)).type(), was.type());
            }
            if (!row.kept.empty()) {
                EXPECT_TRUE(bytesOf(row.kept) == kept) << row.kept;
            }
        };
        withPermissions(installation.WorkDir, row.directory, [&] {
            const auto once = [&] {
                if (row.said.empty()) return goesAhead();
                EXPECT_EQ(run(), Texts{row.said});
                EXPECT_EQ(takeRuns(), Texts{});
                EXPECT_EQ(main.caption(), caption);
            };
            const Path file = installation.WorkDir / row.name;
            if (row.failingReads)
                withFailingReads(EIO, file, once);
            else if (row.failingStatus)
                EXPECT_TRUE(withFailingStatus(row.failingStatus, file, 1, once));
            else
                once();
        });
        expectKept();

        // Opening a project leaves what refused the run too, and once that has gone, the run goes ahead.
        if (!row.said.empty()) {
            if (!program.openItem.empty()) {
                for (const std::string& message : open(project))
                    EXPECT_FALSE(contains(message, "本套程序")) << message;
                expectKept();
            }
            remove(row.name);
            goesAhead();
            if (row.kept.starts_with("C:")) { // at the end of the link that was there
                EXPECT_TRUE(bytesOf(row.kept) == kept) << row.kept;
            }
        }
        for (const char* name :
             {"run.lock", "RUN.LOCK", "run.last", "C:\\proj\\memo.txt", "C:\\proj\\last.txt"})
            remove(name);
    }
}

TEST_P(EveryProgram, ARunRefusesAFifoAtTheNotesNameWithoutLettingGoTheWriterThatWaitsAtItsOtherEnd) {
    namespace fs = std::filesystem;
    sample();
    launch();
    installStandIns(program.name);
    const std::string note = hostPath(installation.WorkDir / "run.last");
    remove("run.last");
    ASSERT_EQ(mkfifo(note.c_str(), 0666), 0);
    // A writer that waits at its other end goes on only once somebody opens it.
    const std::string script = fmt::format("printf x > '{}' && : > '{}'", note, note + ".went");
    const char* words[] = {"sh", "-c", script.c_str(), nullptr};
    pid_t writer = 0;
    // With none of ours open, so that it is no program of the run that the tests wait for.
    posix_spawn_file_actions_t only{};
    posix_spawn_file_actions_init(&only);
    posix_spawn_file_actions_addclosefrom_np(&only, 3);
    ASSERT_EQ(posix_spawnp(&writer, "sh", &only, nullptr, const_cast<char**>(words), environ), 0);
    posix_spawn_file_actions_destroy(&only);
    ASSERT_TRUE(waitsAtFifo(std::to_string(writer)));

    chooseRun();
    EXPECT_EQ(dismissMessages(Answer::No),
              Texts{"无法写入文件 C:\\ZqTemp\\run.last：该名称不是一个普通文件。"});
    EXPECT_EQ(takeRuns(), Texts{});
    EXPECT_TRUE(waitsAtFifo(std::to_string(writer)));
    EXPECT_FALSE(exists("run.last.went"));
    EXPECT_TRUE(fs::is_fifo(note));

    // Let it go, if it still waits.
    const int reader = ::open(note.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_TRUE(soon([&] { return waitpid(writer, nullptr, WNOHANG) == writer; }));
    ::close(reader);
    remove("run.last");
    remove("run.last.went");
}

TEST_P(EveryProgram, ARunNotesAProjectInAFolderWhoseNameHoldsATabAndReadsItBack) {
    sample();
    launch();
    if (program.saveAsItem.empty()) return;
    installStandIns(program.name);
    const Path folder{"C:\\ZqTemp\\a\tb"};
    makeDirectory(folder);
    main.choose(program.saveAsItem);
    answerFileDialog((folder / Path{program.projectFile}.name()).text());
    dismissMessages(Answer::Yes);
    ASSERT_TRUE(fileExists(folder / Path{program.projectFile}.name()));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        chooseRun();
        for (const std::string& message : dismissMessages(Answer::No))
            EXPECT_FALSE(contains(message, "本套程序") || contains(message, "另一个程序")) << message;
        EXPECT_FALSE(takeRuns().empty());
        if (isOpen("BeforeSheet")) { // Floatix hands its layout over, which is put away again
            window("BeforeSheet").closeBox();
            dismissMessages(Answer::No);
        }
    }
}

class RunLockListed : public EveryProgram {};

TEST_P(RunLockListed, IsRefusedAtTheRecentItemAndTheLockStays) {
    putBytes("run.lock", "2026\nTrayla\n"); // as an older program left its lock
    const std::string lock = bytesOf("run.lock");
    putBytes("run.last", "Trayla\r\n1\r\n\r\n");
    for (const auto& [name, role] : {std::pair<std::string, std::string>{"C:\\ZqTemp\\run.lock", "运行锁"},
                                     {"C:\\ZQTEMP\\RUN.LOCK", "运行锁"},
                                     {"C:\\ZqTemp\\Run.Last", "运行记录"}}) {
        SCOPED_TRACE(name);
        program.writeRecentList(name);
        start();
        // The towers and the upright vessels list only their own kind of project, so never the lock.
        bool listed = true;
        try {
            listed = main.visible(program.recentItem);
        } catch (const std::runtime_error&) {
            listed = false;
        }
        if (!listed) continue;
        const std::string caption = main.caption();
        main.choose(program.recentItem);
        const Texts said = dismissMessages(Answer::No);
        ASSERT_EQ(said.size(), 1U);
        // Some lists keep their names in small letters.
        EXPECT_TRUE(equalIgnoringCase(said[0], name + "\n该文件名由本套程序留作" + role + "，请另选文件名。"))
            << said[0];
        EXPECT_EQ(main.caption(), caption);
        EXPECT_TRUE(main.enabled(program.recentItem)); // still listed
    }
    EXPECT_EQ(lockNamesIn(installation.WorkDir), Texts{"run.lock"});
    EXPECT_EQ(bytesOf("run.lock"), lock);
    EXPECT_EQ(bytesOf("run.last"), "Trayla\r\n1\r\n\r\n");
}

INSTANTIATE_TEST_SUITE_P(, RunLockListed, testing::ValuesIn(programsWithRecentItems()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace korvex::soundness
