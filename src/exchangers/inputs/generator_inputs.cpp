#include "exchangers/inputs/generator_inputs.h"

#include "exchangers/inputs/input_file.h"
#include "exchangers/inputs/main_input.h"
#include "platform/files.h"
#include "shared/tube_layout/hand_off.h"

#include <algorithm>

namespace korvex::exchangers {
namespace {

std::span<Text44> fromEntry1(std::span<Text44> texts) {
    return texts.subspan(1);
}

int weldRodCount(const TechReqBlock& required) {
    return std::clamp(integerPart(required.WeldRodCount), 0, TechReqBlock::weldRodRoom);
}

InputFile requirementLines(InputFile out, Project& project) {
    TechReqBlock& required = project.requirements;
    if (const std::string joint = entryAt(tubeJointNames, project.params.TubeJointType); !joint.empty())
        required.ExtraDesignTexts[TechReqBlock::tubeJointEntry] = joint;

    out.line(fromEntry1(required.ShellDesignTexts)).line(fromEntry1(required.TubeDesignTexts));
    out.line(fromEntry1(required.ExtraDesignTexts)).line(fromEntry1(required.RequirementTexts));
    out.line(fromEntry1(required.WeldRodMaterials));
    const int rods = weldRodCount(required);
    for (int row = 1; row <= rods; ++row) {
        for (int column = 1; column <= rods; ++column) out.add(required.WeldRodTable[column][row]);
        out.line();
    }
    return out;
}

InputFile constructionLine(InputFile out, const Project& project) {
    out.add(project.construction.stance);
    if (!project.hasUTubes()) out.add(project.construction.body == Body::Plain);
    return out.line();
}

} // namespace

void WriteGeneratorInputs(const Path& workDir, Project& project, const InputOptions& options) {
    makeDirectory(workDir);
    if (options.shellFollowsTubes) project.params.TubeLength = project.tubesheet.TubeStraightLength;

    const auto newFile = [&] { return InputFile{project, options}; };
    TitleBlock& title = project.title;
    const auto titleTexts = fromEntry1(title.TitleTexts).first(TitleBlock::SheetCountText);

    newFile().line(weldRodCount(project.requirements)).save(workDir / "lm.da");
    requirementLines(newFile(), project).save(workDir / "cc");
    newFile().line(titleTexts, title.SheetSizeCode, title.ScaleDenominator).save(workDir / "btdat");
    writeMainInput(workDir, project, options);
    newFile().line(project.tieRods.TieRodType).save(workDir / "khjlg.da");
    constructionLine(newFile(), project).save(workDir / "hrqxings.da");
    newFile().line("'aaa'", project.construction.stance).save(workDir / "zt8.da");
    tube_layout::writeTieRodDiameter(workDir, project.tieRods.TieRodDiameter);
    writeBoltListWithThickness(workDir, project.pipeLink, project.pipeSeries);
}

} // namespace korvex::exchangers
