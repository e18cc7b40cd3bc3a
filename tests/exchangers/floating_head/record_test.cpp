#include "exchangers/floating_head/record/checks.h"
#include "exchangers/floating_head/record/tube_sizes.h"
#include "platform/failure.h"
#include "platform/gbk.h"
#include "sample_project.h"
#include "support/office.h"

#include <cstring>

namespace korvex::floating_head {
namespace {

using FloatingHeadRecord = OfficeTest;
const Path project{"C:\\ZqTemp\\E1.w07"};

template <class Number>
Number numberAt(const std::string& bytes, std::size_t offset) {
    Number value{};
    std::memcpy(&value, &bytes.at(offset), sizeof value);
    return value;
}

TEST_F(FloatingHeadRecord, ANewProjectHasItsValuesAtTheirOffsets) {
    writeProject(project, InitNewProject("Floatix 1.0.0"));
    const std::string bytes = bytesOf("E1.w07");
    ASSERT_EQ(bytes.size(), 8192U);

    const std::pair<int, std::string> texts[] = {{0, "Floatix 1.0.0 "},
                                                 {40, "##01"},
                                                 {56, "#1####1###10"},
                                                 {120, "##11"},
                                                 {150, std::string(20, ' ')},
                                                 {172, "##12"},
                                                 {202, "##13"},
                                                 {278, "##14"},
                                                 {324, "##15"},
                                                 {376, "##2###20"},
                                                 {410, "##21"},
                                                 {462, "##22"},
                                                 {514, "##23"},
                                                 {574, "##x#"},
                                                 {1588, "##3###30"},
                                                 {1624, "##31"},
                                                 {1676, "##32"},
                                                 {1722, "##33"},
                                                 {1752, "##34"},
                                                 {1826, "#45###50##40"},
                                                 {1852, "##41"},
                                                 {1894, "##42"},
                                                 {1932, "##43"},
                                                 {1966, "##44"},
                                                 {2002, "##45"},
                                                 {2034, "##46"},
                                                 {2274, "##47"},
                                                 {2300, "##51"},
                                                 {2350, "##52"},
                                                 {2404, "##53"},
                                                 {2550, "##54"},
                                                 {2854, "##6###60"},
                                                 {2942, "##61"},
                                                 {2970, "##62"},
                                                 {3614, "石棉橡胶板 "},
                                                 {3922, "##63"},
                                                 {4494, "浮头式换热器 "},
                                                 {4594, "8080 "},
                                                 {4614, "R "},
                                                 {5052, std::string(418, ' ')},
                                                 {5952, "##80"},
                                                 {6970, std::string(110, ' ')}};
    for (const auto& [offset, text] : texts)
        EXPECT_EQ(bytes.substr(offset, toGbk(text).size()), toGbk(text)) << offset;

    const std::pair<int, int> numbers[] = {
        {44, 600}, {52, 6000}, {256, 120}, {386, 5800}, {512, 1},  {528, 1},    {1804, 180}, {1930, 1},
        {2044, 2}, {2400, 2},  {2436, 3},  {2546, 300}, {2548, 0}, {2868, 630}, {3448, 20},  {3606, 1}};
    for (const auto& [offset, value] : numbers)
        EXPECT_EQ(numberAt<std::int16_t>(bytes, offset), value) << offset;
    EXPECT_EQ(numberAt<float>(bytes, 2066), -200);
    EXPECT_EQ(numberAt<float>(bytes, 2396), 200);

    const std::pair<int, int> spares[] = {{1444, 144}, {2354, 10}, {3764, 158}, {4640, 4},
                                          {5642, 10},  {5892, 60}, {6914, 56},  {7434, 758}};
    for (const auto& [offset, size] : spares)
        EXPECT_EQ(bytes.substr(offset, size), std::string(size, '\0')) << offset;
}

TEST_F(FloatingHeadRecord, KeepsEveryByteThatNobodySets) {
    std::string bytes;
    for (int i = 0; i < 8200; ++i) bytes += static_cast<char>(i * 37 + i / 256);
    putBytes("E1.w07", bytes);

    FtHrqRecord data = readProject(project);
    EXPECT_EQ(data.techData.tube.designTemp, numberAt<std::int16_t>(bytes, 4868));
    EXPECT_EQ(data.techData.tube.passes, numberAt<std::int16_t>(bytes, 4964));
    EXPECT_EQ(data.weldJoints.outCapCount, numberAt<std::int16_t>(bytes, 6632));
    EXPECT_EQ(data.outCapFlangeSpecial.dn, numberAt<std::int16_t>(bytes, 7123));
    EXPECT_EQ(data.outCapNozzles[1].location, numberAt<std::int16_t>(bytes, 7362));

    data.techData.tube.ndtClassB = "一二三四五六七八九十甲";
    data.techData.rods[2][1] = "J427";
    writeProject(project, data);
    EXPECT_EQ(bytesOf("E1.w07"),
              bytes.replace(5310, 20, toGbk("一二三四五六七八九十")).replace(5722, 10, "J427      "));

    putBytes("E1.w07", bytes.substr(0, 8191));
    EXPECT_THROW(readProject(project), Failure);
}

TEST_F(FloatingHeadRecord, HoldsThirtyFiveTieRodsInTwoArrays) {
    std::vector<PointXY> rods;
    for (int rod = 1; rod <= 40; ++rod) rods.push_back({static_cast<float>(rod), 0});
    FtHrqRecord data;
    setTieRodPositions(data, rods);

    EXPECT_EQ(data.body.bundle.tieRods.count, 35);
    EXPECT_EQ(data.body.bundle.tieRods.pos[25].x, 0);
    EXPECT_EQ(data.tieRodPosExtra[0].x, 26);
    EXPECT_EQ(data.tieRodPosExtra[10].x, 0);
    EXPECT_EQ(tieRodPositions(data).back().x, 35);
}

TEST(TubeSizes, FollowTheStandardSeries) {
    const int cases[][3] = {{0, 0, 10}, {14, 19, 10}, {18, 0, 0},  {19, 25, 12},
                            {24, 0, 0}, {25, 32, 16}, {57, 72, 16}};
    for (const auto& [tube, pitch, rod] : cases) {
        EXPECT_EQ(tubePitch(tube), pitch) << tube;
        EXPECT_EQ(tieRodDiameter(tube), rod) << tube;
    }
}

TEST_F(FloatingHeadRecord, TheChecksStopAtTheFirstFault) {
    FtHrqRecord data = sampleProject();
    const auto faults = [&] { return runDataChecks(data, installation.WorkDir); };
    data.outCapNozzlesFlanged = 1;
    data.body.shell.base.nozzleCount = 1;
    data.body.bundle.tieRods.count = 0;
    data.body.bundle.acc.select.impingement = 1;
    data.body.bundle.acc.impingement.nozzle = "a";
    data.titleBlock.drawingNo = "";
    data.mainPara.tubePasses = 42;
    data.body.tubeBox.base.nozzleOffset = -9;

    EXPECT_EQ(faults(), Texts{"请先输入布管图数据!"});
    for (const Texts& lines : {Texts{}, Texts{"'TUBE_PATTERN'"}, Texts{" 'TUBE_PATTERN' 2"}}) {
        putLines("E1.pat", lines);
        EXPECT_EQ(faults(), Texts{"布管图数据错，必须重新输入!"});
    }
    putLines("E1.pat", {"'TUBE_PATTERN' 2"});
    EXPECT_EQ(faults(), (Texts{"壳体缺少下接管!", "缺少外头盖上接管!", "缺少外头盖下接管!"}));
    data.outCapNozzlesFlanged = 0;
    data.body.shell.base.nozzleCount = 30000;
    EXPECT_EQ(faults(), Texts{"拉杆数量有误!"});
    data.body.bundle.tieRods.count = 2;
    EXPECT_EQ(faults(), Texts{"防冲板所在管口编号有误!"});
    data.body.bundle.acc.impingement.nozzle = " c";
    EXPECT_EQ(faults(), Texts{"请先运行[生成布管图文件]!"});
    withNodesOfEachKind(
        {"lgshj.da"}, [] {},
        [&] {
            try {
                faults();
                ADD_FAILURE() << "taken as it stands";
            } catch (const Failure& refused) {
                EXPECT_STREQ(refused.what(), "无法读取文件 C:\\ZqTemp\\lgshj.da：该名称不是一个普通文件。");
            }
        });
    putLines("lgshj.da", {});
    EXPECT_EQ(faults(), Texts{"请填写总图号!"});
    data.titleBlock.drawingNo = "R1";
    EXPECT_EQ(faults(), Texts{"请修改管箱接管安装偏心距!"});
    data.body.tubeBox.base.nozzleOffset = -10;
    EXPECT_EQ(faults(), Texts{});
}

} // namespace
} // namespace korvex::floating_head
