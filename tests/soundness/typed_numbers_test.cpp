#include "exchangers/floating_head/record/record.h"
#include "exchangers/frame/profile.h"
#include "exchangers/project/project_file.h"
#include "platform/files.h"
#include "soundness/contents.h"
#include "soundness/program_test.h"
#include "support/walk.h"

#include <set>

namespace korvex::soundness {
namespace {

using namespace std::string_literals;

std::size_t occurrences(const std::string& bytes, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++count;
    return count;
}

class TypedNumbers : public EveryProgram {
protected:
    /// Types `number` into each box of each dialog in turn, alone, and confirms. Returns the boxes whose
    /// dialog took it, each with what `stored` finds in the file that it saved then.
    Texts sweep(const std::string& number, const std::function<std::string(const std::string&)>& stored) {
        Texts taken;
        std::set<std::string> visited;
        for (const FileChange& variant : program.variants) {
            writeBytes(project, sample());
            variant(project);
            launch();
            save();
            std::string before = stored(readBytes(project));
            for (const std::string& item : enabledItems()) {
                if (!visited.insert(item).second && indexOf(program.dependOnVariant, item) < 0) continue;
                sweepItem(item, number, [&](const std::string& box) {
                    save();
                    const std::string found = stored(readBytes(project));
                    if (found != before) taken.push_back(item + '/' + box + ": " + found);
                    before = found;
                });
            }
        }
        return taken;
    }

private:
    std::string openItem(const std::string& item) const {
        indexOf(program.inputButtons, item) < 0 ? main.choose(item) : main.click(item);
        dismissMessages(Answer::No);
        return windowBefore(main);
    }

    void closeAll() const {
        for (std::string name; !(name = windowBefore(main)).empty();) {
            cancel(name);
            dismissMessages(Answer::Yes);
            if (isOpen(name)) Shown{name}.closeBox();
            dismissMessages(Answer::Yes);
        }
    }

    void sweepItem(const std::string& item, const std::string& number,
                   const std::function<void(const std::string&)>& accepted) const {
        SCOPED_TRACE(item);
        std::string window = openItem(item);
        if (window.empty()) return;
        const std::string ok = confirmingButton(window);
        if (ok.empty()) return closeAll();
        for (const std::string& box : typingBoxes(window)) {
            if (!isOpen(window) && (closeAll(), openItem(item)) != window) break;
            const Shown shown{window};
            if (indexOf(typingBoxes(window), box) < 0) continue;
            const std::string before = shown.text(box);
            shown.type(box, number);
            dismissMessages(Answer::No);
            if (!isOpen(window) || windowBefore(main) != window) continue;
            shown.click(ok);
            const Texts said = dismissMessages(Answer::No);
            for (const std::string& message : said) EXPECT_FALSE(contains(message, "程序内部错误")) << message;
            if (windowBefore(main) != window && isOpen(window)) closeAll(); // a further dialog
            const bool refused =
                std::ranges::any_of(said, [](const std::string& m) { return contains(m, "超出范围"); });
            EXPECT_FALSE(refused && !isOpen(window)) << item << '/' << box << " closed on its refusal";
            if (!isOpen(window)) {
                closeAll();
                accepted(box);
                continue;
            }
            shown.type(box, before);
            dismissMessages(Answer::No);
        }
        closeAll();
    }
};

TEST_P(TypedNumbers, NoDialogStoresASingleBeyondItsRange) {
    const auto clamped = [this](const std::string& bytes) {
        return std::to_string(program.format == Format::Binary ? occurrences(bytes, "\xff\xff\x7f\x7f")
                                                               : occurrences(bytes, "3.402823E+38"));
    };
    EXPECT_EQ(sweep("1e40", clamped), Texts{});
}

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

const std::vector<Refusal> refusals = {
    {"Trayla", "MainData", {}, "sbflfs", int16Range, {{"32768", "32768"}, digits500}},
    {"Trayla", "MainData", {}, "jdjdbs", int16Range, {{"99999999", "99999999"}}},
    {"Packon1", "MainData", {}, "jdjdbs", int16Range, {e40}},
    {"Dovi", "zt_1(3)", {}, "Text0", int16Range, {{"40000", "40000"}, e400}},
    {"Floatix",
     "supportS",
     {{"Text2", "100"}, {"Text3", "400"}},
     "Text1",
     int16Range,
     {{"-32769", "-32769"}, minusE400}},

    {"Trayla", "MainData", {}, "sftbh", singleRange, {e40}},
    {"Packon1", "MainData", {}, "sftbh", singleRange, {e400}},
    {"Trayla", "Dfwldb", {}, "Text1", singleRange, {e40}},
    {"Valvin1", "Dkjh", {{"ComName", "A"}}, "Weight", singleRange, {{"-1e39", "-1E+39"}, minusE400}},
    {"Trayla", "TuQian", {}, "Combo2", singleRange, {{"1:1e40", "1E+40"}, {"1:1e400", "1E+400"}}},
    {"Dovi", "zt_1(3)", {}, "Text2", singleRange, {e40, e400}},
    {"Erecta", "MmainData_Input", {}, "Text2", singleRange, {e40, e400}},
    {"Erecta", "Stiffener_Input", {}, "Position", singleRange, {e400}},
    {"Devarude", "Jacket_Input", {}, "Text3", singleRange, {e40, e400}},
    {"Bendup", "kjh", {}, "distx", singleRange, {e40, e400}},
    {"Floatix", "tubeB", {}, "thick", singleRange, {e40, digits500}},

    // Beyond the range of a double, where the checks of OK read the box before it is stored.
    {"Plainlev", "shell0", {}, "shell_thick", singleRange, {e40, e400}},
    {"Fixup", "shell0", {}, "shell_thick", singleRange, {digits500}},
    {"Plainlev", "sheet", {}, "sheet_thickth", int16Range, {e400}},
    {"Plainlev", "sheet", {}, "tube_thickth", singleRange, {minusE400}},
    {"Bendlev", "sheet", {}, "tube_dist", int16Range, {e400}},
    {"Bendlev", "sheet", {}, "gbc_width", int16Range, {digits500}},
    {"Plainlev", "lagan", {}, "lg_dia", int16Range, {e400}},
    {"Plainlev", "cannal", {}, "head_thickth", singleRange, {e400}},
    {"Bundlook", "cannal", {}, "plate_thickth", singleRange, {e400}},
    {"Plainlev", "nozzle", {}, "GText(1)", int16Range, {e400}, "第1个接管的"},
    {"Devarude", "Nozzle_Input", {}, "GText(1)", int16Range, {e400}, "第1个接管的"},
    {"Trayla", "Dttjg", {}, "GText(1)", int16Range, {e400}, "第1个接管的"},
    {"Floatix", "pipe", {}, "Text(2)", int16Range, {e400}, "第1个接管的"},
    {"Trayla", "Ymj", {}, "Text4", int16Range, {e400}},
    {"Valvin1", "Ymj", {}, "Text5", singleRange, {e400}},
    {"Erecta", "LevelGauge_Input", {}, "Text6", int16Range, {digits500}},
    {"Erecta", "Support_Input", {}, "Text3", singleRange, {e400}},
    {"Devarude", "ManHole_Input", {{"Text10", "500"}}, "Text11", singleRange, {e400}},
    {"Devarude", "SightHole_Input", {{"Text10", "500"}}, "Text11", singleRange, {e400}},
    {"Erecta", "Stiffener_Input", {}, "Number", int16Range, {minusE400}},
    {"Erecta", "Vortex_Input", {}, "Text3", int16Range, {minusE400}},
    {"Plainlev", "plate", {}, "fcb_fcb_thickth", int16Range, {e400}},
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
