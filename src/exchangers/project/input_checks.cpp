#include "exchangers/project/input_checks.h"

#include "shared/tube_layout/pattern_file.h"

#include <algorithm>
#include <fmt/core.h>

namespace korvex::exchangers {
namespace {

using tube_layout::LayoutParams;
using tube_layout::PatternHeader;

constexpr int uTubePasses = 2;

struct Rule {
    bool broken;
    const char* message;
};

void check(Texts& faults, std::initializer_list<Rule> rules) {
    for (const Rule& rule : rules)
        if (rule.broken) faults.emplace_back(rule.message);
}

std::string comparisonRow(const std::string& passes, const LayoutParams& p, int gapBeforeTieRods) {
    const auto gap = [](int blanks) { return std::string(blanks, ' '); };
    return gap(2) + passes + gap(9) + BasicNumberText(p.NominalDiameter) + gap(11) +
           BasicNumberText(p.TubeOuterDiameter) + gap(8) + BasicNumberText(p.TubePitch) + gap(8) +
           entryAt(layoutPatternNames, p.TubeLayoutPattern - firstLayoutPattern) + gap(gapBeforeTieRods) +
           BasicNumberText(p.TieRodDiameter);
}

LayoutFileState checkLayoutFile(Texts& faults, const Project& project) {
    if (!hasLayoutFile(project)) return LayoutFileState::Missing;
    const LayoutParams entered = layoutParamsOf(project);
    const PatternHeader stored = tube_layout::readPatternHeader(patFile(project));
    if (stored.tagged && stored.passes == uTubePasses && stored.params == entered)
        return LayoutFileState::Matches;

    const std::string rule = std::string(68, '-') + ' ';
    faults.insert(faults.end(), {"布管图数据与所输换热器数据不符", rule,
                                 "管程数   公称直径   换热管外径  管间距   布管方式  拉杆直径", "输入内容",
                                 comparisonRow(numberText(uTubePasses), entered, 7),
                                 fmt::format("布管文件{}中内容", patFile(project).name()),
                                 comparisonRow(BasicNumberText(stored.passes), stored.params, 9), rule});
    return LayoutFileState::Differs;
}

void checkBaffles(Texts& faults, const Project& project) {
    const BaffleData& baffles = project.baffles;
    if (baffles.BaffleCount <= 0) return;

    const bool unequal = baffles.BaffleSpacingMode == 1;
    bool misplaced = baffles.FirstBaffleDistance <= 0;
    double lastBaffle = baffles.FirstBaffleDistance;
    for (int gap = 0; gap < baffles.BaffleCount - 1; ++gap) {
        const float spacing =
            unequal ? entryAt(baffles.BaffleSpacings, gap) : static_cast<float>(baffles.BaffleSpacing);
        misplaced = misplaced || (unequal && spacing <= 0);
        lastBaffle += spacing;
    }
    check(faults, {{misplaced, "折流板定位尺寸错"},
                   {lastBaffle > project.params.TubeLength, "折流板位置超出筒体"},
                   {project.tieRods.TieRodCount < 4, "设置折流板时,拉杆数不小于4"},
                   {project.tieRods.TieRodDiameter < 10, "拉杆直径不应小于10"}});
}

void checkImpingementPlate(Texts& faults, const Project& project) {
    if (project.params.ImpingementPlateFlag != 1) return;
    const float distance = project.impingementPlate.ImpingementPlateDistance;
    check(faults, {{project.impingementPlate.ImpingementNozzleMark.text().empty(), "没输入防冲板接管编号"},
                   {distance == 0 || distance > project.params.NominalDiameter / 2.0, "防冲板定位尺寸错"}});
}

bool lacksDetail(const WeldDetails& welds, int count) {
    return std::ranges::any_of(weldsInUse(welds, count),
                               [](const WeldDetailRec& weld) { return weld.DetailCode.text().empty(); });
}

} // namespace

InputCheck CheckInputData(const Project& project) {
    const MainParamData& params = project.params;
    const TubesheetData& sheet = project.tubesheet;
    Texts faults;
    check(faults, {{sheet.PassPartitionGrooveWidth < 1, "隔板槽宽度太小"},
                   {sheet.PassPartitionGrooveWidth > 20, "隔板槽宽度太大"},
                   {sheet.TubesheetThickness < 1, "管板厚度没输入"},
                   {patFile(project).empty(), "布管图文件名称为空"}});
    const LayoutFileState layout = checkLayoutFile(faults, project);
    check(faults, {{sheet.TubeWallThickness < 0.1F, "换热管壁厚太小"},
                   {params.TubeOuterDiameter < 5, "换热管直径太小"},
                   {params.TubeLength < 1, "没输入换热管长度"},
                   {sheet.TubePitch <= params.TubeOuterDiameter, "管间距太小"}});
    checkBaffles(faults, project);
    checkImpingementPlate(faults, project);
    check(faults,
          {{lacksDetail(project.ShellWeldDetails, params.ShellWeldDetailCount), "没输入筒体焊接节点数据"},
           {lacksDetail(project.InnerWeldDetails, project.feedChannel.WeldJointCount),
            "没输入进料管箱焊接节点数据"}});
    return {faults, layout};
}

} // namespace korvex::exchangers
