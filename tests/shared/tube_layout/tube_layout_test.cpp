#include "platform/failure.h"
#include "shared/tube_layout/pattern_file.h"
#include "shared/tube_layout/results.h"
#include "support/office.h"

namespace korvex::tube_layout {
namespace {

constexpr LayoutParams square{600, 25, 32, 4, 12};

class TubeLayoutTest : public OfficeTest {
protected:
    /// Three lines each way, 32 apart; a tie rod on one crossing and one apart; one irregular U-tube.
    void leaveEdit() const {
        putLines("bjied.txt", {"(0.0 0.0 0.0)", "(90.0 0.0 0.0)", "", "(0.5 90.0 0.0)", "(90.0 0.5 0.0)",
                               "(0.5 90.0 0.0)", "(0.0 1.0 0.0)", "(7.0 7.0 0.0)"});
        putLines("number.txt", {"grid", "6", "(-32 48 0)", "(32 48 0)", "(-32 16 0)", "(32 16 0)",
                                "(-32 -16 0)", "(32 -16 0)", "(-32 -16 0)", "(-32 48 0)", "(0 -16 0)",
                                "(0 48 0)", "(32 -16 0)", "(32 48 0)"});
        putLines("lagansj.txt", {"(32.0 49.5 0.0)", "(100.0 -0.5 0.0)"});
        putLines("buguiz.txt", {"(60.0 30.0 0.0)", "(0.0 -50.0 0.0)"});
    }
    void readBack(Spacing spacing) const { ReadBackTubeLayout(workDir, workDir / "a.pat", square, spacing); }

    const Path workDir = installation.WorkDir;
};

TEST_F(TubeLayoutTest, TheEditBecomesThePatternFile) {
    leaveEdit();
    readBack(Spacing::Joined);
    EXPECT_EQ(linesOf("a.pat"),
              (Texts{"'TUBE_PATTERN' 1  600  25  32  4  12 ", " 1 ", " 3 ", " 0  0 ", " 90  0 ", " .5  90 ",
                     " 2 ", " 32  49.5  1 ", " 100 -.5  0 ", " 10 ", " 2 ", " 60  30 ", " 0 -50 ", " 3 ",
                     " 3  16  32  16 ", " 1  50  60  30 ", " 2  48  0  48 "}));
    for (const char* name : {"bjied.txt", "number.txt", "lagansj.txt", "buguiz.txt"})
        EXPECT_FALSE(exists(name));
}

TEST_F(TubeLayoutTest, TheHeaderReadsBackInEitherSpacing) {
    for (const Spacing spacing : {Spacing::Joined, Spacing::Zones}) {
        leaveEdit();
        readBack(spacing);
        const PatternHeader header = readPatternHeader(workDir / "a.pat");
        EXPECT_TRUE(header.tagged);
        EXPECT_EQ(header.passes, 1);
        EXPECT_EQ(header.params, square);
    }
    EXPECT_EQ(linesOf("a.pat")[4], " 90            0 ");
}

TEST_F(TubeLayoutTest, AShortInputLeavesEverythingAsItWas) {
    leaveEdit();
    putLines("number.txt", {"grid", "2", "(0 0 0)"});
    putLines("a.pat", {"old"});
    EXPECT_THROW(readBack(Spacing::Joined), Failure);
    EXPECT_EQ(linesOf("a.pat"), Texts{"old"});
    EXPECT_TRUE(exists("bjied.txt"));
}

TEST(TubePattern, AJointNeedsLessThanAMillimetre) {
    const EditedLayout layout{.boundary = {{{0, 0}, {9, 0}}, {{10, 0}, {0, 9}}, {{0, 9}, {0, 0}}}};
    EXPECT_TRUE(buildPattern(layout, square).regions.empty());
}

TEST(TubePattern, CentresWithinHalfAPitchAreOne) {
    const auto tubes = [](float length) {
        return buildPattern({.gridLines = {{{0, 5}, {length, 5}}}}, square).tubeCount;
    };
    EXPECT_EQ(tubes(16), 1);
    EXPECT_EQ(tubes(17), 2);
}

TEST(TubePattern, SlopedLinesCrossOnlyInsideBoth) {
    EXPECT_EQ(LineIntersection({{0, 0}, {8, 8}}, {{0, 4}, {4, 0}}), (Point{2, 2}));
    EXPECT_FALSE(LineIntersection({{2, 2}, {8, 8}}, {{0, 4}, {4, 0}}));
    EXPECT_TRUE(hasSlope({{0, 0}, {100, 173.25F}}, PatternSlope(3)));
}

TEST_F(TubeLayoutTest, TheGeneratorsResultsAreRead) {
    EXPECT_FALSE(readLayoutRefusal(workDir));
    EXPECT_TRUE(readDrawingCodes(workDir).empty());
    EXPECT_THROW(readCutDistance(workDir), Failure);

    putLines("information.txt", {"管间距太小,请修改"});
    putLines("jt.inf", {"  2301 管板", "", "62"});
    putLines("lgshj.da", {"   2", "  1.5  -2.5", " 3,4", "  120"});
    EXPECT_EQ(readLayoutRefusal(workDir), "管间距太小");
    EXPECT_EQ(readDrawingCodes(workDir), (Texts{"2301", "62"}));
    const LayoutCounts counts = readLayoutCounts(workDir, CountsEnd::AtTubes);
    EXPECT_EQ(counts.tieRods, (std::vector<Point>{{1.5, -2.5}, {3, 4}}));
    EXPECT_EQ(counts.tubes, 120);
    EXPECT_THROW(readLayoutCounts(workDir, CountsEnd::AtBaffleHoles), Failure);
}

} // namespace
} // namespace korvex::tube_layout
