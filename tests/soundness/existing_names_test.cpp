#include "parts/drawing/program.h"
#include "parts/input/program.h"
#include "platform/drives.h"
#include "platform/files.h"
#include "platform/letters.h"
#include "shared/suite/pub_data.h"
#include "soundness/program_test.h"
#include "support/showing_failure.h"
#include "support/walk.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>

namespace korvex::soundness {
namespace {

std::string readRefusal(std::string_view file) {
    return fmt::format("无法读取文件 {}：该名称不是一个普通文件。", file);
}

bool saysAmong(const Texts& said, std::string_view text) {
    return std::ranges::any_of(
        said, [&](const std::string& message) { return contains(upper(message), upper(text)); });
}

/// A command that asks whether a file is there, where a FIFO, a socket or a link to a device is.
struct Case {
    std::string label;
    /// Drive paths, each of which becomes such a name in turn.
    Texts nodes;
    /// Runs the command on the program as it has been launched, and returns what was said.
    std::function<Texts()> command;
    /// Whether the command went no further than where it was refused; none where the command goes on.
    std::function<bool()> stopped;
    /// With nothing at the names: what the command does for a missing file, as it always has.
    std::function<void(const Texts& said)> missing;
};

class ExistingName : public EveryProgram {
protected:
    ExistingName() {
        installStandIns(program.name);
        sample();
    }

    Texts choose(const std::string& item) const {
        main.choose(item);
        return dismissMessages(Answer::No);
    }

    /// Opens an input item, and closes what it has opened. Returns what was said meanwhile.
    Texts enter(const std::string& item) const {
        Texts said = choose(item);
        if (const std::string opened = windowBefore(main); !opened.empty()) {
            cancel(opened);
            const Texts more = dismissMessages(Answer::Yes);
            said.insert(said.end(), more.begin(), more.end());
            if (isOpen(opened)) Shown{opened}.closeBox();
        }
        return said;
    }

    bool ran(const std::string& generator) const {
        const Texts runs = takeRuns();
        return std::ranges::any_of(runs, [&](const std::string& run) { return run.starts_with(generator); });
    }

    /// What an input dialog says of the tables that it reads where they are missing.
    std::function<void(const Texts&)> listedAsMissing(const Texts& tables) const {
        return [tables](const Texts& said) {
            if (tables.size() == 1) {
                EXPECT_EQ(said, Texts{"无法读取文件 " + tables[0] + "：文件不存在。"});
                return;
            }
            ASSERT_FALSE(said.empty());
            EXPECT_TRUE(said.front().starts_with("找不到下列数据文件：")) << said.front();
            for (const std::string& table : tables) EXPECT_TRUE(saysAmong(said, table)) << table;
        };
    }

    std::vector<Case> cases() {
        const Path& workDir = installation.WorkDir;
        const std::string projectName = project.text();
        if (program.name == "Trayla") {
            const Texts tables{"C:\\Korvex\\Tq\\JB_T4737.Dat", "C:\\Korvex\\Com\\MatName1.Txt"};
            return {{"the project at the general drawing",
                     {projectName},
                     [this] { return choose("Asemble"); },
                     [this] { return !ran("TraylaStage2"); },
                     [this, projectName](const Texts& said) {
                         EXPECT_EQ(upper(fmt::format("{}", fmt::join(said, "|"))),
                                   upper("数据文件 " + projectName + " 不存在！\n\n总图无法生成！"));
                         EXPECT_FALSE(ran("TraylaStage2"));
                     }},
                    {"the tables of the main parameters",
                     tables,
                     [this] { return enter("MainData"); },
                     {},
                     listedAsMissing(tables)}};
        }
        if (program.name == "Packon1")
            return {{"the drawing scale at the general drawing",
                     {(workDir / "HH.Dat").text()},
                     [this] {
                         remove("CLbjxx.Pub");
                         // The run removes what an earlier one left at the name, so the second stage leaves it.
                         if (exists("HH.Dat"))
                             std::filesystem::rename(hostPath(installation.WorkDir / "HH.Dat"),
                                                     hostPath(installation.WorkDir / "HH.left"));
                         standIn("Packon1", "SecondStageProgram", {}, "mv HH.left HH.Dat 2>/dev/null");
                         return choose("Asemble");
                     },
                     [this] { return !exists("CLbjxx.Pub") && !ran("Acad"); },
                     [this](const Texts& said) {
                         EXPECT_EQ(said, Texts{});
                         EXPECT_EQ(readPubData(installation.WorkDir).PubScale, 1.0F);
                     }}};
        if (program.name == "Plainlev") {
            const Texts channelTables{"C:\\Korvex\\com\\Matname5.txt"},
                nozzleTables{"C:\\Korvex\\Tube\\QQQ.Txt", "C:\\Korvex\\Tube\\gp.idx"};
            return {{"the tables of the channels",
                     channelTables,
                     [this] { return enter("cannal"); },
                     {},
                     listedAsMissing(channelTables)},
                    {"the tables of the nozzles",
                     nozzleTables,
                     [this] { return enter("nozzle"); },
                     {},
                     listedAsMissing(nozzleTables)}};
        }
        if (program.name == "Dovi")
            return {{"a project of the recent list, from the start",
                     {projectName},
                     [this] {
                         program.writeRecentList(project.text());
                         start();
                         if (!main.visible(program.recentItem)) return Texts{"not listed"};
                         const std::string caption = main.caption();
                         Texts said = choose(program.recentItem);
                         if (main.caption() != caption) said.emplace_back("opened");
                         return said;
                     },
                     [this] { return main.visible(program.recentItem); },
                     [this](const Texts&) {
                         program.writeRecentList(project.text());
                         EXPECT_EQ(start(), Texts{});
                         EXPECT_FALSE(main.visible(program.recentItem)); // dropped as it starts
                     }}};
        return {};
    }
};

TEST_P(ExistingName, IsReadAndRefusedWhereSomethingIsThereAndOnlyANameWithNothingAtItIsMissing) {
    for (const Case& row : cases()) {
        SCOPED_TRACE(row.label);
        withNodesOfEachKind(
            row.nodes,
            [&] {
                sample();
                launch();
            },
            [&] {
                const Texts said = row.command();
                EXPECT_TRUE(std::ranges::any_of(row.nodes, [&](const std::string& node) {
                    return saysAmong(said, readRefusal(node));
                })) << fmt::format("{}", fmt::join(said, "\n"));
                EXPECT_FALSE(saysAmong(said, "不存在") || saysAmong(said, "找不到"))
                    << fmt::format("{}", fmt::join(said, "\n"));
                if (row.stopped) {
                    EXPECT_TRUE(row.stopped());
                }
            });

        SCOPED_TRACE("missing");
        sample();
        launch();
        for (const std::string& node : row.nodes) remove(node);
        row.missing(row.command());
    }
}

std::vector<Program> programsWithCases() {
    std::vector<Program> rows = programs();
    std::erase_if(rows, [](const Program& row) {
        return !std::ranges::count(Texts{"Trayla", "Packon1", "Plainlev", "Dovi"}, row.name);
    });
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, ExistingName, testing::ValuesIn(programsWithCases()),
                         testing::PrintToStringParamName());

using HandOffName = WindowTest;

TEST_F(HandOffName, IsReadAndRefusedAsTheComponentProgramsStartAndOnlyANameWithNothingAtItIsMissing) {
    installStandIns("Partek");
    const struct {
        const char* program;
        void (*run)();
        std::string file;
        /// Whether the program stopped where it was refused.
        std::function<bool()> stopped;
    } rows[] = {
        {"Partek", parts::runPartek, "Temp.Txt", [&] { return !exists("CLbjxx.ok") && !exists("ViewNo.Txt"); }},
        {"Partek", parts::runPartek, "CLbjxx.Pub",
         [&] { return !exists("CLbjxx.ok") && !exists("ViewNo.Txt"); }},
        {"Partova", parts::runPartova, "Temp.Txt", [&] { return takeRuns().empty(); }},
        {"Partova", parts::runPartova, "CLbjxx.Pub", [&] { return takeRuns().empty(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.program << ", " << row.file);
        const Path file = installation.WorkDir / row.file;
        const auto handOver = [&] {
            putLines("GPLink.Txt", {});
            putLines("CLbjxx.ok", {" 1             12 "});
            if (row.file != "Temp.Txt") putLines("Temp.Txt", {"12", "T1"});
            if (row.file != "CLbjxx.Pub") writePubData(installation.WorkDir, {.PubDN = 1000});
        };
        const auto said = [&] {
            const auto running = start(showingFailure(row.run));
            const Texts messages = dismissMessages(Answer::No);
            EXPECT_TRUE(running.ended());
            return messages;
        };
        withNodesOfEachKind({file.text()}, handOver, [&] {
            EXPECT_EQ(said(), Texts{readRefusal(file.text())});
            EXPECT_TRUE(row.stopped());
        });
        handOver();
        EXPECT_EQ(said(), Texts{fmt::format("\n数据文件 {} 不存在！\n\n程序无法运行。", row.file)});
        EXPECT_TRUE(row.stopped());
    }
}

} // namespace
} // namespace korvex::soundness
