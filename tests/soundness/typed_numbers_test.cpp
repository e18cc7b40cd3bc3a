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

/// Typed into the dialog of an item, and refused at OK.
struct Refusal {
    std::string program, item;
    std::vector<std::pair<std::string, std::string>> entries;
    std::string message;
};

const std::vector<Refusal> refusals = {
    {"Trayla", "MainData", {{"sbflfs", "32768"}}, "数值 32768 超出范围"s + int16Range},
    {"Trayla", "MainData", {{"jdjdbs", "99999999"}}, "数值 99999999 超出范围"s + int16Range},
    {"Packon1", "MainData", {{"jdjdbs", "1e40"}}, "数值 1E+40 超出范围"s + int16Range},
    {"Dovi", "zt_1(3)", {{"Text0", "40000"}}, "数值 40000 超出范围"s + int16Range},
    {"Floatix",
     "supportS",
     {{"Text2", "100"}, {"Text3", "400"}, {"Text1", "-32769"}},
     "数值 -32769 超出范围"s + int16Range},

    {"Trayla", "MainData", {{"sftbh", "1e40"}}, "数值 1E+40 超出范围"s + singleRange},
    {"Trayla", "Dfwldb", {{"Text1", "1e40"}}, "数值 1E+40 超出范围"s + singleRange},
    {"Valvin1", "Dkjh", {{"ComName", "A"}, {"Weight", "-1e39"}}, "数值 -1E+39 超出范围"s + singleRange},
    {"Trayla", "TuQian", {{"Combo2", "1:1e40"}}, "数值 1E+40 超出范围"s + singleRange},
    {"Dovi", "zt_1(3)", {{"Text2", "1e40"}}, "数值 1E+40 超出范围"s + singleRange},
    {"Erecta", "MmainData_Input", {{"Text2", "1e40"}}, "数值 1E+40 超出范围"s + singleRange},
    {"Devarude", "Jacket_Input", {{"Text3", "1e40"}}, "数值 1E+40 超出范围"s + singleRange},
    {"Plainlev", "shell0", {{"shell_thick", "1e40"}}, "数值 1E+40 超出范围"s + singleRange},
    {"Bendup", "kjh", {{"distx", "1e40"}}, "数值 1E+40 超出范围"s + singleRange},
    {"Floatix", "tubeB", {{"thick", "1e40"}}, "数值 1E+40 超出范围"s + singleRange},

    // Beyond the range of a double, which would read as 0.
    {"Trayla", "MainData", {{"sbflfs", std::string(500, '9')}}, "数值 1E+500 超出范围"s + int16Range},
    {"Dovi", "zt_1(3)", {{"Text0", "1e400"}}, "数值 1E+400 超出范围"s + int16Range},
    {"Floatix",
     "supportS",
     {{"Text2", "100"}, {"Text3", "400"}, {"Text1", "-1e400"}},
     "数值 -1E+400 超出范围"s + int16Range},
    {"Packon1", "MainData", {{"sftbh", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Valvin1", "Dkjh", {{"ComName", "A"}, {"Weight", "-1e400"}}, "数值 -1E+400 超出范围"s + singleRange},
    {"Trayla", "TuQian", {{"Combo2", "1:1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Dovi", "zt_1(3)", {{"Text2", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Erecta", "MmainData_Input", {{"Text2", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Erecta", "Stiffener_Input", {{"Position", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Devarude", "Jacket_Input", {{"Text3", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Bendup", "kjh", {{"distx", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Floatix", "tubeB", {{"thick", std::string(500, '9')}}, "数值 1E+500 超出范围"s + singleRange},

    // The same, where the checks of OK read the box before it is stored.
    {"Plainlev", "shell0", {{"shell_thick", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Fixup", "shell0", {{"shell_thick", std::string(500, '9')}}, "数值 1E+500 超出范围"s + singleRange},
    {"Plainlev", "sheet", {{"sheet_thickth", "1e400"}}, "数值 1E+400 超出范围"s + int16Range},
    {"Plainlev", "sheet", {{"tube_thickth", "-1e400"}}, "数值 -1E+400 超出范围"s + singleRange},
    {"Bendlev", "sheet", {{"tube_dist", "1e400"}}, "数值 1E+400 超出范围"s + int16Range},
    {"Bendlev", "sheet", {{"gbc_width", std::string(500, '9')}}, "数值 1E+500 超出范围"s + int16Range},
    {"Plainlev", "lagan", {{"lg_dia", "1e400"}}, "数值 1E+400 超出范围"s + int16Range},
    {"Plainlev", "cannal", {{"head_thickth", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Bundlook", "cannal", {{"plate_thickth", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Plainlev", "nozzle", {{"GText(1)", "1e400"}}, "第1个接管的数值 1E+400 超出范围"s + int16Range},
    {"Devarude", "Nozzle_Input", {{"GText(1)", "1e400"}}, "第1个接管的数值 1E+400 超出范围"s + int16Range},
    {"Trayla", "Dttjg", {{"GText(1)", "1e400"}}, "第1个接管的数值 1E+400 超出范围"s + int16Range},
    {"Floatix", "pipe", {{"Text(2)", "1e400"}}, "第1个接管的数值 1E+400 超出范围"s + int16Range},
    {"Trayla", "Ymj", {{"Text4", "1e400"}}, "数值 1E+400 超出范围"s + int16Range},
    {"Valvin1", "Ymj", {{"Text5", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Erecta", "LevelGauge_Input", {{"Text6", std::string(500, '9')}}, "数值 1E+500 超出范围"s + int16Range},
    {"Erecta", "Support_Input", {{"Text3", "1e400"}}, "数值 1E+400 超出范围"s + singleRange},
    {"Devarude",
     "ManHole_Input",
     {{"Text10", "500"}, {"Text11", "1e400"}},
     "数值 1E+400 超出范围"s + singleRange},
    {"Devarude",
     "SightHole_Input",
     {{"Text10", "500"}, {"Text11", "1e400"}},
     "数值 1E+400 超出范围"s + singleRange},
    {"Erecta", "Stiffener_Input", {{"Number", "-1e400"}}, "数值 -1E+400 超出范围"s + int16Range},
    {"Erecta", "Vortex_Input", {{"Text3", "-1e400"}}, "数值 -1E+400 超出范围"s + int16Range},
    {"Plainlev", "plate", {{"fcb_fcb_thickth", "1e400"}}, "数值 1E+400 超出范围"s + int16Range},
};

TEST_P(TypedNumbers, ANumberBeyondItsTypeIsRefusedAndNothingIsStored) {
    for (const Refusal& row : refusals) {
        if (row.program != program.name) continue;
        SCOPED_TRACE(row.item + ": " + row.entries.back().second.substr(0, 20));
        writeBytes(project, sample());
        program.variants.front()(project);
        launch();
        save();
        const std::string before = readBytes(project);

        main.choose(row.item);
        const std::string name = windowBefore(main);
        const Shown dialog = window(name);
        dialog.fill(row.entries).click(confirmingButton(name));
        EXPECT_EQ(hasMessage() ? answer().text : "", row.message);
        EXPECT_TRUE(isOpen(name));
        if (isOpen(name)) cancel(name);
        dismissMessages(Answer::No);
        if (isOpen(name)) window(name).closeBox(); // where Cancel checks the entry on screen too
        dismissMessages(Answer::No);
        save();
        EXPECT_EQ(changedValues(program.format, before, readBytes(project)), Texts{});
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
