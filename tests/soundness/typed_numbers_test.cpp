#include "exchangers/floating_head/record/record.h"
#include "exchangers/frame/profile.h"
#include "exchangers/project/project_file.h"
#include "platform/files.h"
#include "soundness/contents.h"
#include "soundness/program_test.h"
#include "support/walk.h"

namespace korvex::soundness {
namespace {

using namespace std::string_literals;

class TypedNumbers : public EveryProgram {};

constexpr auto int16Range = "（-32768～32767）！", singleRange = "（-3.402823E+38～3.402823E+38）！";

/// What is typed, and how the refusal shows it.
using Typed = std::pair<std::string, std::string>;
const Typed e40{"1e40", "1E+40"}, e400{"1e400", "1E+400"}, minusE400{"-1e400", "-1E+400"},
    digits500{std::string(500, '9'), "1E+500"};

/// A box of the dialog of an item, which refuses at OK each of the numbers typed into it alone (after what
/// it needs beside it) as beyond its type's range.
struct Refusal {
    std::string program, item;
    std::vector<std::pair<std::string, std::string>> beside;
    std::string box;
    const char* range;
    std::vector<Typed> numbers;
    /// Before the message, where a table names the row.
    std::string row{};
};

// The walk of beyond_range_test.cpp types numbers beyond a single and a double into every box; these are the
// boxes that refuse numbers it does not type, or that it cannot reach alone.
const std::vector<Refusal> refusals = {
    {"Trayla", "MainData", {}, "sbflfs", int16Range, {{"32768", "32768"}, digits500}},
    {"Trayla", "MainData", {}, "jdjdbs", int16Range, {{"99999999", "99999999"}}},
    {"Dovi", "zt_1(3)", {}, "Text0", int16Range, {{"40000", "40000"}, e400}},
    {"Floatix",
     "supportS",
     {{"Text2", "100"}, {"Text3", "400"}},
     "Text1",
     int16Range,
     {{"-32769", "-32769"}, minusE400}},
    {"Valvin1", "Dkjh", {{"ComName", "A"}}, "Weight", singleRange, {{"-1e39", "-1E+39"}, minusE400}},
};

TEST_P(TypedNumbers, ANumberBeyondItsTypeIsRefusedAndNothingIsStored) {
    for (const Refusal& row : refusals) {
        if (row.program != program.name) continue;
        for (const auto& [typed, shown] : row.numbers) {
            SCOPED_TRACE(row.item + ": " + typed.substr(0, 20));
            writeBytes(project, sample());
            program.variants.front()(project);
            launch();
            save();
            const std::string before = readBytes(project);

            main.choose(row.item);
            const std::string name = windowBefore(main);
            const Shown dialog = window(name);
            auto entries = row.beside;
            entries.emplace_back(row.box, typed);
            dialog.fill(entries).click(confirmingButton(name));
            EXPECT_EQ(hasMessage() ? answer().text : "", row.row + "数值 " + shown + " 超出范围" + row.range);
            EXPECT_TRUE(isOpen(name));
            if (isOpen(name)) cancel(name);
            dismissMessages(Answer::No);
            if (isOpen(name)) window(name).closeBox(); // where Cancel checks the entry on screen too
            dismissMessages(Answer::No);
            save();
            EXPECT_EQ(changedValues(program.format, before, readBytes(project)), Texts{});
        }
    }
}

/// More digits than a box shows.
constexpr float pi = 3.1415927F;

/// A single stored with all its digits, and the dialog that shows it.
struct StoredSingle {
    std::string program, item;
    exchangers::Profile (*profile)() = nullptr;
    std::function<float&(exchangers::Project&)> inProject{};
    std::function<float&(floating_head::FtHrqRecord&)> inFloatix{};
    /// Where it is not the OK button.
    std::string confirm{};
};

const std::vector<StoredSingle> storedSingles = {
    {"Plainlev", "shell0", exchangers::plainlevProfile,
     [](exchangers::Project& p) -> float& { return p.shell.ShellThickness; }},
    {"Fixup",
     "nozzle",
     exchangers::fixupProfile,
     [](exchangers::Project& p) -> float& {
         exchangers::NozzleRecord& nozzle = p.nozzles.at(0);
         nozzle.ProjectionLength = 150; // what the checks ask of a nozzle
         nozzle.InstallPosition = 500;
         return nozzle.PipeWallThickness;
     },
     {},
     "ARW(6)"},
    {"Bendlev", "kjh", exchangers::bendlevProfile,
     [](exchangers::Project& p) -> float& {
         p.blankParts.entries.at(0).Name = "A"; // only named entries are shown
         p.blankParts.BlankPartNamedCount = p.params.BlankPartCount = 1;
         return p.blankParts.entries.at(0).Y;
     }},
    {"Floatix",
     "tubeB",
     nullptr,
     {},
     [](floating_head::FtHrqRecord& d) -> float& { return d.body.bundle.tubes.thick; }},
    {"Floatix",
     "pipe",
     nullptr,
     {},
     [](floating_head::FtHrqRecord& d) -> float& { return d.body.nozzles.entry.at(0).pipeThick; },
     "ARW(6)"},
};

TEST_P(TypedNumbers, AnUneditedSingleKeepsTheDigitsThatItsBoxDoesNotShow) {
    for (const StoredSingle& row : storedSingles) {
        if (row.program != program.name) continue;
        SCOPED_TRACE(row.item);
        writeBytes(project, sample());
        program.variants.front()(project);
        const auto construction = row.profile ? row.profile().data.construction : exchangers::Construction{};
        const auto stored = [&]() -> float {
            if (row.inFloatix) {
                floating_head::FtHrqRecord data = floating_head::readProject(project);
                return row.inFloatix(data);
            }
            exchangers::Project data = exchangers::LoadProjectFile(project, construction);
            return row.inProject(data);
        };
        if (row.inFloatix) {
            floating_head::FtHrqRecord data = floating_head::readProject(project);
            row.inFloatix(data) = pi;
            floating_head::writeProject(project, data);
        } else {
            exchangers::Project data = exchangers::LoadProjectFile(project, construction);
            row.inProject(data) = pi;
            exchangers::SaveProjectFile(project, data);
        }
        launch();

        main.choose(row.item);
        const std::string name = windowBefore(main);
        window(name).click(row.confirm.empty() ? confirmingButton(name) : row.confirm);
        EXPECT_EQ(dismissMessages(Answer::No), Texts{});
        EXPECT_FALSE(isOpen(name));
        save();
        EXPECT_EQ(stored(), pi);
    }
}

INSTANTIATE_TEST_SUITE_P(, TypedNumbers, testing::ValuesIn(programs()), testing::PrintToStringParamName());

} // namespace
} // namespace korvex::soundness
