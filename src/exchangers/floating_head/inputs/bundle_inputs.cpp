#include "exchangers/floating_head/inputs/input_writer.h"

#include <cmath>

namespace korvex::floating_head {
namespace {

void addPositions(PrintFile& out, std::span<const PointXY> positions) {
    for (const PointXY& position : positions) out.lineWith(Spacing::Commas, position.x, position.y);
}

/// Whether an accessory's own lines are to follow. One that is not fitted is the single line 0.
bool opens(PrintFile& out, std::int16_t fitted) {
    if (!fitted) out.each(0);
    return fitted != 0;
}

PrintFile& addLockLugs(PrintFile& out, const Accessories& acc) {
    if (opens(out, acc.select.lockLugs)) out.each(acc.lockLugs.pairs, quoteItem(acc.lockLugs.material));
    return out;
}

int largestShellNozzle(const FtHrqRecord& data) {
    int largest = -32000; // the generators' value for "none"
    for (const NozzleEntry& nozzle : bodyNozzles(data))
        if (nozzle.location == NozzleEntry::OnShell) largest = std::max(largest, roundedValue(nozzle.pipeOD));
    return largest;
}

} // namespace

void InputWriter::writeBaffleInputs() const {
    const Baffles& baffles = bundle.baffles;
    const int sizes[] = {tubesheet.pitch,     mainPara.tubeDiam, mainPara.tubePasses, tubesheet.pattern,
                         baffles.cutSide % 2, baffles.thick,     shell.base.thick,    mainPara.grade};
    const Texts names = quoteItems(data.patFileName, baffles.material);

    write("zlbt.in", -mainPara.diameter, sizes, acc.slideRails.angle, names);
    write("zlhb1.da", baffles.cutDist);
    write("hrqxings.da", 1);
    write("pgsc.da", bundle.tubes.count, acc.select.impingement ? roundedValue(impingementGap()) : 0);
    write("hzlbt.in", mainPara.diameter, sizes, names);
    write("rzlb.in", acc.flowGuide.innerDiam, baffles.innerCut);
}

void InputWriter::writeSlideRailInputs() const {
    const SlideRails& rails = acc.slideRails;
    write("hd.in", rails.width, rails.thick, rails.overhang, 0, quoteItem(rails.material), rails.angle,
          rails.bevelLen);
}

void InputWriter::writeTubesheetInputs() const {
    const int gasketWidth = joints[FloatCoverJoint].gasketWidth;
    write("gbsj.in", mainPara.diameter, tubesheet.pitch, tubesheet.fixedThick, mainPara.tubePasses,
          mainPara.tubeDiam, bundle.tubes.count, tubesheet.pattern, bundle.tieRods.count, splitRing.type,
          shell.base.thick, mainPara.grade, 1, tubesheet.grooveWidth, tubesheet.joint,
          quoteItems(data.patFileName, tubesheet.material), gasketWidth);

    PrintFile out;
    out.each(mainPara.diameter, mainPara.tubeDiam, bundle.tubes.count, mainPara.tubePasses, tubesheet.pattern,
             tubesheet.pitch, bundle.baffles.cutSide % 2, largestShellNozzle(data), 1000, 1000, 2,
             bareItem(data.patFileName.text()), tubesheet.acrossCentre);
    if (acc.select.impingement)
        out.line(impingementGap(), acc.impingement.thick);
    else
        out.line(0, 0);
    out.save(workDir / "aadd.da");

    write("ftgbsj.in", gasketWidth, tubesheet.grooveDepth, std::floor(tubesheet.groovePos + 0.5),
          nozzleOffsetSign());
    PrintFile{}.line(tubesheet.groovePos, tubesheet.groovePos).save(workDir / "gbwz1.da");
    write("khjlg.da", bundle.tieRods.type);
}

void InputWriter::writeBundleInputs() const {
    writeTubesheetInputs();

    const Tubes& tubes = bundle.tubes;
    PrintFile out;
    out.each(mainPara.diameter, mainPara.tubePasses, mainPara.tubeDiam, tubes.thick, tubes.count,
             mainPara.tubeLen);
    out.each(tubesheet.pitch, tubesheet.pattern, tubesheet.joint, quoteItems(tubes.material, tubes.standard));
    out.each(nozzleOffsetSign(), tubesheet.fixedThick, tubesheet.grooveDepth, tubesheet.grooveWidth);
    out.each(hasOffCentreGrooves(mainPara) ? tubesheet.groovePos : 0, joints[FloatCoverJoint].gasketWidth,
             quoteItem(tubesheet.material));
    addBafflesAndTieRods(out);
    addAccessories(out);
    out.save(workDir / "gs.in");

    PrintFile lockLugs;
    addLockLugs(lockLugs, acc).save(workDir / "fszr.in");
    write("jt.inf", fit("72", 4) + fit("1", 4) + fit("15", 20) + fit("SS-01-9", 20) + fit("SS-01", 20));
    write("laganzj.txt", bundle.tieRods.diam);
}

void InputWriter::addBafflesAndTieRods(PrintFile& out) const {
    const Baffles& baffles = bundle.baffles;
    out.each(baffles.count, baffles.thick, quoteItem(baffles.material), baffles.cutDist, baffles.firstDist,
             baffles.cutSide);
    if (baffles.equalSpacing == 1)
        out.each(baffles.spacing);
    else
        out.each(0, inUse(baffles.spacings, baffles.count - 1));

    const TieRods& rods = bundle.tieRods;
    const std::vector<PointXY> positions = tieRodPositions(data);
    out.each(positions.size(), rods.diam, quoteItem(rods.material), rods.type + 1);
    if (rods.type == 0) {
        out.each(quoteItems(rods.nutStd, rods.nutGrade));
        if (rods.spacerSameAsTubes == 1)
            addTubeSize(out);
        else
            out.each(rods.spacerOD, rods.spacerThick, quoteItem(rods.spacerMat));
    }
    addPositions(out, positions);
}

void InputWriter::addAccessories(PrintFile& out) const {
    if (const ImpingementPlate& plate = acc.impingement; opens(out, acc.select.impingement)) {
        out.each(plate.type + 1, plate.height, plate.length, plate.thick, quoteItem(plate.material));
        if (const NozzleEntry* nozzle = impingedNozzle(data))
            out.each(static_cast<float>(nozzle->posL) + joints[ShellJoint].gasketThick -
                         static_cast<float>(tubesheet.grooveDepth),
                     nozzle->viewPos);
    }
    if (const FlowGuide& guide = acc.flowGuide; opens(out, acc.select.flowGuide))
        out.each(guide.place + 1, guide.innerDiam, guide.thick, quoteItem(guide.material), guide.edgeHeight,
                 guide.fixedLen, guide.floatLen, guide.overlap, bundle.baffles.innerCut,
                 bundle.baffles.innerFixed, bundle.baffles.innerFloat);
    if (const GuideSupport& support = acc.guideSupport; opens(out, acc.select.guideSupport))
        out.each(support.place + 1, support.thick, quoteItem(support.material), support.fixedLen,
                 support.floatLen, support.bevelLen);
    if (const SlideRails& rails = acc.slideRails; opens(out, acc.select.slideRails))
        out.each(rails.toTubesheet + 1, rails.angle, rails.width, rails.thick, rails.overhang, rails.bevelLen,
                 quoteItem(rails.material));
    if (const BypassBaffles& bypass = acc.bypass; opens(out, acc.select.bypass))
        out.each(bypass.pairs, bypass.spacing, bypass.distance, bypass.thick, quoteItem(bypass.material));

    if (const DummyTubes& dummies = acc.dummyTubes; opens(out, acc.select.dummyTubes)) {
        const auto positions = inUse(dummies.pos, dummies.count);
        out.each(acc.select.dummyTubes, positions.size());
        if (dummies.sameAsTubes == 1)
            addTubeSize(out);
        else
            out.each(dummies.od, dummies.thick, quoteItem(dummies.material));
        addPositions(out, positions);
    }
    addLockLugs(out, acc);
}

void InputWriter::addTubeSize(PrintFile& out) const {
    out.each(mainPara.tubeDiam, bundle.tubes.thick, quoteItem(bundle.tubes.material));
}

double InputWriter::impingementGap() const {
    return mainPara.diameter / 2.0 - acc.impingement.height - acc.impingement.thick;
}

} // namespace korvex::floating_head
