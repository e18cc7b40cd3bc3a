#include "exchangers/floating_head/inputs/generator_inputs.h"

#include "exchangers/floating_head/inputs/input_writer.h"
#include "shared/suite/pub_data.h"

namespace korvex::floating_head {

void writeGeneratorInputs(FtHrqRecord& data, PipeSeries series, const Path& workDir,
                          const std::function<void()>& convertLayout) {
    if (data.mainPara.tubePasses == 4) data.mainPara.tubePasses = 42;
    const InputWriter writer{data, workDir};
    PipeLinkRec link = pipeFlangeLink(data);

    writer.writeGasketInputs();
    writer.writeMainInputs();
    writer.writeBaffleInputs();
    writer.writeShellCoverInputs();
    writer.writeChannelInputs();
    writer.writeTitleBlockInputs();
    writer.writeSaddleInputs();
    writer.writeShellInputs();
    writer.writeFlangeInputs();
    writer.writeChannelCoverInputs();
    writer.writeTechDataInputs();
    writer.writeNozzleInputs();
    WriteBoltList(workDir, link, series, "GPLink.txt");
    writer.writeWeldDetailInputs();
    writer.writeSlideRailInputs();
    writer.writeBundleInputs();
    convertLayout();
    writer.writeSplitRingInputs();
    writer.writeFloatingHeadInputs();
    writer.writeBlankPartInputs();
    writer.writeSpecialFlangeInputs();
}

void writeComponentRecord(const FtHrqRecord& data, const Path& workDir) {
    const std::int16_t flangeSize = toInt16(ItemReader{workDir / "sbfl1.sj"}.number());
    ItemReader scales{workDir / "fbjl.tmp"};
    scales.line();
    scales.line();

    const ChannelBlock& channel = data.body.tubeBox;
    const bool hasHead = channel.base.headType != 0;
    const JointEntry& joint = data.body.other.joints.entry[PipeFlangeJoint];
    writePubData(workDir, {.PubKind = 1,
                           .PubDN = data.mainPara.diameter,
                           .PubShellThickness = data.body.shell.base.thick,
                           .PubShellHeight = data.body.shell.base.length,
                           .PubHead1Thickness = hasHead ? channel.head.thick : channel.cover.thick,
                           .PubHead1Code = static_cast<std::int16_t>(hasHead ? 1 : 2),
                           .PubHead2Thickness = data.body.outCap.head.thick,
                           .PubHead2Code = 1,
                           .PubFlangeSize = flangeSize,
                           .PubPipeSeries = data.imperialPipes,
                           .PubScale = scales.single(),
                           .PubTitleCode = data.titleBlock.sizeCode,
                           .PubBoltStd = joint.studStd,
                           .PubNutStd = joint.nutStd,
                           .PubBoltMat = joint.studMat,
                           .PubNutMat = joint.nutMat,
                           .PubGasketStd = joint.gasketStd,
                           .PubGasketMat = joint.gasketMat.padded(),
                           .PubGasketThickness = toInt16(joint.gasketThick)});
}

PipeLinkRec pipeFlangeLink(const FtHrqRecord& data) {
    const JointEntry& joint = data.body.other.joints.entry[PipeFlangeJoint];
    const auto cut = [](const auto& field) { return cutAtDoubleBlank(field.text()); };
    return {.BoltStandard = cut(joint.studStd),
            .NutStandard = cut(joint.nutStd),
            .GasketStandard = cut(joint.gasketStd),
            .BoltMaterial = cut(joint.studMat),
            .NutMaterial = cut(joint.nutMat),
            .GasketMaterial = cut(joint.gasketMat),
            .GasketName = cut(joint.metalMat),
            .GasketThickness = numberText(joint.gasketThick),
            .GasketTypeCode = data.pipeGasketCode.text(),
            .GasketKind = joint.gasketKind,
            .BoltKind = joint.gasketWidth};
}

} // namespace korvex::floating_head
