#include "exchangers/project/project_file.h"

#include "exchangers/project/defaults.h"
#include "platform/failure.h"
#include "support/office.h"

#include <cstring>

namespace korvex::exchangers {
namespace {

constexpr Construction plain{Body::Plain, Stance::Horizontal};

template <class Number>
Number numberAt(const std::string& bytes, std::size_t offset) {
    Number value{};
    std::memcpy(&value, bytes.substr(offset, sizeof value).data(), sizeof value);
    return value;
}

class ProjectFileTest : public OfficeTest {
protected:
    Project fresh(Construction construction = plain, const DefaultsOptions& options = {}) const {
        return SetNewFileDefaults(file, construction, options);
    }
    std::string saved(const Project& project) const {
        SaveProjectFile(file, project);
        return bytesOf(file.text());
    }
    /// Every byte differs from its neighbours, so a field read from the wrong place shows.
    static std::string patterned(std::size_t size) {
        std::string bytes(size, 0);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('!' + i % 89);
        return bytes;
    }

    const Path file{"C:\\ZqTemp\\E1.05"};
};

TEST_F(ProjectFileTest, EveryConstructionHasItsLayout) {
    const struct {
        Construction construction;
        std::size_t length, patName, title, nozzleCount;
    } cases[] = {{{Body::Plain, Stance::Horizontal}, 9106, 240, 1524, 7488},
                 {{Body::Plain, Stance::Vertical}, 9056, 240, 1524, 7438},
                 {{Body::Flanged, Stance::Horizontal}, 9110, 244, 1528, 7492},
                 {{Body::Flanged, Stance::Vertical}, 9060, 244, 1528, 7442},
                 {{Body::UTube, Stance::Horizontal}, 8720, 160, 1138, 7102},
                 {{Body::UTube, Stance::Vertical}, 8670, 160, 1138, 7052}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        remove(file.text());
        Project project = fresh(c.construction);
        EXPECT_EQ(saved(project).size(), c.length);

        project.nozzles.resize(2);
        project.pipeSeries = PipeSeries::Imperial;
        const std::string bytes = saved(project);
        EXPECT_EQ(bytes.size(), c.length + 528);
        EXPECT_EQ(bytes.substr(c.patName, 80), fit("C:\\ZqTemp\\E1.pat", 80));
        EXPECT_EQ(numberAt<std::int16_t>(bytes, c.title + 1144), 2);
        EXPECT_EQ(bytes.substr(c.title + 1150 + 4712, 10), "sb4.yq    ");
        EXPECT_EQ(numberAt<std::int16_t>(bytes, c.nozzleCount), 2);
        EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\1\0\1\0", 4));
        EXPECT_EQ(LoadProjectFile(file, c.construction), project);
    }
}

TEST_F(ProjectFileTest, FieldsAreReadFromTheirOffsets) {
    std::string bytes = patterned(9106 + 264);
    bytes.replace(7488, 2, {'\1', '\0'});
    putBytes(file.text(), bytes);
    const auto word = [&](std::size_t offset) { return numberAt<std::int16_t>(bytes, offset); };
    const auto text = [&](std::size_t offset) { return bytes.substr(offset, 20); };

    const Project p = LoadProjectFile(file, plain);
    EXPECT_EQ(p.params.ShellJointType, word(22));
    EXPECT_EQ(p.shell.DrainPipeMark.text(), text(76));
    EXPECT_EQ(p.nonFeedChannel.WeldJointCount, word(212));
    EXPECT_EQ(p.tubesheet.TubeCount, word(330));
    EXPECT_EQ(p.baffles.BaffleSpacing, word(418));
    EXPECT_EQ(p.tieRods.TieRodType, word(676));
    EXPECT_EQ(p.expansionJoint.DrainBossMaterial.text(), text(860));
    EXPECT_EQ(p.OuterWeldDetails[1].DetailName.text(), text(1316 + 52 + 32));
    EXPECT_EQ(p.requirements.WeldRodTable[2][1].text(), bytes.substr(2674 + 2640 + 44 * (1 + 6 * 2), 44));
    EXPECT_EQ(p.saddles.SaddleFixing, word(7396 + 80));
    EXPECT_EQ(p.nozzles[0].ProjectionLength, word(7490 + 124));
    EXPECT_EQ(static_cast<int>(p.nozzles[0].PositionCode), word(7490 + 152));
    EXPECT_EQ(p.nozzles[0].PadMaterial.text(), text(7490 + 220));
    EXPECT_EQ(p.channelFlange.GasketStandard.text(), text(7754 + 148));
    EXPECT_EQ(p.blankParts.entries[1].Quantity, word(7950 + 514));

    bytes.replace(7102, 2, 2, '\0');
    putBytes(file.text(), bytes);
    const Project u = LoadProjectFile(file, {Body::UTube, Stance::Horizontal});
    EXPECT_EQ(u.params.ConnectionPartsFlag, word(16));
    EXPECT_EQ(u.shell.HeadMaterial.text(), text(52));
    EXPECT_EQ(u.feedChannel.HeadStyle, word(76));
    EXPECT_EQ(u.tubesheet.TubeStraightLength, word(244));
    EXPECT_EQ(u.slideWays.LugMaterial.text(), text(702));
    EXPECT_EQ(u.InnerWeldDetails[0].DetailCode.text(), text(930));
}

TEST_F(ProjectFileTest, UnusedBytesSurviveALoadAndASaveElsewhere) {
    std::string bytes = patterned(9106 + 264);
    bytes.replace(7488, 2, {'\1', '\0'});
    for (std::size_t entry = 0; entry < 11; ++entry) bytes.replace(7950 + 534 + 4 * entry, 2, {'\2', '\0'});
    putBytes("other.05", bytes);
    EXPECT_EQ(saved(LoadProjectFile(installation.WorkDir / "other.05", plain)), bytes);
}

TEST_F(ProjectFileTest, BlankTextsAreBlanksAndUnassignedOnesZeroBytes) {
    const std::string bytes = saved(fresh());
    EXPECT_EQ(bytes.substr(56, 40), std::string(40, ' '));
    EXPECT_EQ(bytes.substr(362, 20), std::string(20, 0));
    EXPECT_EQ(bytes.substr(1524, 440), std::string(44, 0) + std::string(352, ' ') + std::string(44, 0));
    EXPECT_EQ(bytes.substr(7686 + 534, 5), std::string("\0\0\1\0 ", 5));
    EXPECT_EQ(bytes.substr(7686 + 1005, 13), ' ' + std::string(12, 0));
    EXPECT_EQ(bytes.substr(8704, 396), std::string(352, ' ') + std::string(44, 0));
}

TEST_F(ProjectFileTest, AShorterSaveKeepsTheOldTail) {
    Project project = fresh();
    project.nozzles.resize(5);
    const std::string longer = saved(project);
    project.nozzles.resize(3);
    EXPECT_EQ(saved(project).substr(9898), longer.substr(9898));
    EXPECT_EQ(LoadProjectFile(file, plain), project);
}

TEST_F(ProjectFileTest, AConvertedFileIsReadFourBytesFurtherOn) {
    putBytes(file.text(), saved(fresh()).insert(1524, "four"));
    EXPECT_EQ(LoadProjectFile(file, plain, 4), fresh());
}

TEST_F(ProjectFileTest, ADamagedFileIsRefused) {
    const std::string sound = saved(fresh());
    const auto withCount = [&](const char* count) {
        return std::string{sound}.replace(7488, 2, count, 2) + std::string(20000, 0);
    };
    for (const std::string& bytes :
         {std::string{}, sound.substr(0, 9105), withCount("\x33\0"), withCount("\xFF\xFF")}) {
        putBytes(file.text(), bytes);
        EXPECT_THROW(LoadProjectFile(file, plain), Failure);
    }
}

TEST_F(ProjectFileTest, LongMaterialsNeverReachTheConnectionParts) {
    Project project = fresh();
    project.pipeLink.BoltStandard = "GB5782";
    for (int i = 0; i < 4; ++i) project.blankParts.entries[i].Material = "0Cr18Ni9不锈钢";
    EXPECT_TRUE(fitsProjectFile(project.blankParts));
    EXPECT_EQ(saved(project).size(), 9106U);

    const Project loaded = LoadProjectFile(file, plain);
    EXPECT_EQ(loaded.blankParts, project.blankParts);
    EXPECT_EQ(loaded.pipeLink, project.pipeLink);

    project.blankParts.entries[9].Remark = "外购";
    EXPECT_FALSE(fitsProjectFile(project.blankParts));
}

TEST(NewProject, ALayoutNameThatDoesNotFitIsRefused) {
    EXPECT_NO_THROW(SetNewFileDefaults(Path{"C:\\" + std::string(73, 'a') + ".05"}, plain, {}));
    EXPECT_THROW(SetNewFileDefaults(Path{"C:\\" + std::string(74, 'a') + ".05"}, plain, {}), Failure);
}

TEST(ShellNozzles, TheFirstTenAreListed) {
    Project project;
    project.nozzles = {{.NozzleMark = "x", .PositionCode = NozzlePart::FeedStub}};
    project.nozzles.resize(12, {.NozzleMark = " a", .PositionCode = NozzlePart::Shell});
    EXPECT_EQ(ListShellNozzles(project), Texts(10, "a"));
}

} // namespace
} // namespace korvex::exchangers
