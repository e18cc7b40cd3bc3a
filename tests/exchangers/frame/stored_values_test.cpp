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

class StoredProject : public ExchangerProgram {
protected:
    std::string file() const { return isBundlook() ? "xupt$01.06" : "E1" + profile.files.extension; }

    void openProject(Profile (*make)()) {
        launch(make);
        if (!isBundlook()) open("C:\\ZqTemp\\" + file());
    }
    /// Opens the project, shows the dialog of a menu item and leaves it by a button or the close box.
    void leave(
        Profile (*make)(), const std::string& item, const std::string& name, const std::string& exit,
        const std::function<void(const Shown&)>& browse = [](const Shown&) {}) {
        openProject(make);
        frame.choose(item);
        const Shown dialog = window(name);
        browse(dialog);
        if (exit == "close box")
            dialog.closeBox();
        else
            dialog.click(exit);
        if (hasMessage()) ADD_FAILURE() << answer().text;
        EXPECT_FALSE(dialog.isOpen());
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

class StoredValues : public StoredProject, public testing::WithParamInterface<StoredState> {};

TEST_P(StoredValues, SurviveCancelTheCloseBoxAndAnUnchangedOk) {
    const StoredState& state = GetParam();
    profile = state.profile();
    put(file(), profile.data, state.store);
    const Project before = load(file());

    for (const std::string& exit : {state.cancel, std::string{"close box"}, state.ok}) {
        SCOPED_TRACE(exit);
        leave(state.profile, state.item, state.window, exit, state.browse);
        EXPECT_EQ(differingBlocks(before, saved()), Texts{});
    }
}

INSTANTIATE_TEST_SUITE_P(Exchangers, StoredValues, testing::ValuesIn(storedStates),
                         [](const auto& info) { return std::string(info.param.name); });

/// Names at places 1, 2, 4 and 10, and in the entry behind the last place, with a count that takes in all.
void storeNamesAlsoBehindTheLastPlace(Project& project) {
    for (const int place : {1, 2, 4, 10, 11})
        project.blankParts.entries[static_cast<std::size_t>(place - 1)].Name = "PART" + std::to_string(place);
    project.blankParts.BlankPartNamedCount = project.params.BlankPartCount = 5;
}

void storeANameOnlyBehindTheLastPlace(Project& project) {
    project.blankParts.entries[10].Name = "PART11";
    project.blankParts.BlankPartNamedCount = project.params.BlankPartCount = 1;
}

struct StoredCount {
    Profile (*profile)();
    void (*store)(Project&);
    /// After an unchanged OK, in the block and in the main data.
    int stored;
    /// In the generators' main input.
    int written;
};

void PrintTo(const StoredCount& row, std::ostream* out) {
    *out << row.profile().name << ' ' << row.stored;
}

class BlankPartCount : public StoredProject, public testing::WithParamInterface<StoredCount> {
protected:
    /// The counts as saved, with the part behind the last place, which must stay where it lies.
    std::tuple<int, int, std::string> savedCounts() {
        const Project project = saved();
        return {project.blankParts.BlankPartNamedCount, project.params.BlankPartCount,
                project.blankParts.entries[10].Name.text()};
    }
};

TEST_P(BlankPartCount, IsThatOfTheNamedPartsAmongThePlacesShownAndNoOtherPartReachesTheGenerators) {
    const StoredCount& row = GetParam();
    profile = row.profile();
    put(file(), profile.data, row.store);
    const Project before = load(file());
    const auto asStored =
        std::tuple(int{before.params.BlankPartCount}, int{before.params.BlankPartCount}, std::string{"PART11"});

    // Bundlook's menu does not offer the editor; its runs take the project as stored.
    for (const std::string& exit : isBundlook() ? Texts{} : Texts{"CmCancel", "close box", "CmOk"}) {
        SCOPED_TRACE(exit);
        leave(row.profile, "kjh", "Empty_Form", exit);
        EXPECT_EQ(savedCounts(),
                  exit == "CmOk" ? std::tuple(row.stored, row.stored, std::string{"PART11"}) : asStored);
    }

    if (isBundlook()) openProject(row.profile);
    frame.choose("lbjsj");
    if (hasMessage()) ADD_FAILURE() << answer().text;
    const Texts lines = linesOf("shuru.da");
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines[0].ends_with(" " + std::to_string(row.written) + " ")) << lines[0];
    const std::string written = join(lines, "\n");
    EXPECT_EQ(written.find("PART10") != std::string::npos, row.written == 10);
    EXPECT_EQ(written.find("PART11"), std::string::npos);
    if (isBundlook()) {
        EXPECT_EQ(savedCounts(), asStored);
    }
}

const StoredCount storedCounts[] = {
    {plainlevProfile, storeNamesAlsoBehindTheLastPlace, 4, 10},
    {plainupProfile, storeNamesAlsoBehindTheLastPlace, 4, 10},
    {fixlevProfile, storeNamesAlsoBehindTheLastPlace, 4, 10},
    {fixupProfile, storeNamesAlsoBehindTheLastPlace, 4, 10},
    {bendlevProfile, storeNamesAlsoBehindTheLastPlace, 4, 10},
    {bendupProfile, storeNamesAlsoBehindTheLastPlace, 4, 10},
    {bundlookProfile, storeNamesAlsoBehindTheLastPlace, 5, 10},
    {plainlevProfile, storeANameOnlyBehindTheLastPlace, 0, 0},
    {plainupProfile, storeANameOnlyBehindTheLastPlace, 0, 0},
    {fixlevProfile, storeANameOnlyBehindTheLastPlace, 0, 0},
    {fixupProfile, storeANameOnlyBehindTheLastPlace, 0, 0},
    {bendlevProfile, storeANameOnlyBehindTheLastPlace, 0, 0},
    {bendupProfile, storeANameOnlyBehindTheLastPlace, 0, 0},
    {bundlookProfile, storeANameOnlyBehindTheLastPlace, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Exchangers, BlankPartCount, testing::ValuesIn(storedCounts), [](const auto& info) {
    return info.param.profile().name + (info.param.store == storeANameOnlyBehindTheLastPlace
                                            ? std::string{"WithANameOnlyBehindTheLastPlace"}
                                            : std::string{"WithNamesAlsoBehindTheLastPlace"});
});

} // namespace
} // namespace korvex::exchangers
