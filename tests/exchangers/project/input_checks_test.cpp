#include "exchangers/project/input_checks.h"

#include "exchangers/project/defaults.h"
#include "support/office.h"

namespace korvex::exchangers {
namespace {

class InputChecksTest : public OfficeTest {
protected:
    Project project = SetNewFileDefaults(installation.WorkDir / "U.06", {Body::UTube, Stance::Horizontal}, {});
};

void addBaffles(Project& p) {
    p.baffles = {.BaffleCount = 10, .FirstBaffleDistance = 300, .BaffleSpacing = 300};
    p.tieRods = {.TieRodCount = 4, .TieRodDiameter = 10};
}

TEST_F(InputChecksTest, EachFaultHasItsLine) {
    const struct {
        void (*spoil)(Project&);
        Texts faults;
    } cases[] = {
        {[](Project&) {}, {}},
        {[](Project& p) { p.tubesheet = {}; },
         {"隔板槽宽度太小", "管板厚度没输入", "布管图文件名称为空", "换热管壁厚太小", "管间距太小"}},
        {[](Project& p) { p.tubesheet.PassPartitionGrooveWidth = 21; }, {"隔板槽宽度太大"}},
        {[](Project& p) { p.params = {}; }, {"换热管直径太小", "没输入换热管长度"}},
        {addBaffles, {}},
        {[](Project& p) {
             addBaffles(p);
             p.params.TubeLength = 2999;
         },
         {"折流板位置超出筒体"}},
        {[](Project& p) {
             addBaffles(p);
             p.baffles.BaffleSpacingMode = 1;
             p.baffles.BaffleSpacings[8] = 2701;
         },
         {"折流板定位尺寸错", "折流板位置超出筒体"}},
        {[](Project& p) { p.baffles.BaffleCount = 1; },
         {"折流板定位尺寸错", "设置折流板时,拉杆数不小于4", "拉杆直径不应小于10"}},
        {[](Project& p) {
             p.params.ImpingementPlateFlag = 1;
             p.impingementPlate = {"a", 250};
         },
         {}},
        {[](Project& p) {
             p.params.ImpingementPlateFlag = 1;
             p.impingementPlate = {" ", 251};
         },
         {"没输入防冲板接管编号", "防冲板定位尺寸错"}},
        {[](Project& p) {
             p.params.ShellWeldDetailCount = 9;
             p.feedChannel.WeldJointCount = 1;
         },
         {"没输入筒体焊接节点数据", "没输入进料管箱焊接节点数据"}},
    };
    for (const auto& c : cases) {
        Project spoilt = project;
        c.spoil(spoilt);
        EXPECT_EQ(CheckInputData(spoilt).faults, c.faults);
    }
}

TEST_F(InputChecksTest, TheLayoutFileMustMatch) {
    EXPECT_EQ(CheckInputData(project).layout, LayoutFileState::Missing);
    putLines("U.pat", {"'TUBE_PATTERN' 2  500  25  32  3  0 "});
    EXPECT_EQ(CheckInputData(project).layout, LayoutFileState::Matches);

    putLines("U.pat", {"'TUBE_PATTERN' 4  500  25  32  9  0 "});
    const InputCheck check = CheckInputData(project);
    EXPECT_EQ(check.layout, LayoutFileState::Differs);
    ASSERT_EQ(check.faults.size(), 8U);
    EXPECT_EQ(check.faults[4], "  2          500            25         32        三角形        0");
    EXPECT_EQ(check.faults[5], "布管文件U.pat中内容");
    EXPECT_EQ(check.faults[6], "   4          500            25         32                  0");
}

} // namespace
} // namespace korvex::exchangers
