#include "exchangers/inputs/main_input.h"

#include "exchangers/inputs/input_file.h"

#include <algorithm>

namespace korvex::exchangers {
namespace {

std::int16_t nozzlesOn(const Project& project, NozzlePart part) {
    return static_cast<std::int16_t>(std::ranges::count(project.nozzles, part, &NozzleRecord::PositionCode));
}

/// A count tells the generators how many lines follow, so it must not exceed what there is to write.
int weldCount(int stored) {
    return std::min(stored, weldDetailRoom);
}

/// The generators number blank parts by their place, and the count is that of the named parts: a named
/// part after an unnamed one is reached by counting up to the last named part. Only the places that the
/// editor shows are passed on.
int blankPartCount(const Project& p) {
    const auto& entries = p.blankParts.entries;
    constexpr int places = BlankNumberBlock::placeCount;
    const int count = std::min<int>(p.params.BlankPartCount, places);
    for (int place = places; place > std::max(count, 0); --place)
        if (entries[static_cast<std::size_t>(place - 1)].isNamed()) return place;
    return count;
}

void writeNozzles(InputFile& out, Project& p, NozzlePart part) {
    const NozzlePart farHead = p.hasUTubes() ? NozzlePart::UEndHead : NozzlePart::NonFeedCover;
    const bool isHead = part == NozzlePart::FeedCover || part == farHead;
    for (NozzleRecord& n : p.nozzles) {
        if (n.PositionCode != part) continue;
        // The middle of a head has no azimuth.
        if (isHead && n.InstallPosition == 0) n.InstallAzimuth = 0;
        out.line(n.NozzleMark, n.InstallAzimuth, n.InstallPosition, n.PipeOuterDiameter, n.PipeWallThickness,
                 n.PipeMaterial, n.ProjectionLength, n.NozzleNominalDiameter, n.NominalPressure,
                 n.FlangeStandard, n.FlangePairing, n.FacingCode, n.FlangeMaterial, n.PadOuterDiameter,
                 n.PadThickness, n.PadMaterial, n.NozzlePurpose);
    }
}

void writeWelds(InputFile& out, Project& p, WeldDrawing drawing) {
    for (WeldDetailRec& w : WeldList{p, drawing}.inUse())
        out.line(w.DetailCode, w.ShellThicknessD, w.ThicknessT, w.ThicknessE, w.DetailName);
}

struct ChannelSide {
    ChannelData Project::*channel;
    NozzlePart stub, cover;
    WeldDrawing welds;
};

constexpr ChannelSide feedSide{&Project::feedChannel, NozzlePart::FeedStub, NozzlePart::FeedCover,
                               WeldDrawing::FeedChannel};
constexpr ChannelSide nonFeedSide{&Project::nonFeedChannel, NozzlePart::NonFeedStub, NozzlePart::NonFeedCover,
                                  WeldDrawing::NonFeedChannel};

void writeChannel(InputFile& out, Project& p, const ChannelSide& side) {
    ChannelData& c = p.*side.channel;
    c.StubNozzleCount = nozzlesOn(p, side.stub);
    c.CoverNozzleCount = nozzlesOn(p, side.cover);
    out.add(c.StubThickness, c.StubLength, c.CoverThickness, c.PartitionThickness, c.StubMaterial,
            c.CoverMaterial);
    if (p.construction.body != Body::Plain) out.add(c.HeadStyle);
    out.line(c.StubNozzleCount, c.CoverNozzleCount, weldCount(c.WeldJointCount));
    writeNozzles(out, p, side.stub);
    writeNozzles(out, p, side.cover);
    writeWelds(out, p, side.welds);
}

/// Both kinds of exchanger go on in their own way.
InputFile& beginTubesheetLine(InputFile& out, TubesheetData& t) {
    return out.add(t.TubesheetThickness, t.TubesheetMaterial, t.PatFileName, t.TubesAcrossCentreFlag,
                   t.TubePitch, t.TubeLayoutPattern, t.PassPartitionGrooveWidth);
}

void writeChannelFlange(InputFile& out, ChannelFlangeBlock& f) {
    out.line(f.NominalPressure, f.FlangeStandard, f.FacingCode, f.FlangeMaterial, f.StudMaterial, f.NutMaterial,
             f.StudStandard, f.NutStandard, f.LiningRingMaterial);
}

void writeBaffles(InputFile& out, BaffleData& b, TieRodData& rods) {
    out.line(b.BaffleCount, b.BaffleThickness, b.BaffleCutDistance, b.BaffleMaterial, b.BaffleSpacingMode,
             b.FirstBaffleSide, b.FirstBaffleDistance, b.BaffleSpacing, b.BaffleCutOrientation,
             rods.BaffleTieRodHoleCount, rods.TieRodCount, rods.TieRodMaterial, rods.TieRodNutStandard,
             rods.TieRodNutMaterial, rods.SpacerTubeMaterial);
    if (b.BaffleSpacingMode != 1) return;

    out.add(b.FirstBaffleDistance);
    for (int gap = 0; gap < b.BaffleCount - 1; ++gap) out.add(entryAt(b.BaffleSpacings, gap));
    // The generators have always got this entry, not the one that comes next.
    out.line(entryAt(b.BaffleSpacings, b.BaffleCount));
}

void writeGasketAndPlate(InputFile& out, Project& p, char gasketStandardEnd) {
    ChannelFlangeBlock& flange = p.channelFlange;
    ImpingementPlateData& plate = p.impingementPlate;
    out.add(flange.GasketThickness, flange.GasketMaterial,
            '\'' + out.take(flange.GasketStandard) + gasketStandardEnd + '\'', plate.ImpingementNozzleMark);
    if (p.params.ImpingementPlateFlag == 1)
        out.line(plate.ImpingementPlateDistance, plate.ImpingementPlateThickness);
    else
        out.line(0, 0);
}

void writeSaddles(InputFile& out, SaddleBlock& s) {
    const bool leftIsFixed = s.SaddleFixing == 1;
    out.line(s.SaddleHeight, s.LeftSaddlePosition, s.SaddleSpacing, s.SaddleType - 1, s.SaddlePadWidth,
             s.SaddlePadThickness, leftIsFixed, !leftIsFixed, s.SaddleMaterial, s.SupportShellMaterial);
}

void writeLugs(InputFile& out, LugBlock& l) {
    if (l.SupportKind == 0) return;
    out.line(l.SupportCount, l.SupportOrientation, l.SupportHeight, l.SupportViewSide, l.SupportNumber,
             l.SupportModel, l.SupportPadThickness, l.SupportPadMaterial);
}

void writeConnectionParts(InputFile& out, const PipeLinkRec& link) {
    out.line(textItem(link.BoltStandard), textItem(link.NutStandard), textItem(link.BoltMaterial),
             textItem(link.NutMaterial), numberValue(link.GasketThickness), textItem(link.GasketMaterial),
             textItem(link.GasketStandard));
}

/// From the channel flange to the assembly's weld details, every exchanger is written alike.
void writeFittings(InputFile& out, Project& p, const InputOptions& options) {
    writeChannelFlange(out, p.channelFlange);
    writeBaffles(out, p.baffles, p.tieRods);
    writeGasketAndPlate(out, p, options.gasketStandardEnd);
    if (p.params.SupportFlag != 0) p.isVertical() ? writeLugs(out, p.lugs) : writeSaddles(out, p.saddles);
    if (p.params.ConnectionPartsFlag == 1) writeConnectionParts(out, p.pipeLink);
    writeWelds(out, p, WeldDrawing::Assembly);
}

void writeExpansionJoint(InputFile& out, ExpansionJointData& j) {
    out.line(j.ExpansionJointLocation, j.ExpansionJointStandard, j.ExpansionJointTypeCode,
             j.ExpansionJointStraightLength, j.ExpansionJointThickness, j.ExpansionJointArcRadius,
             j.ExpansionJointWaveHeight, j.ExpansionJointWaveCount, j.LiningSleeveFlag,
             j.ShellFlowRightToLeftFlag, j.DrainPortFlag, j.ExpansionJointMaterial, j.LiningSleeveMaterial,
             j.DrainBossMaterial, j.DrainPlugMaterial, j.DrainGasketMaterial);
}

void writeBlankParts(InputFile& out, Project& p) {
    for (BlankPartEntry& e : std::span{p.blankParts.entries}.first(std::max(blankPartCount(p), 0)))
        out.line(e.DrawingNumber, e.Name, textItem(e.Material), e.Quantity, e.Weight, e.Remark, e.X, e.Y);
}

void writeFixedTubesheetExchanger(InputFile& out, Project& p, const InputOptions& options) {
    const MainParamData& m = p.params;
    ShellData& shell = p.shell;
    TubesheetData& t = p.tubesheet;

    out.line(m.ExchangerGrade, m.NominalDiameter, m.TubePassCode, m.TubeJointType, m.ShellJointType,
             m.FeedChannelSide, m.SmallNozzleSupportType, m.SupportFlag, weldCount(m.ShellWeldDetailCount),
             m.ExpansionJointFlag, m.ConnectionPartsFlag, blankPartCount(p));
    out.line(shell.ShellThickness, shell.ShellMaterial, shell.ShellNozzleCount, shell.DrainPipeMark,
             shell.VentPipeMark, shell.VentDrainType);
    writeNozzles(out, p, NozzlePart::Shell);
    writeChannel(out, p, feedSide);
    writeChannel(out, p, nonFeedSide);
    beginTubesheetLine(out, t).line(t.PartitionDistanceL1, t.PartitionDistanceL2);
    // The generators expect the standard twice.
    out.line(t.TubeCount, m.TubeLength, m.TubeOuterDiameter, t.TubeWallThickness, t.TubeMaterial,
             t.TubeStandard, t.TubeStandard);
    writeFittings(out, p, options);
    if (m.ExpansionJointFlag == 1) writeExpansionJoint(out, p.expansionJoint);
    writeBlankParts(out, p);
}

void writeUTubeExchanger(InputFile& out, Project& p, const InputOptions& options) {
    const MainParamData& m = p.params;
    ShellData& shell = p.shell;
    TubesheetData& t = p.tubesheet;
    SlideWayData& ways = p.slideWays;
    shell.HeadNozzleCount = nozzlesOn(p, NozzlePart::UEndHead);
    t.TubesheetNozzleCount = 0;

    out.line(m.ExchangerGrade, m.NominalDiameter, m.TubeJointType, m.FeedChannelSide, m.SmallNozzleSupportType,
             m.SupportFlag, weldCount(m.ShellWeldDetailCount), m.ConnectionPartsFlag, blankPartCount(p));
    // Constants stand where a fixed tubesheet has its vent and drain.
    out.line(shell.ShellThickness, shell.ShellMaterial, shell.ShellNozzleCount, textItem("0"), textItem(""), 0,
             m.TubeLength);
    writeNozzles(out, p, NozzlePart::Shell);
    writeChannel(out, p, feedSide);
    out.line(shell.HeadThickness, shell.HeadMaterial, shell.HeadNozzleCount);
    writeNozzles(out, p, NozzlePart::UEndHead);
    beginTubesheetLine(out, t).line(t.TubesheetNozzleCount);
    out.line(t.TubeCount, t.TubeStraightLength, m.TubeOuterDiameter, t.TubeWallThickness, t.TubeMaterial,
             t.TubeStandard);
    writeFittings(out, p, options);
    writeBlankParts(out, p);
    out.line(ways.SlideWayWidth, ways.SlideWayThickness, ways.SlideWayMaterial, ways.StudMaterial,
             ways.LugMaterial);
}

} // namespace

void writeMainInput(const Path& workDir, Project& project, const InputOptions& options) {
    InputFile out{project, options};
    project.shell.ShellNozzleCount = nozzlesOn(project, NozzlePart::Shell);
    (project.hasUTubes() ? writeUTubeExchanger : writeFixedTubesheetExchanger)(out, project, options);
    out.save(workDir / "shuru.da");
}

} // namespace korvex::exchangers
