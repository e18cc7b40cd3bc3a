#include "exchangers/floating_head/record/record.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <fmt/core.h>

namespace korvex::floating_head {

// The layout of a ".w07" file.

static void walk(BinaryFields& io, PointXY& r) {
    io(r.x, r.y);
}

static void walk(BinaryFields& io, FlangeSpec& r) {
    io(r.tag, r.standard, r.pressure, r.material, r.liningMat, r.facing);
}

static void walk(BinaryFields& io, LugSpec& r) {
    io(r.tag, r.position, r.angle, r.material);
}

static void walk(BinaryFields& io, HeadSpec& r) {
    io(r.tag, r.thick, r.standard, r.material);
}

static void walk(BinaryFields& io, JackBolts& r) {
    io(r.count, r.diam, r.length, r.material);
}

static void walk(BinaryFields& io, ChannelBase& r) {
    io(r.tag, r.headType, r.partitionThick, r.partitionMat, r.stubLen, r.stubThick, r.stubMat, r.hasLugs,
       r.nozzleOffset);
}

static void walk(BinaryFields& io, ChannelCover& r) {
    io(r.tag, r.thick, r.material, r.hasLugs, r.lugMat, r.hasJackBolts, r.jackCount, r.jackDiam, r.jackLen,
       r.jackMat);
}

static void walk(BinaryFields& io, ChannelPlugs& r) {
    io(r.tag, r.number1, r.number2, r.extension1, r.extension2, r.offset1, r.offset2, r.material);
}

static void walk(BinaryFields& io, ChannelBlock& r) {
    io(r.tag, r.base, r.flange, r.lug, r.cover, r.head, r.plugs);
}

static void walk(BinaryFields& io, ShellBase& r) {
    io(r.tag, r.nozzleCount, r.length, r.thick, r.material);
}

static void walk(BinaryFields& io, Saddles& r) {
    io(r.tag, r.type, r.leftPos, r.spacing, r.height, r.leftSliding, r.rightSliding, r.material, r.padWidth,
       r.padThick, r.padMat);
}

static void walk(BinaryFields& io, ShellBlock& r) {
    io(r.tag, r.base, r.flangeTB, r.flangeOC, r.saddles);
}

static void walk(BinaryFields& io, NozzleEntry& r) {
    io(r.flangeStd, r.pressure, r.dn, r.facing, r.pairing, r.flangeMat, r.number, r.pipeOD, r.pipeThick, r.posL,
       r.height, r.location, r.viewPos, r.pipeMat, r.purpose, r.padOD, r.padThick, r.padMat, r.spare1,
       r.spare2);
}

static void walk(BinaryFields& io, NozzleBlock& r) {
    io(r.tag, r.count, r.entry);
}

static void walk(BinaryFields& io, OutCapBase& r) {
    io(r.tag, r.stubLen, r.stubThick, r.stubMat, r.hasLugs, r.hasJackBolts);
}

static void walk(BinaryFields& io, OutCapPlugs& r) {
    io(r.tag, r.number1, r.number2, r.extension1, r.extension2, r.material);
}

static void walk(BinaryFields& io, OutCapBlock& r) {
    io(r.tag, r.base, r.flange, r.head, r.lug, r.plugs, r.jackBolts);
}

static void walk(BinaryFields& io, AccessoryChoice& r) {
    io(r.tag, r.impingement, r.flowGuide, r.guideSupport, r.slideRails, r.bypass, r.dummyTubes, r.lockLugs);
}

static void walk(BinaryFields& io, ImpingementPlate& r) {
    io(r.tag, r.thick, r.length, r.material, r.height, r.nozzle, r.type);
}

static void walk(BinaryFields& io, FlowGuide& r) {
    io(r.tag, r.innerDiam, r.thick, r.material, r.edgeHeight, r.overlap, r.fixedLen, r.floatLen, r.place);
}

static void walk(BinaryFields& io, GuideSupport& r) {
    io(r.tag, r.thick, r.bevelLen, r.material, r.fixedLen, r.floatLen, r.place);
}

static void walk(BinaryFields& io, SlideRails& r) {
    io(r.tag, r.width, r.thick, r.material, r.overhang, r.bevelLen, r.angle, r.toTubesheet);
}

static void walk(BinaryFields& io, BypassBaffles& r) {
    io(r.tag, r.pairs, r.thick, r.material, r.spacing, r.distance);
}

static void walk(BinaryFields& io, DummyTubes& r) {
    io(r.tag, r.count, r.sameAsTubes, r.od, r.thick, r.material, r.pos);
}

static void walk(BinaryFields& io, LockLugs& r) {
    io(r.tag, r.pairs, r.material);
}

static void walk(BinaryFields& io, Accessories& r) {
    io(r.tag, r.select, r.impingement, r.flowGuide, r.guideSupport, r.slideRails, r.bypass, r.dummyTubes,
       r.lockLugs);
}

static void walk(BinaryFields& io, Tubes& r) {
    io(r.tag, r.count, r.thick, r.material, r.standard);
}

static void walk(BinaryFields& io, Tubesheet& r) {
    io(r.tag, r.spare, r.pitch, r.pattern, r.fixedThick, r.floatThick, r.material, r.grooveWidth, r.grooveDepth,
       r.groovePos, r.joint, r.acrossCentre);
}

static void walk(BinaryFields& io, Baffles& r) {
    io(r.tag, r.count, r.thick, r.cutDist, r.material, r.firstDist, r.cutSide, r.innerCut, r.innerFixed,
       r.innerFloat, r.equalSpacing, r.spacing, r.spacings);
}

static void walk(BinaryFields& io, TieRods& r) {
    io(r.tag, r.count, r.type, r.diam, r.material, r.nutStd, r.nutGrade, r.spacerSameAsTubes, r.spacerOD,
       r.spacerThick, r.spacerMat, r.pos);
}

static void walk(BinaryFields& io, BundleBlock& r) {
    io(r.tag, r.acc, r.tubes, r.tubesheet, r.baffles, r.tieRods);
}

static void walk(BinaryFields& io, FloatCover& r) {
    io(r.tag, r.flangeThick, r.studDiam, r.studCount, r.studCircle, r.stepDepth, r.flangeMat, r.headRadius,
       r.headThick, r.headMat, r.weldDepth, r.hasLugs, r.lugHeight, r.lugMat);
}

static void walk(BinaryFields& io, SplitRing& r) {
    io(r.tag, r.type, r.thick, r.material);
}

static void walk(BinaryFields& io, JointEntry& r) {
    io(r.gasketWidth, r.gasketThick, r.gasketKind, r.gasketMat, r.metalMat, r.gasketStd, r.studStd, r.studMat,
       r.nutStd, r.nutMat);
}

static void walk(BinaryFields& io, Joints& r) {
    io(r.tag, r.entry);
}

static void walk(BinaryFields& io, BlankPartBlock& r) {
    io(r.tag, r.drawNumber, r.name, r.material, r.quantity, r.unitWeight, r.remark, r.pos);
}

static void walk(BinaryFields& io, OtherBlock& r) {
    io(r.tag, r.floatCover, r.splitRing, r.joints, r.blanks);
}

static void walk(BinaryFields& io, BodyBlock& r) {
    io(r.tag, r.tubeBox, r.shell, r.nozzles, r.outCap, r.bundle, r.other);
}

static void walk(BinaryFields& io, MainParaBlock& r) {
    io(r.tag, r.diameter, r.tubePasses, r.grade, r.tubeDiam, r.tubeLen, r.blankCount);
}

static void walk(BinaryFields& io, TitleBlockData& r) {
    io(r.sheetCount, r.equipName, r.equipSpec, r.note, r.projectNo, r.drawingNo, r.sizeCode, r.scale);
}

static void walk(BinaryFields& io, TechDataBlock& r) {
    const auto conditions = [&](SideData& side) {
        io(side.designPress, side.workPress, side.designTemp, side.inletTemp, side.outletTemp, side.hydroPress,
           side.gasPress);
    };

    io(r.techSpare);
    conditions(r.shell);
    io(r.area, r.model, r.mainMaterial, r.vesselCategory, r.shell.medium, r.shell.mediumProps);
    io(r.weightEmpty, r.weightStainless, r.weightWater, r.weightOperating, r.regulation, r.designStd);
    conditions(r.tube);
    io(r.tube.medium, r.tube.mediumProps, r.shell.corrosion, r.tube.corrosion);
    io(r.shell.jointEffA, r.tube.jointEffA, r.shell.jointEffB, r.tube.jointEffB, r.shell.passes, r.tube.passes);
    io(r.insulMat, r.insulThick, r.paint, r.paintStd, r.headMinThick);
    io(r.codes, r.materialReq, r.materialNdt, r.weldProc, r.testPlate);
    for (SideData* side : {&r.shell, &r.tube})
        io(side->ndtClassA, side->ndtClassB, side->ndtStdA, side->ndtStdB);
    io(r.heatTreatment, r.surfaceTreatment, r.orientation, r.packing, r.rodRows, r.rodMaterials, r.rods);
}

static void walk(BinaryFields& io, WeldJointEntry& r) {
    io(r.code, r.thickD, r.thickT, r.thickE, r.name);
}

static void walk(BinaryFields& io, WeldJointBlock& r) {
    io(r.tag, r.channelCount, r.channel, r.shellCount, r.shell, r.outCapCount, r.outCap);
}

static void walk(BinaryFields& io, NonStdFlange& r) {
    io(r.outerDiam, r.boltCircle, r.d2, r.d3, r.d4, r.dn, r.thick, r.height, r.hubHeight, r.grooveWidth,
       r.tongueWidth, r.studSize, r.studCount, r.thick1, r.thick2, r.holeDiam);
}

static void walk(BinaryFields& io, FtHrqRecord& r) {
    io(r.versionText, r.mainPara, r.body, r.titleBlock, r.techData, r.weldJoints, r.patFileName,
       r.pipeGasketCode, r.imperialPipes, r.shellFlangeOCSpecial, r.outCapFlangeSpecial, r.outCapNozzlesFlanged,
       r.outCapNozzles, r.tieRodPosExtra, r.tailSpare);
}

FtHrqRecord readProject(const Path& file) {
    constexpr std::size_t recordSize = 8192;
    const std::string bytes = readBytes(file);
    if (bytes.size() < recordSize)
        throw Failure(fmt::format("文件 {} 不是完整的浮头式换热器数据文件。", file.text()));
    return decodeBlock<FtHrqRecord>(bytes);
}

void writeProject(const Path& file, const FtHrqRecord& data) {
    replaceFileStart(file, encodeBlock(data));
}

} // namespace korvex::floating_head
