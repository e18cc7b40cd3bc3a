#include "platform/drives.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "soundness/program_test.h"
#include "support/walk.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace korvex::soundness {
namespace {

namespace fs = std::filesystem;

/// How the refusal of `file` reads, for the action "读取" or "写入".
std::string refusal(std::string_view action, const Path& file) {
    return fmt::format("无法{}文件 {}：该名称不是一个普通文件。", action, file.text());
}

class NoOrdinaryFile : public EveryProgram {
protected:
    /// Runs `use` once with `name` a FIFO, and once a device where this test may make one. `name` is left
    /// as it was made, and is removed afterwards.
    void withEachNode(std::string_view name, const std::function<void()>& use) {
        const fs::path host = hostPath(installation.WorkDir / name);
        SCOPED_TRACE("a FIFO");
        withFifo(name, use);
        EXPECT_TRUE(fs::is_fifo(host));
        fs::remove(host);
        if (makeDevice(name)) {
            SCOPED_TRACE("a device");
            use();
            EXPECT_TRUE(fs::is_character_file(fs::symlink_status(host)));
            fs::remove(host);
        }
    }

    Texts run() const {
        chooseRun();
        return dismissMessages(Answer::No);
    }
};

/// Whether one of `said` refuses `file` as no ordinary file, for any action, however the program spells
/// its name.
bool refusedAmong(const Texts& said, const Path& file) {
    return std::ranges::any_of(said, [&](const std::string& message) {
        return std::ranges::any_of(std::array{"写入", "读取", "锁定"}, [&](std::string_view action) {
            return equalIgnoringCase(message, refusal(action, file));
        });
    });
}

TEST_P(NoOrdinaryFile, ARunStopsAtAnyFileOfItsWhoseNameHoldsNoOrdinaryFileAndWaitsOnNone) {
    installStandIns(program.name);
    sample();
    launch();

    // What a run writes in the working directory, told by its time.
    const fs::path work = hostPath(installation.WorkDir);
    const auto earlier = fs::file_time_type::clock::now() - std::chrono::hours{1};
    for (const fs::directory_entry& entry : fs::directory_iterator{work})
        if (entry.is_regular_file()) fs::last_write_time(entry.path(), earlier);
    run();
    Texts written;
    for (const fs::directory_entry& entry : fs::directory_iterator{work})
        if (entry.is_regular_file() && entry.last_write_time() > earlier &&
            !equalIgnoringCase(entry.path().filename().string(), project.name()))
            written.push_back(entry.path().filename().string());
    std::ranges::sort(written);
    ASSERT_NE(std::ranges::find(written, "run.last"), written.end())
        << fmt::format("{}", fmt::join(written, ", "));

    for (const std::string& name : written) {
        SCOPED_TRACE(name);
        launch();
        fs::remove(work / name);
        withEachNode(name, [&] { EXPECT_TRUE(refusedAmong(run(), installation.WorkDir / name)); });
    }
}

class NoOrdinaryFileWithFiles : public NoOrdinaryFile {};

TEST_P(NoOrdinaryFileWithFiles, TheFileCommandsRefuseANameThatHoldsNoOrdinaryFileAndChangeNothing) {
    sample();
    launch();
    ASSERT_EQ(save(), Texts{});
    const std::string caption = main.caption(), saved = readBytes(project);

    // Chosen in a file dialog, as the name itself or through a link.
    const Path odd = installation.WorkDir / ("Odd" + project.extension());
    const fs::path host = hostPath(odd);
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "through a link" : "by its name");
        withEachNode(linked ? "Node" : odd.name(), [&] {
            if (linked) fs::create_symlink("Node", host);
            for (const std::string& item : {program.newItem, program.openItem, program.saveAsItem}) {
                if (item.empty()) continue;
                SCOPED_TRACE(item);
                main.choose(item);
                dismissMessages(Answer::No); // Dovi asks whether to save even what is saved
                answerFileDialog(odd.text());
                // A new project's name is read where its dialog also opens what exists.
                const Texts said = dismissMessages(Answer::No);
                const bool reads = item == program.openItem ||
                                   (item == program.newItem && said == Texts{refusal("读取", odd)});
                EXPECT_EQ(said, Texts{refusal(reads ? "读取" : "写入", odd)});
                cancelFileDialog(); // it has come again
                dismissMessages(Answer::No);
                EXPECT_EQ(main.caption(), caption);
            }
            if (linked) {
                EXPECT_TRUE(fs::is_symlink(host));
                fs::remove(host);
            }
        });
    }

    // The open project's own name, since it was opened.
    const fs::path named = hostPath(project);
    fs::remove(named);
    withEachNode("Node", [&] {
        fs::create_symlink("Node", named);
        const Texts said = save();
        ASSERT_EQ(said.size(), 1U);
        if (program.saveFailure.empty())
            EXPECT_TRUE(contains(upper(said[0]), upper(refusal("写入", project)))) << said[0];
        else
            EXPECT_EQ(said[0], program.saveFailure);
        EXPECT_TRUE(fs::is_symlink(named));
        fs::remove(named);
    });
    EXPECT_EQ(save(), Texts{});
    EXPECT_TRUE(readBytes(project) == saved);
}

class NoOrdinaryFileForRecentList : public NoOrdinaryFile {};

TEST_P(NoOrdinaryFileForRecentList, IsToldWhereTheListIsWrittenAndTheListStays) {
    sample();
    launch();
    ASSERT_EQ(save(), Texts{});
    const std::string saved = readBytes(project);
    const Path list = program.recentList();
    const fs::path host = hostPath(list);
    fs::remove(host);
    withEachNode("Node", [&] {
        fs::create_symlink(hostPath(installation.WorkDir / "Node"), host);
        Texts said = start();
        for (const Texts& more : {open(project), save()}) said.insert(said.end(), more.begin(), more.end());
        // The list is there, so it is read before it is written, and either refuses it.
        const auto refuses = [&](const std::string& message) {
            return contains(upper(message), upper(refusal("写入", list))) ||
                   contains(upper(message), upper(refusal("读取", list)));
        };
        EXPECT_TRUE(std::ranges::any_of(said, refuses)) << fmt::format("{}", fmt::join(said, "\n"));
        for (const std::string& message : said)
            if (contains(upper(message), upper(list.name()))) {
                EXPECT_TRUE(refuses(message)) << message;
            }
        EXPECT_TRUE(readBytes(project) == saved);
        EXPECT_TRUE(fs::is_symlink(host));
        fs::remove(host);
    });
}

/// The rows whose recent items open a project.
class NoOrdinaryFileForRecentItem : public NoOrdinaryFile {};

TEST_P(NoOrdinaryFileForRecentItem, IsRefusedWhereItsNameHoldsNoOrdinaryFileNowAndNothingChanges) {
    sample();
    program.writeRecentList(project.text());
    start();
    const std::string caption = main.caption();
    fs::remove(hostPath(project));
    withEachNode(program.projectFile, [&] {
        main.choose(program.recentItem);
        const Texts said = dismissMessages(Answer::No);
        ASSERT_EQ(said.size(), 1U);
        EXPECT_TRUE(equalIgnoringCase(said[0], refusal("读取", project))) << said[0];
        EXPECT_EQ(main.caption(), caption);
        EXPECT_TRUE(main.enabled(program.recentItem)); // still listed
    });
}

INSTANTIATE_TEST_SUITE_P(, NoOrdinaryFile, testing::ValuesIn(programs()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, NoOrdinaryFileWithFiles, testing::ValuesIn(programsWithFiles()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, NoOrdinaryFileForRecentItem, testing::ValuesIn(programsWithRecentItems()),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, NoOrdinaryFileForRecentList, testing::ValuesIn(programsWithListFiles()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace korvex::soundness
