#include "exchangers/floating_head/inputs/input_writer.h"

#include <fmt/core.h>

#include <cmath>

namespace korvex::floating_head {
namespace {

int studHole(const FloatCover& cover) {
    return cover.studDiam + (cover.studDiam < 20 ? 2 : 3);
}

const char* typeMarker(const SplitRing& ring) {
    return ring.type == 0 ? "'A'" : "'B'";
}

int rightPosition(const Saddles& saddles) {
    return saddles.leftPos + saddles.spacing;
}

/// The generators expect it cut to two decimals, not rounded.
std::string massItem(float mass) {
    return FormatNumberDigits(static_cast<float>(std::trunc(mass * 100.0) / 100), 0) + '$';
}

} // namespace

void InputWriter::writeGasketInputs() const {
    PrintFile out;
    for (const JointEntry& joint : inUse(joints, PipeFlangeJoint))
        out.each(joint.gasketWidth, joint.gasketThick, joint.gasketKind,
                 quoteItems(joint.gasketMat, joint.metalMat, joint.gasketStd));
    out.save(workDir / "fztdp.in");
}

void InputWriter::writeMainInputs() const {
    const ChannelPlugs& plugs = channel.plugs;
    const int stepDiameter = mainPara.diameter - 3;

    PrintFile out;
    out.each(mainPara.diameter, mainPara.tubePasses, mainPara.grade);
    out.each(bareItem(data.titleBlock.drawingNo.text()), data.titleBlock.sizeCode);
    out.each(shell.base.thick, shell.base.length, shell.saddles.leftPos, rightPosition(shell.saddles),
             shell.saddles.height, shell.base.nozzleCount);
    out.each(mainPara.tubeDiam, mainPara.tubeLen);
    out.each(channel.base.headType + 1, channel.base.stubThick, channel.base.stubLen, channel.head.thick,
             tubesheet.groovePos, channel.base.partitionThick, channel.base.nozzleOffset);
    for (const auto side : {NozzleEntry::Upper, NozzleEntry::Lower})
        for (const NozzleEntry& nozzle : bodyNozzles(data))
            if (nozzle.location == NozzleEntry::OnChannel && nozzle.viewPos == side) out.each(nozzle.posL);
    out.each(shellCover.base.stubThick, shellCover.base.stubLen, shellCover.head.thick,
             shellCover.plugs.extension1, shellCover.plugs.extension2);
    out.each(channel.cover.thick, stepDiameter, quoteItem(channel.cover.material), channel.cover.hasLugs,
             quoteItem(channel.cover.lugMat));
    out.each(tubesheet.fixedThick, stepDiameter, tubesheet.grooveDepth, tubesheet.grooveWidth);
    out.each(typeMarker(splitRing), splitRing.thick, quoteItem(splitRing.material));
    out.each(floatCover.studCircle, studHole(floatCover), tubesheet.floatThick, floatCover.flangeThick,
             floatCover.stepDepth, floatCover.headRadius, floatCover.headThick);
    out.each(plugs.extension1, plugs.offset1);
    out.save(workDir / "fzt.in");

    write("gxgss.da", quoteItem(plugs.number1), plugs.extension1, quoteItem(plugs.material), plugs.offset1);
    write("gxgsx.da", quoteItem(plugs.number2), plugs.extension2, quoteItem(plugs.material), plugs.offset2);

    const JointEntry& joint = joints[PipeFlangeJoint];
    write("gqlj.da", floatCover.studCount, floatCover.studDiam,
          quoteItems(joint.studStd, joint.studMat, joint.nutStd, joint.nutMat));
}

void InputWriter::writeChannelInputs() const {
    const ChannelBase& base = channel.base;
    write("ftgx.in", mainPara.diameter, base.stubThick, base.stubLen, base.headType ? channel.head.thick : 0,
          mainPara.tubePasses, base.partitionThick, tubesheet.groovePos, base.nozzleOffset, base.hasLugs,
          channel.lug.position, channel.lug.angle,
          quoteItems(base.stubMat, channel.head.material, base.partitionMat, channel.lug.material,
                     channel.plugs.material, channel.head.standard),
          channel.plugs.extension1, channel.plugs.extension1, channel.plugs.offset1);
}

void InputWriter::writeChannelCoverInputs() const {
    const ChannelCover& cover = channel.cover;
    const int jackBolts = cover.hasJackBolts ? cover.jackCount : 0;
    write("pg.in", cover.thick, mainPara.tubePasses, tubesheet.groovePos, tubesheet.grooveWidth,
          tubesheet.grooveDepth, mainPara.diameter - 3, quoteItem(cover.material), jackBolts,
          nozzleOffsetSign());
    writeJackBolts("dqls1", {cover.jackCount, cover.jackDiam, cover.jackLen, cover.jackMat}, jackBolts);
}

void InputWriter::writeJackBolts(const std::string& stem, const JackBolts& bolts, int fitted) const {
    const double d = bolts.diam;
    const auto mass = static_cast<float>(d * (d * 3.14159) / 4 * (1.2 * d + bolts.length) * 7.85e-6);
    write(stem + "sl.in", fitted);
    write(stem + ".in", bolts.diam, bolts.length, bolts.material.text() + '$',
          massItem(static_cast<float>(bolts.count) * mass), massItem(mass));
}

void InputWriter::writeFlangeInputs() const {
    // The generators' code for each stored facing; 0 where the item is left out.
    using FacingCodes = std::array<int, 4>;
    constexpr FacingCodes female{4, 0, 11, 0}, male{0, 5, 0, 12};

    const struct {
        const char* name;
        const FlangeSpec& flange;
        int firstStandard;
        FacingCodes facingCodes;
        Joint joint;
        const FlangeSpec* mate = nullptr;
    } files[] = {
        {"fmgs.in", channel.flange, 1, female, ChannelJoint},
        {"sbfl.in", shell.flangeTB, 1, female, ShellJoint},
        {"wtgcfl.in", shell.flangeOC, 0, male, ShellCoverJoint},
        {"wtgs.in", shellCover.flange, 1, female, ShellCoverJoint, &shell.flangeOC},
    };

    for (const auto& file : files) {
        const JointEntry& joint = joints[file.joint];
        PrintFile out;
        out.line(0, 0, 1);
        out.add(0, 0, file.flange.standard + file.firstStandard);
        if (const int code = entryAt(file.facingCodes, file.flange.facing)) out.add(code);
        out.line(file.flange.pressure, 0);
        out.line(0, 0, 0, 0);
        out.add(quoteItems(file.flange.liningMat, file.flange.material));
        if (file.mate) out.add(quoteItems(file.mate->liningMat, file.mate->material));
        out.lineWith(Spacing::Commas, quoteItems(joint.studMat, joint.nutMat, joint.gasketKind, joint.studStd,
                                                 joint.nutStd, joint.gasketStd));
        out.save(workDir / file.name);
    }
}

void InputWriter::writeSpecialFlangeInputs() const {
    const auto writeFlange = [this](const char* name, const NonStdFlange& f) {
        write(name, fmt::format("{},{},{},{},{}", f.outerDiam, f.boltCircle, f.d2, f.d3, f.d4),
              fmt::format("{},{},{},{},{},{}", f.dn, f.thick, f.height, f.hubHeight, f.grooveWidth,
                          f.tongueWidth),
              fmt::format("{},{},{},{},{}", f.thick1, f.thick2, f.holeDiam, f.studSize, f.studCount));
    };
    writeFlange("nswtgfl.in", data.outCapFlangeSpecial);
    writeFlange("nswtgcfl.in", data.shellFlangeOCSpecial);
}

void InputWriter::writeShellInputs() const {
    write("fkt.in", mainPara.diameter, shell.base.thick, shell.base.length, shell.saddles.height,
          shell.base.nozzleCount, quoteItem(shell.base.material), shell.saddles.leftPos,
          rightPosition(shell.saddles));
}

void InputWriter::writeSaddleInputs() const {
    const Saddles& saddles = shell.saddles;
    write("aszz.in", saddles.type, saddles.leftSliding, saddles.rightSliding, saddles.height, saddles.padWidth,
          saddles.padThick, quoteItems(saddles.material, saddles.padMat));
}

void InputWriter::writeShellCoverInputs() const {
    const OutCapBase& base = shellCover.base;
    const OutCapPlugs& plugs = shellCover.plugs;
    const int diameter =
        shellCover.flange.standard <= 2 ? mainPara.diameter + 100 : data.outCapFlangeSpecial.dn;
    const int jackBolts = base.hasJackBolts ? shellCover.jackBolts.count : 0;

    write("fwtg.in", diameter, base.stubThick, base.stubLen, shellCover.head.thick, base.hasLugs,
          shellCover.lug.position, shellCover.lug.angle, 2,
          quoteItems(base.stubMat, shellCover.head.material, shellCover.lug.material, plugs.material,
                     shellCover.head.standard),
          plugs.extension1, plugs.extension2, jackBolts, data.outCapNozzlesFlanged);
    writeJackBolts("dqls2", shellCover.jackBolts, jackBolts);

    const Texts thread{"'3/4\"$'", "'ZG3/4\"$'", "'螺纹$'"};
    write("wtgjgs.in", thread, "'放气口$'", "'      $'", quoteItems(plugs.extension1, plugs.number1));
    write("wtgjgx.in", thread, "'排液口$'", "'      $'", quoteItems(plugs.extension2, plugs.number2));
}

void InputWriter::writeNozzleInputs() const {
    int onShell = 0, onShellCover = 0;
    for (const NozzleEntry& nozzle : bodyNozzles(data))
        if (nozzle.location == NozzleEntry::OnChannel)
            writeNozzle(nozzle.viewPos == NozzleEntry::Upper ? "fjgs.in" : "fjgx.in", nozzle);
        else
            writeNozzle(fmt::format("fktjg{}.in", ++onShell), nozzle);
    for (const NozzleEntry& nozzle : shellCoverNozzles(data))
        writeNozzle(fmt::format("fwtgjg{}.in", ++onShellCover), nozzle);
}

void InputWriter::writeNozzle(const std::string& name, const NozzleEntry& nozzle) const {
    const JointEntry& joint = joints[PipeFlangeJoint];
    const int angle = nozzle.viewPos == NozzleEntry::Upper ? 90 : 270;

    PrintFile out;
    out.each(nozzle.pairing, nozzle.pipeOD, nozzle.dn, nozzle.pressure, nozzle.facing, nozzle.height, 0, angle);
    out.line(0, 0);
    out.each(nozzle.padOD, quoteItems(nozzle.flangeStd, joint.studStd, joint.nutStd));
    out.each(nozzle.pipeThick, nozzle.padThick, joint.gasketThick);
    out.each(quoteItems(nozzle.pipeMat, nozzle.flangeMat, nozzle.padMat, joint.studMat, joint.nutMat,
                        joint.metalMat));
    out.each(nozzle.posL, quoteItems(nozzle.number, nozzle.purpose));
    out.save(workDir / name);
}

void InputWriter::writeFloatingHeadInputs() const {
    const FloatCover& cover = floatCover;
    write("ftg.in", cover.headRadius, cover.headThick, mainPara.tubePasses, channel.base.partitionThick,
          tubesheet.groovePos, cover.hasLugs ? cover.lugHeight : 0, mainPara.diameter, cover.flangeThick,
          cover.studCircle, cover.studCount, studHole(cover), cover.stepDepth,
          quoteItems(channel.base.partitionMat, cover.headMat, cover.lugMat, cover.flangeMat), cover.weldDepth);
}

void InputWriter::writeSplitRingInputs() const {
    write("gq.in", typeMarker(splitRing), mainPara.diameter, floatCover.studCircle, studHole(floatCover),
          floatCover.studCount, splitRing.thick, quoteItem(splitRing.material));
}

int InputWriter::nozzleOffsetSign() const {
    return std::clamp<int>(channel.base.nozzleOffset, -1, 1);
}

} // namespace korvex::floating_head
