#include "platform/files.h"
#include "soundness/contents.h"
#include "soundness/program_test.h"
#include "support/walk.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <map>

namespace korvex::soundness {
namespace {

/// What is typed into each box in turn: beyond a single, beyond a double either way, and more digits than
/// any number has; and how the refusal begins to show it. A box may cut the digits to its field first.
const std::vector<std::pair<std::string, std::string>> beyondRange = {
    {"1e40", "1E+40 "}, {"1e400", "1E+400 "}, {"-1e400", "-1E+400 "}, {std::string(500, '9'), "1E+"}};

std::size_t occurrences(std::string_view bytes, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++count;
    return count;
}

/// The message of the suite for a number beyond an int16 or a single, after the row that a table names.
bool saysBeyondRange(const Texts& messages, const std::string& shown) {
    return std::ranges::any_of(messages, [&](const std::string& said) {
        return contains(said, "数值 " + shown) &&
               (said.ends_with(" 超出范围（-32768～32767）！") ||
                said.ends_with(" 超出范围（-3.402823E+38～3.402823E+38）！"));
    });
}

/// A state of a dialog in which its OK takes what it shows, or which shows boxes that its first opening
/// hides or disables. `programs` empty is every program with the item.
struct DialogState {
    std::string item, state;
    std::function<void(const std::string& window)> reach;
    Texts programs{};
};

/// The samples of ones give the openings no standard: the entry at hand gets a number of its own, the first
/// standard that takes a pad (two sight glasses take none), and the first item of each list below it.
void aWholeOpening(const std::string& window) {
    const Shown dialog{window};
    dialog.type("Text1", "M9");
    dismissMessages(Answer::No);
    for (const std::string& standard : itemsOfList(window, "Cmb1"))
        if (standard != "JB593-64" && standard != "HGJ501-86") {
            dialog.pick("Cmb1", standard);
            break;
        }
    dismissMessages(Answer::No);
    pickWhereNoneIsChosen(window, {"Cmb2", "Cmb3", "Cmb4", "Cmb5", "Cmb6", "Cmb7", "Cmb9", "Combo3", "Combo2",
                                   "Combo4", "Cmb10"});
}

/// A row of a weld detail whose shell thickness is the cell at hand.
void aWeldDetail(const std::string& window) {
    Shown{window}
        .clickCell("DugGrid", {1, 1})
        .pick("DugText", "DU1")
        .clickCell("DugGrid", {1, 2})
        .type("DugText", "10");
    dismissMessages(Answer::No);
}

using Entries = std::vector<std::pair<std::string, std::string>>;

/// Types what the samples of ones lack for the checks of OK, in the boxes that the dialog shows.
std::function<void(const std::string&)> typing(const Entries& entries) {
    return [entries](const std::string& window) {
        for (const auto& [box, text] : entries)
            if (indexOf(typingBoxes(window), box) >= 0) {
                Shown{window}.type(box, text);
                dismissMessages(Answer::No);
            }
    };
}

const std::vector<DialogState> states = {
    {"ManHole_Input", "an entry with a pad", aWholeOpening},
    {"HandHole_Input", "an entry with a pad", aWholeOpening},
    {"SightHole_Input", "an entry with a pad", aWholeOpening},
    {"JComSightData", "an entry with a pad", aWholeOpening},
    {"LBJ_1(2)", "an entry with a pad", aWholeOpening},
    {"LBJ_1(3)", "an entry with a pad", aWholeOpening},
    {"LBJ_1(4)", "an entry with a pad", aWholeOpening},
    {"Dttrk", "an entry with a pad", aWholeOpening},
    {"Dttsk", "an entry with a pad", aWholeOpening},
    {"Dttsj", "an entry with a pad", aWholeOpening},
    {"ManHoleItem", "an entry with a pad", aWholeOpening},
    {"Nozzle_Input", "a nozzle of some height", typing({{"GText(1)", "150"}})},
    {"LBJ_1(1)", "a nozzle of some height", typing({{"GText(1)", "150"}})},
    {"Dttjg", "a nozzle of some height", typing({{"GText(1)", "150"}})},
    {"nozzle", "a nozzle of some height", typing({{"GText(1)", "150"}})},
    {"MmainData_Input", "a shell of some height", typing({{"Text2", "2000"}})},
    {"DLTP", "a chosen coefficient", [](const std::string& window) { pickWhereNoneIsChosen(window, {"Ctp"}); }},
    {"SLCXTP", "a chosen coefficient",
     [](const std::string& window) { pickWhereNoneIsChosen(window, {"Ctp"}); }},
    {"SLZJTP", "a chosen coefficient",
     [](const std::string& window) { pickWhereNoneIsChosen(window, {"Ctp"}); }},
    {"ZKTP", "a chosen coefficient", [](const std::string& window) { pickWhereNoneIsChosen(window, {"Ctp"}); }},
    {"LBJ_1(6)", "a pipe of some length", typing({{"Text8", "100"}, {"Text4", "200"}, {"Text5", "300"}})},
    {"LBJ_1(8)", "a pipe of some length", typing({{"SX23(2)", "1500"}})},
    {"anshi", "saddles on the shell", typing({{"Text2", "500"}, {"Text3", "2000"}})},
    {"supportS", "saddles on the shell", typing({{"Text2", "100"}, {"Text3", "400"}})},
    {"cannal", "a partition", typing({{"plate_thickth", "10"}})},
    {"zeliuban", "placed baffles",
     typing({{"zlb_thick", "10"},
             {"zlb_dist1", "100"},
             {"zlb_materical", "Q235-A"},
             {"zlb_fistwz", "500"},
             {"zlb_dist", "300"}})},
    {"lagan", "tie rods",
     typing({{"lg_number", "4"},
             {"lg_dia", "16"},
             {"lg_materical", "Q235-A"},
             {"djg_material", "Q235-A"},
             {"lg_nut_standard", "GB6170"},
             {"lg_nut_materical", "Q235-A"}})},
    {"plate", "a plate", typing({{"fcb_dist_chb", "100"}, {"fcb_fcb_thickth", "10"}})},
    {"pengzhang", "a joint",
     typing({{"pzj_posi_size", "1000"},
             {"pzj_thick", "10"},
             {"pzj_height", "100"},
             {"pzj_str_lenght", "50"},
             {"pzj_arc_raidus", "20"},
             {"pzj_std_number", "GB16749"},
             {"pzj_style_number", "ZD"},
             {"cmb_pzj_material", "Q235-A"}})},
    {"emptyO", "a placed blank part",
     typing({{"comName", "A"}, {"distx", "100"}, {"distc", "100"}, {"weight", "1"}, {"number", "1"}})},
    {"shellweld", "a numbered row", aWeldDetail},
    {"interweld", "a numbered row", aWeldDetail},
    {"outerweld", "a numbered row", aWeldDetail},
    {"dugTBm", "a numbered row", aWeldDetail},
    {"dugSm", "a numbered row", aWeldDetail},
    {"dugOCm", "a numbered row", aWeldDetail},
};

/// Where a box's own check speaks first, with a message that holds for every number that is tried: a range of
/// its own, or another box that the number calls for.
struct OwnCheck {
    std::string item, box, message;
};

const std::vector<OwnCheck> ownChecks = {
    {"anshi", "Text2", "用户输入左支座位置数据有误."},
    {"anshi", "Text3", "用户输入两支座间距数据有误."},
    {"Stiffener_Input", "Number", "本设备所允许输入的加强圈最多个数为 10个,"},
    {"cannal", "duangjie_lenghth", "进料管箱短节壁厚应大于0"},
    {"cannal", "duangjie_lenghthf", "非进料管箱短节壁厚应大于0"},
    {"pengzhang", "pzj_arc_raidus", "圆弧半径太大或波高太小"},
    {"supportS", "Text2", "用户输入左支座位置数据有误."},
    {"supportS", "Text3", "用户输入两支座间距数据有误."},
    {"zt_1(4)", "Text2", "用户输入左支座位置数据有误."},
    {"zt_1(4)", "Text3", "用户输入两支座间距数据有误."},
};

bool isOwnCheck(const std::string& item, const std::string& box, const Texts& said) {
    return std::ranges::any_of(ownChecks, [&](const OwnCheck& check) {
        return check.item == item && check.box == box && !said.empty() &&
               said.front().starts_with(check.message);
    });
}

/// Where the boxes of the entry at hand are stored by a button of their own before OK.
const std::vector<std::pair<std::string, std::string>> storingButtons = {{"NozzleItem", "Cmd3"}};

/// A box whose numbers stand after a text of their own.
struct Written {
    std::string window, box, before;
};

/// The scale of a drawing is "1:" and its number.
const std::vector<Written> writtenForms = {{"TuQian", "Combo2", "1:"},
                                           {"tuqiansj", "Combo2", "1:"},
                                           {"zt_1(1)", "Combo2", "1:"},
                                           {"Title", "Combo2", "1:"},
                                           {"DrwaSign", "Combo2", "1:"}};

std::string asWritten(const std::string& item, const std::string& window, const std::string& box,
                      const std::string& number) {
    for (const Written& form : writtenForms)
        if ((form.window == window || form.window == item) && form.box == box) return form.before + number;
    return number;
}

/// Whether a text is in `stored` once more than in `before`, as far as its field holds it (four characters at
/// least), in capitals or not.
bool storedAsTyped(const std::string& text, std::string_view before, std::string_view stored) {
    const std::string now = upper(stored), then = upper(before);
    return std::ranges::any_of(std::array{8, 4}, [&](int length) {
        const std::string start = upper(text.substr(0, length));
        return occurrences(now, start) > occurrences(then, start);
    });
}

bool isNumber(const std::string& text) {
    const std::string number = trim(text);
    double value = 0;
    const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), value);
    return !number.empty() && fault == std::errc{} && end == number.data() + number.size();
}

/// A list that offers no number holds names or codes, which are picked, not typed as numbers.
bool offersNoNumber(const Texts& items) {
    return !items.empty() && std::ranges::none_of(items, isNumber);
}

bool hasWrittenForm(const std::string& item, const std::string& window, const std::string& box) {
    return std::ranges::any_of(writtenForms, [&](const Written& form) {
        return (form.window == window || form.window == item) && form.box == box;
    });
}

/// Every box of every dialog that a variant of the sample opens, in each state of `states`. A box that
/// stores each number as typed is a text box; every other one is a number box, which must refuse each at OK
/// with its type's beyond-range message and leave the project as it was.
class BeyondRange : public EveryProgram {
protected:
    struct Dialog {
        std::string item, window;
        const DialogState* state = nullptr;
    };

    /// What went wrong, box by box.
    Texts faults;
    /// The dialogs whose OK refuses what they show unchanged, so that their boxes cannot be tried.
    Texts unconfirmed;
    /// The boxes whose text this state of their dialog stores in no case, such as a diameter that a chosen
    /// standard gives.
    Texts unstored;

    /// The items that the sweep has met, in turn, each with the share that sweeps it.
    std::map<std::string, int> dealt;

    /// Sweeps the items dealt to `share` of `shares`: the first item that it meets to share 0, the next to 1,
    /// and so on round.
    void sweepProgram(int share, int shares) {
        for (const FileChange& variant : program.variants) {
            writeBytes(project, sample());
            variant(project);
            launch();
            save();
            for (const std::string& item : enabledItems()) {
                const auto [at, met] = dealt.try_emplace(item, static_cast<int>(dealt.size()) % shares);
                if (!met && indexOf(program.dependOnVariant, item) < 0) continue;
                if (at->second != share) continue;
                // A dialog with states of its own is swept in those only.
                bool inStates = false;
                for (const DialogState& state : states)
                    if (state.item == item &&
                        (state.programs.empty() || indexOf(state.programs, program.name) >= 0)) {
                        sweepDialog({item, {}, &state});
                        inStates = true;
                    }
                if (!inStates) sweepDialog({item});
            }
        }
    }

private:
    std::string label(const Dialog& dialog) const {
        return dialog.item + (dialog.state ? " (" + dialog.state->state + ")" : "");
    }

    /// Opens the dialog in its state; empty if the item opens none.
    std::string open(const Dialog& dialog) const {
        indexOf(program.inputButtons, dialog.item) < 0 ? main.choose(dialog.item) : main.click(dialog.item);
        dismissMessages(Answer::No);
        const std::string window = windowBefore(main);
        if (!window.empty() && dialog.state) {
            dialog.state->reach(window);
            dismissMessages(Answer::No);
        }
        return window;
    }

    void closeAll() const {
        for (std::string name; !(name = windowBefore(main)).empty();) {
            cancel(name);
            dismissMessages(Answer::Yes);
            if (isOpen(name)) Shown{name}.closeBox();
            dismissMessages(Answer::Yes);
        }
    }

    /// Presses OK; whether the dialog has taken what it shows.
    bool confirm(const Dialog& dialog, const std::string& ok, Texts& said) const {
        const std::string& window = dialog.window;
        said.clear();
        for (const auto& [item, button] : storingButtons)
            if (item == dialog.item) {
                Shown{window}.click(button);
                said = dismissMessages(Answer::No);
            }
        if (isOpen(window) && windowBefore(main) == window) {
            Shown{window}.click(ok);
            const Texts more = dismissMessages(Answer::No);
            said.insert(said.end(), more.begin(), more.end());
        }
        for (const std::string& message : said) EXPECT_FALSE(contains(message, "程序内部错误")) << message;
        const bool taken = !isOpen(window);
        closeAll(); // and any further dialog that OK opens
        return taken;
    }

    /// Back to `bytes`, in the file and in the program.
    void restore(const std::string& bytes) {
        writeBytes(project, bytes);
        launch();
    }

    void sweepDialog(Dialog dialog) {
        SCOPED_TRACE(label(dialog));
        dialog.window = open(dialog);
        if (dialog.window.empty()) return;
        const std::string ok = confirmingButton(dialog.window);
        Texts boxes = typingBoxes(dialog.window);
        std::erase_if(boxes, [&](const std::string& box) {
            return offersNoNumber(itemsOfList(dialog.window, box)) &&
                   !hasWrittenForm(dialog.item, dialog.window, box);
        });
        if (ok.empty() || boxes.empty()) return closeAll();

        // What an OK of the dialog as shown stores, so that a refusal below is the box's own.
        Texts said;
        if (!confirm(dialog, ok, said)) {
            unconfirmed.push_back(label(dialog) + ": " + join(said, " / "));
            return;
        }
        save();
        const std::string confirmed = readBytes(project);

        for (const std::string& box : boxes) {
            std::vector<Trial> trials;
            for (const auto& [typed, refused] : beyondRange) {
                Trial trial{.number = asWritten(dialog.item, dialog.window, box, typed), .shown = refused};
                if (open(dialog) != dialog.window) {
                    faults.push_back(label(dialog) + '/' + box + ": the dialog did not open again");
                    break;
                }
                const Shown shown{dialog.window};
                if (indexOf(typingBoxes(dialog.window), box) < 0) {
                    closeAll();
                    break;
                }
                shown.type(box, trial.number);
                trial.said = dismissMessages(Answer::No);
                if (windowBefore(main) != dialog.window) {
                    faults.push_back(label(dialog) + '/' + box + ": typing closed the dialog");
                    closeAll();
                    restore(confirmed);
                    continue;
                }
                if (shown.text(box) != trial.number) { // the box takes no such text
                    closeAll();
                    continue;
                }
                Texts atOk;
                trial.taken = confirm(dialog, ok, atOk);
                trial.said.insert(trial.said.end(), atOk.begin(), atOk.end());
                save();
                const std::string stored = readBytes(project);
                trial.changed = changedValues(program.format, confirmed, stored);
                trial.asTyped = trial.taken && storedAsTyped(trial.number, confirmed, stored);
                if (!trial.changed.empty()) restore(confirmed);
                trials.push_back(std::move(trial));
            }
            judge(dialog, box, trials);
        }
    }

    struct Trial {
        std::string number, shown;
        bool taken = false, asTyped = false;
        Texts said{}, changed{};
    };

    void judge(const Dialog& dialog, const std::string& box, const std::vector<Trial>& trials) {
        const std::string name = label(dialog) + '/' + box;
        const auto isLong = [](const Trial& trial) { return trial.number.size() > 100; };
        const bool textBox =
            std::ranges::any_of(trials, [&](const Trial& trial) { return trial.asTyped && !isLong(trial); });
        const bool storesNothing = !trials.empty() && std::ranges::all_of(trials, [](const Trial& trial) {
            return trial.taken && trial.changed.empty();
        });
        if (storesNothing) return unstored.push_back(name);
        for (const Trial& trial : trials) {
            const std::string at = name + " \"" + trial.number.substr(0, 8) + "\": ";
            const std::string said = join(trial.said, " / ");
            if (trial.taken && !trial.asTyped)
                faults.push_back(at + "taken, and changed " + join(trial.changed, " ") +
                                 (said.empty() ? "" : " after " + said));
            else if (!trial.taken && !trial.changed.empty())
                faults.push_back(at + "refused, yet changed " + join(trial.changed, " "));
            else if (textBox && !trial.taken && !isLong(trial))
                faults.push_back(at + "stores some numbers as typed, and refuses this one: " + said);
            else if (!textBox && trial.asTyped)
                faults.push_back(at + "stored as typed where the box refuses shorter numbers");
            else if (!textBox && !trial.taken && !saysBeyondRange(trial.said, trial.shown) &&
                     !isOwnCheck(dialog.item, box, trial.said))
                faults.push_back(at + "refused with: " + said);
        }
    }
};

/// The dialogs whose OK refuses what a variant of the sample gives them, in every state that the walk knows,
/// so that their boxes are not tried.
const std::vector<std::pair<std::string, Texts>> unconfirmable = {
    {"Trayla", {"Dtddz", "Tfpq_1", "Tfpq_2", "Tfpq_3"}},
    {"Valvin1", {"Dtddz", "Tfpq_1", "Tfpq_2", "Tfpq_3"}},
    {"Packon1", {"Dtddz", "Dytfpp"}},
    {"Devarude", {"JComSightData (an entry with a pad)", "Baffle_Input", "FlatCover_Input"}},
    {"Dovi", {"LBJ_1(10)"}},
};

/// The share of the dialogs that this run sweeps, as the environment deals them out, and how many shares there
/// are: all of them in one where it says nothing.
std::pair<int, int> sweepShare() {
    const char* shares = std::getenv("KORVEX_SWEEP_SHARES");
    const char* share = std::getenv("KORVEX_SWEEP_SHARE");
    if (!shares || !share) return {0, 1};
    return {std::stoi(share), std::stoi(shares)};
}

TEST_P(BeyondRange, EveryNumberBoxRefusesANumberBeyondItsRangeAndStoresNothing) {
    const auto [share, shares] = sweepShare();
    sweepProgram(share, shares);
    EXPECT_TRUE(faults.empty()) << join(faults, "\n");

    Texts refusing;
    for (const std::string& dialog : unconfirmed) refusing.push_back(dialog.substr(0, dialog.find(": ")));
    Texts expected;
    for (const auto& [name, dialogs] : unconfirmable)
        if (name == program.name)
            for (const std::string& dialog : dialogs) {
                // One that the sweep never met is missed in the first share.
                const auto at = dealt.find(dialog.substr(0, dialog.find(" (")));
                if ((at == dealt.end() ? 0 : at->second) == share) expected.push_back(dialog);
            }
    EXPECT_EQ(refusing, expected) << "OK refuses the dialog as shown:\n" << join(unconfirmed, "\n");
}

INSTANTIATE_TEST_SUITE_P(, BeyondRange, testing::ValuesIn(programs()), testing::PrintToStringParamName());

} // namespace
} // namespace korvex::soundness
