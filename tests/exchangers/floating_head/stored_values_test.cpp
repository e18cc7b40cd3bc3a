#include "platform/files.h"
#include "program_fixture.h"
#include "support/walk.h"

#include <fmt/core.h>

namespace korvex::floating_head {
namespace {

/// A project state that the dialogs do not offer, and the dialog that shows it.
struct StoredState {
    const char* name;
    std::function<void(FtHrqRecord&)> store;
    std::string item, ok, cancel = "Cancel";
    /// Steps through what the dialog shows, changing nothing.
    std::function<void(const Shown&)> browse = [](const Shown&) {};
    bool hasCloseBox = true;
};

void PrintTo(const StoredState& state, std::ostream* out) {
    *out << state.name;
}

/// The places where two files differ, as far as the first few.
std::string differences(const std::string& before, const std::string& after) {
    std::string places;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()) && shown < 8; ++i)
        if (i >= before.size() || i >= after.size() || before[i] != after[i]) {
            places += fmt::format(" {}", i);
            ++shown;
        }
    return places.empty() ? "none" : "at offsets" + places;
}

const StoredState storedStates[] = {
    {"MainParametersOutsideTheTables",
     [](FtHrqRecord& data) {
         data.mainPara.diameter = 750;
         data.mainPara.tubeDiam = 24;
         data.mainPara.grade = 0;
     },
     "mainPara", "OK"},
    {"CodesThatNoOptionHas",
     [](FtHrqRecord& data) {
         data.body.tubeBox.base.hasLugs = 2;
         data.body.tubeBox.base.headType = 3;
     },
     "baseParaTB", "OK"},
    {"BothSaddlesFixed",
     [](FtHrqRecord& data) {
         Saddles& saddles = data.body.shell.saddles;
         saddles.leftSliding = saddles.rightSliding = 0;
         saddles.padMat = "16MnR";
     },
     "supportS", "Command1", "Command2"},
    {"AGroovePositionThatTwoPassesDoNotUse",
     [](FtHrqRecord& data) { data.body.bundle.tubesheet.groovePos = 0.5; }, "tubePlateB", "OK"},
    {"AChannelHeadOfAnotherStandard",
     [](FtHrqRecord& data) {
         data.body.tubeBox.base.headType = 1;
         data.body.tubeBox.head.standard = "GB/T25198-2010";
     },
     "headTB", "OK"},
    {"AShellCoverHeadOfAnotherStandard",
     [](FtHrqRecord& data) { data.body.outCap.head.standard = "GB/T25198-2010"; }, "headOC", "OK"},
    {"AChannelFlangeStandardWithoutAName",
     [](FtHrqRecord& data) {
         data.body.tubeBox.flange.standard = 5;
         data.body.tubeBox.flange.pressure = 2.5;
     },
     "flangeTB", "OK"},
    {"AFlangePressureThatTheStandardLacks",
     [](FtHrqRecord& data) {
         data.body.shell.flangeTB.standard = 0;
         data.body.shell.flangeTB.pressure = 2.5;
     },
     "fl1S", "OK"},
    {"AnImpingementPlateOnANozzleThatIsGone",
     [](FtHrqRecord& data) {
         data.body.bundle.acc.select.impingement = 1;
         data.body.bundle.acc.impingement.nozzle = "N9";
     },
     "impingeBaffleAB", "OK"},
    {"ABaffleCutSideWithoutAName", [](FtHrqRecord& data) { data.body.bundle.baffles.cutSide = 5; },
     "sinFlowPlateB", "OK"},
    {"ANozzleWithoutANumber",
     [](FtHrqRecord& data) {
         data.body.nozzles.entry[1].number = "";
         data.body.nozzles.entry[3].flangeStd = "HG20595-97";
         data.body.nozzles.entry[3].pressure = 3.3F;
     },
     "pipe", "ARW(6)", "ARW(4)",
     [](const Shown& dialog) {
         for (int step = 0; step < 4; ++step) dialog.click("ARW(2)");
     },
     false},
    {"BlankPartsWithAnUnnamedOneBetween",
     [](FtHrqRecord& data) {
         BlankPartBlock& blanks = data.body.other.blanks;
         data.mainPara.blankCount = 3;
         blanks.name[0] = "PART1";
         blanks.pos[0] = {10, 20};
         blanks.drawNumber[1] = "T-2";
         blanks.quantity[1] = 2;
         blanks.pos[1] = {30, 40};
         blanks.name[2] = "PART3";
         blanks.pos[2] = {50, 60};
     },
     "emptyO", "CmOk", "CmCancel",
     [](const Shown& dialog) {
         for (int line = 0; line < 3; ++line) dialog.pick("NameList", line);
         dialog.pick("NameList", 0);
     }},
};

class StoredValues : public FloatixTest, public testing::WithParamInterface<StoredState> {
protected:
    std::string savedBytes() const {
        frame.choose("SaveFile");
        return readBytes(project);
    }
};

TEST_P(StoredValues, SurviveCancelTheCloseBoxAndAnUnchangedOk) {
    const StoredState& state = GetParam();
    FtHrqRecord data = sampleProject();
    state.store(data);
    launchWith(data);
    const std::string before = savedBytes();

    for (const std::string& exit : {state.cancel, std::string{"close box"}, state.ok}) {
        SCOPED_TRACE(exit);
        if (exit == "close box" && !state.hasCloseBox) continue;
        frame.choose(state.item);
        const Shown dialog = window(modalWindowName());
        state.browse(dialog);
        if (exit == "close box")
            dialog.closeBox();
        else
            dialog.click(exit);
        if (hasMessage()) ADD_FAILURE() << answer().text;
        EXPECT_FALSE(dialog.isOpen());
        const std::string after = savedBytes();
        EXPECT_TRUE(after == before) << "the project differs " << differences(before, after);
    }
}

INSTANTIATE_TEST_SUITE_P(Floatix, StoredValues, testing::ValuesIn(storedStates),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvex::floating_head
