#include "program_test.h"

namespace korvex::exchangers {
namespace {

/// A project state that a dialog does not offer, and the dialog that shows it.
struct StoredState {
    const char* name;
    Profile (*profile)();
    std::function<void(Project&)> store;
    std::string item, window, ok, cancel;
    /// Steps through what the dialog shows, changing nothing.
    std::function<void(const Shown&)> browse = [](const Shown&) {};
};

void PrintTo(const StoredState& state, std::ostream* out) {
    *out << state.name;
}

void storeBlankParts(Project& project) {
    BlankNumberBlock& block = project.blankParts;
    block.entries[0] = {.Name = "PART1", .X = 10, .Y = 20, .Material = "20R"};
    block.entries[1] = {
        .X = 30, .Y = 40, .Weight = 1.5, .Quantity = 2, .Material = "Q235-A", .DrawingNumber = "T-2"};
    block.entries[2] = {.Name = "PART3", .X = 50, .Material = "16MnR", .Remark = "外购"};
    block.BlankPartNamedCount = project.params.BlankPartCount = 2;
    // As the command sets them.
    block.BlankPartVesselKind = project.isVertical() ? 1 : 2;
    block.BlankPartMaxCount = 10;
}

/// On none of Bundlook's places.
NozzleRecord aNozzle() {
    return {.FlangeStandard = "HG20592-97",
            .NominalPressure = 1,
            .NozzleNominalDiameter = 100,
            .FacingCode = 1,
            .FlangePairing = 1,
            .FlangeMaterial = "16Mn",
            .NozzleMark = "N1",
            .PipeOuterDiameter = 108,
            .PipeWallThickness = 4,
            .InstallPosition = 400,
            .ProjectionLength = 150,
            .PositionCode = NozzlePart{0},
            .PipeMaterial = "20",
            .NozzlePurpose = "进口",
            .PadMaterial = "Q235-A"};
}

void browseBlankParts(const Shown& dialog) {
    for (int line = 0; line < 3; ++line) dialog.pick("NameList", line);
    dialog.pick("NameList", 0);
}

const StoredState storedStates[] = {
    {"AChannelFlangeThatTheDiameterDoesNotOffer", plainlevProfile,
     [](Project& project) {
         project.params.NominalDiameter = project.channelFlange.FlangeNominalDiameter = 550;
         project.channelFlange.FlangeStandard = "HG20593-97";
         project.channelFlange.NominalPressure = 1.6F;
         project.channelFlange.FacingCode = 1;
     },
     "can_falang", "Flange_Form", "CmOk", "CmCancel"},
    {"ASaddlePadOfItsOwnMaterial", plainlevProfile,
     [](Project& project) {
         project.params.SupportFlag = 1;
         project.shell.ShellMaterial = "Q345R";
         project.saddles.SupportShellMaterial = "16MnR";
         project.saddles.LeftSaddlePosition = 450;
         project.saddles.SaddleSpacing = 2100;
         project.saddles.SaddleFixing = 2;
     },
     "anshi", "gsupport_form", "Command1", "Command2"},
    {"BlankPartsWithAnUnnamedOneBetween", plainlevProfile, storeBlankParts, "kjh", "Empty_Form", "CmOk",
     "CmCancel", browseBlankParts},
    {"BlankPartsOfBendupWithAnUnnamedOneBetween", bendupProfile, storeBlankParts, "kjh", "Empty_Form", "CmOk",
     "CmCancel", browseBlankParts},
    {"BlankPartsWithAnEmptyPlaceBetween", bendupProfile,
     [](Project& project) {
         storeBlankParts(project);
         project.blankParts.entries[1] = {.Material = " "};
     },
     "kjh", "Empty_Form", "CmOk", "CmCancel", browseBlankParts},
    {"BaffleCodesThatNoOptionHas", plainlevProfile,
     [](Project& project) {
         BaffleData& baffles = project.baffles;
         baffles.BaffleCount = 4;
         baffles.BaffleThickness = 6;
         baffles.FirstBaffleDistance = 400;
         baffles.BaffleSpacing = 500;
         baffles.BaffleCutOrientation = 2;
         baffles.BaffleSpacingMode = 3;
         baffles.FirstBaffleSide = 0;
     },
     "zeliuban", "efrm_zlb", "cmd_ok", "cmd_cannal"},
    {"MainFlagsThatAreNeitherOnNorOff", plainlevProfile,
     [](Project& project) {
         project.params.ConnectionPartsFlag = project.params.SupportFlag = 2;
         project.params.FeedChannelSide = 0;
     },
     "main", "e_frm_main_para", "cmd_ok", "cmd_cancel"},
    {"ANozzleWithoutAMarkAndOneOfAnotherStandard", plainlevProfile,
     [](Project& project) {
         NozzleRecord nozzle = aNozzle();
         nozzle.PositionCode = NozzlePart::Shell;
         project.nozzles = {nozzle, nozzle};
         project.nozzles[0].NozzleMark = "";
         project.nozzles[1].FlangeStandard = "GB9119-88";
         project.nozzles[1].NominalPressure = 1.3F;
     },
     "nozzle", "Gpipe", "ARW(6)", "ARW(4)",
     [](const Shown& dialog) { dialog.click("ARW(2)").click("ARW(1)"); }},
    {"ANozzleOnNoneOfBundlooksPlaces", bundlookProfile,
     [](Project& project) {
         NozzleRecord nozzle = aNozzle();
         project.nozzles = {nozzle};
     },
     "nozzle", "Gpipe", "ARW(6)", "ARW(4)"},
};

/// The blocks of two projects that differ.
Texts differingBlocks(const Project& before, const Project& after) {
    Texts names;
    const auto compare = [&](const char* name, const auto& one, const auto& other) {
        if (!(one == other)) names.push_back(name);
    };
    compare("params", before.params, after.params);
    compare("shell", before.shell, after.shell);
    compare("feedChannel", before.feedChannel, after.feedChannel);
    compare("nonFeedChannel", before.nonFeedChannel, after.nonFeedChannel);
    compare("tubesheet", before.tubesheet, after.tubesheet);
    compare("baffles", before.baffles, after.baffles);
    compare("tieRods", before.tieRods, after.tieRods);
    compare("title", before.title, after.title);
    compare("requirements", before.requirements, after.requirements);
    compare("saddles", before.saddles, after.saddles);
    compare("lugs", before.lugs, after.lugs);
    compare("nozzles", before.nozzles, after.nozzles);
    compare("channelFlange", before.channelFlange, after.channelFlange);
    for (std::size_t i = 0; i < before.blankParts.entries.size(); ++i)
        compare(("blank part " + std::to_string(i + 1)).c_str(), before.blankParts.entries[i],
                after.blankParts.entries[i]);
    compare("blank part count", before.blankParts.BlankPartNamedCount, after.blankParts.BlankPartNamedCount);
    compare("pipeLink", before.pipeLink, after.pipeLink);
    if (names.empty()) compare("the rest", before, after);
    return names;
}

class StoredValues : public ExchangerProgram, public testing::WithParamInterface<StoredState> {
protected:
    std::string file() const { return isBundlook() ? "xupt$01.06" : "E1" + profile.files.extension; }

    void openProject(const StoredState& state) {
        launch(state.profile);
        if (!isBundlook()) open("C:\\ZqTemp\\" + file());
    }
    Project saved() {
        if (isBundlook()) {
            frame.choose("Exit");
            window("Hasaved").click("Yes");
        } else {
            frame.choose("SaveFile");
        }
        return load(file());
    }
};

TEST_P(StoredValues, SurviveCancelTheCloseBoxAndAnUnchangedOk) {
    const StoredState& state = GetParam();
    profile = state.profile();
    put(file(), profile.data, state.store);
    const Project before = load(file());

    for (const std::string& exit : {state.cancel, std::string{"close box"}, state.ok}) {
        SCOPED_TRACE(exit);
        openProject(state);
        frame.choose(state.item);
        const Shown dialog = window(state.window);
        state.browse(dialog);
        if (exit == "close box")
            dialog.closeBox();
        else
            dialog.click(exit);
        if (hasMessage()) ADD_FAILURE() << answer().text;
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_EQ(differingBlocks(before, saved()), Texts{});
    }
}

INSTANTIATE_TEST_SUITE_P(Exchangers, StoredValues, testing::ValuesIn(storedStates),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvex::exchangers
