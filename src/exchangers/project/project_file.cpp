#include "exchangers/project/project_file.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/gbk.h"

#include <algorithm>
#include <fmt/core.h>

namespace korvex::exchangers {

// The walks are static, not in an unnamed namespace, so that BinaryFields finds them beside their types.

static void walk(BinaryFields& io, BaffleData& b) {
    io(b.BaffleCount, b.BaffleThickness, b.BaffleCutDistance, b.BaffleMaterial, b.BaffleCutOrientation,
       b.BaffleSpacingMode, b.FirstBaffleSide, b.FirstBaffleDistance, b.BaffleSpacing, b.BaffleSpacings);
}

static void walk(BinaryFields& io, ImpingementPlateData& p) {
    io(p.ImpingementNozzleMark, p.ImpingementPlateDistance, p.ImpingementPlateThickness);
}

static void walk(BinaryFields& io, TieRodData& t) {
    io(t.TieRodCount, t.TieRodDiameter, t.BaffleTieRodHoleCount, t.TieRodMaterial, t.TieRodType,
       t.TieRodNutStandard, t.TieRodNutMaterial, t.SpacerTubeMaterial);
}

static void walk(BinaryFields& io, ExpansionJointData& j) {
    io(j.ExpansionJointLocation, j.ExpansionJointThickness, j.ExpansionJointWaveHeight,
       j.ExpansionJointStraightLength, j.ExpansionJointArcRadius, j.ExpansionJointWaveCount,
       j.ExpansionJointStandard, j.ExpansionJointTypeCode, j.LiningSleeveFlag, j.DrainPortFlag,
       j.ShellFlowRightToLeftFlag, j.ExpansionJointMaterial, j.DrainPlugMaterial, j.LiningSleeveMaterial,
       j.DrainBossMaterial, j.DrainGasketMaterial);
}

static void walk(BinaryFields& io, SlideWayData& s) {
    io(s.SlideWayWidth, s.SlideWayThickness, s.SlideWayMaterial, s.StudMaterial, s.LugMaterial);
}

static void walk(BinaryFields& io, WeldDetailRec& w) {
    io(w.DetailCode, w.ShellThicknessD, w.ThicknessT, w.ThicknessE, w.DetailName);
}

static void walk(BinaryFields& io, TitleBlock& t) {
    io(t.TitleTexts, t.SheetSizeCode, t.ScaleDenominator);
}

static void walk(BinaryFields& io, TechReqBlock& r) {
    io(r.ShellDesignTexts, r.ExtraDesignTexts, r.RequirementTexts, r.WeldRodMaterials, r.WeldRodTable,
       r.TubeDesignTexts, r.WeldRodCount, r.TechReqFileName);
}

static void walk(BinaryFields& io, SaddleBlock& s) {
    io(s.SupportNominalDiameter, s.SupportShellLength, s.SupportShellMaterial, s.SaddlePadMaterial,
       s.SaddleType, s.SaddleMaterial, s.SaddleHeight, s.LeftSaddlePosition, s.SaddleSpacing, s.SaddleFixing,
       s.SaddleSectionView, s.SaddlePadWidth, s.SaddlePadThickness);
}

static void walk(BinaryFields& io, LugBlock& l) {
    io(l.SupportCount, l.SupportKind, l.SupportOrientation, l.SupportHeight, l.SupportViewSide, l.SupportModel,
       l.SupportNumber, l.SupportPadThickness, l.SupportPadMaterial);
}

static void walk(BinaryFields& io, NozzleRecord& n) {
    io(n.FlangeStandard, n.NominalPressure, n.NozzleNominalDiameter, n.reserved.afterDiameter);
    io(n.FacingCode, n.FlangePairing, n.FlangeMaterial, n.NozzleMark, n.PipeOuterDiameter, n.PipeWallThickness);
    io(n.InstallPosition, n.InstallAzimuth, n.reserved.afterAzimuth, n.ProjectionLength,
       n.reserved.afterProjection, n.PositionCode, n.reserved.afterPart);
    io(n.PipeMaterial, n.NozzlePurpose, n.PadOuterDiameter, n.PadThickness, n.PadMaterial, n.reserved.tail);
}

static void walk(BinaryFields& io, ChannelFlangeBlock& f) {
    io(f.FlangeStandard, f.NominalPressure, f.FlangeNominalDiameter, f.FacingCode, f.FlangeMaterial,
       f.LiningRingMaterial, f.StudStandard, f.StudMaterial, f.NutStandard, f.NutMaterial, f.GasketStandard,
       f.GasketMaterial, f.GasketThickness, f.MountingAngleCode, f.FlangeCount);
}

constexpr std::size_t blankPartsRoom = 1018;

/// Bytes as they stand.
static void walkBytes(BinaryFields& io, std::string& bytes) {
    for (char& byte : bytes) io(byte);
}

/// A byte count and the bytes. A count that leads out of the block cannot be meant.
static void walkMaterial(BinaryFields& io, std::string& material) {
    std::string bytes = toGbk(material, blankPartsRoom);
    auto size = static_cast<std::int16_t>(bytes.size());
    io(size);
    if (!io.isWriting()) bytes.resize(size > 0 && io.offset() + size <= blankPartsRoom ? size : 0);
    walkBytes(io, bytes);
    material = fromGbk(bytes);
}

static void walk(BinaryFields& io, BlankNumberBlock& block) {
    const auto columns = [&](auto... members) {
        const auto column = [&](auto member) {
            for (BlankPartEntry& entry : block.entries) io(entry.*member);
        };
        (column(members), ...);
    };
    using Entry = BlankPartEntry;
    io(block.BlankPartVesselKind, block.BlankPartMaxCount, block.BlankPartNamedCount);
    columns(&Entry::Name, &Entry::X, &Entry::Y, &Entry::NotchWidth, &Entry::Weight, &Entry::Quantity);
    for (Entry& entry : block.entries) walkMaterial(io, entry.Material);
    columns(&Entry::DrawingNumber, &Entry::Remark);
}

namespace {

void walkParams(BinaryFields& io, MainParamData& p, bool fixed) {
    io(p.NominalDiameter, p.TubeLength);
    if (fixed) io(p.TubePassCode);
    io(p.TubeOuterDiameter, p.ExchangerGrade, p.TubeJointType, p.SupportFlag, p.FeedChannelSide,
       p.ImpingementPlateFlag);
    if (fixed) io(p.ExpansionJointFlag);
    io(p.ConnectionPartsFlag);
    if (fixed) io(p.ShellJointType);
    io(p.SmallNozzleSupportType, p.ShellWeldDetailCount, p.BlankPartCount);
}

void walkShell(BinaryFields& io, ShellData& s, bool fixed) {
    io(s.ShellThickness, s.ShellMaterial);
    if (fixed)
        io(s.VentDrainType, s.VentPipeMark, s.DrainPipeMark, s.ShellNozzleCount);
    else
        io(s.HeadThickness, s.HeadMaterial, s.ShellNozzleCount, s.HeadNozzleCount);
}

void walkChannel(BinaryFields& io, ChannelData& c, Body body) {
    if (body != Body::Plain) io(c.HeadStyle);
    io(c.StubLength, c.StubThickness, c.CoverThickness, c.PartitionThickness, c.StubMaterial, c.CoverMaterial,
       c.WeldJointCount, c.StubNozzleCount, c.CoverNozzleCount);
}

void walkTubesheet(BinaryFields& io, TubesheetData& t, bool fixed) {
    io(t.TubesheetThickness, t.TubesheetMaterial, t.PatFileName, t.PassPartitionGrooveWidth);
    if (fixed)
        io(t.PartitionDistanceL1, t.PartitionDistanceL2, t.TubeCount);
    else
        io(t.TubeCount, t.TubeStraightLength);
    io(t.TubeWallThickness, t.TubeMaterial, t.TubeLayoutPattern, t.TubesAcrossCentreFlag, t.TubePitch,
       t.TubeStandard);
    if (!fixed) io(t.TubesheetNozzleCount);
}

void walkMainData(BinaryFields& io, Project& p) {
    const bool fixed = !p.hasUTubes();
    walkParams(io, p.params, fixed);
    walkShell(io, p.shell, fixed);
    walkChannel(io, p.feedChannel, p.construction.body);
    if (fixed) walkChannel(io, p.nonFeedChannel, p.construction.body);
    walkTubesheet(io, p.tubesheet, fixed);
    io(p.baffles, p.impingementPlate, p.tieRods);
    if (fixed)
        io(p.expansionJoint, p.ShellWeldDetails, p.InnerWeldDetails, p.OuterWeldDetails);
    else
        io(p.slideWays, p.ShellWeldDetails, p.InnerWeldDetails);
}

void walkNozzles(BinaryFields& io, std::vector<NozzleRecord>& nozzles, const Path& file) {
    auto count = static_cast<std::int16_t>(nozzles.size());
    io(count);
    if (count < 0 || count > nozzleRoom)
        throw Failure(fmt::format("文件 {} 的接管数 {} 不在 0 到 {} 之间。", file.text(), count, nozzleRoom));
    nozzles.resize(count);
    for (NozzleRecord& nozzle : nozzles) io(nozzle);
}

/// The block's length varies but its room does not. What sticks out is left off, and read as blanks.
void walkBlankParts(BinaryFields& io, BlankNumberBlock& block) {
    const std::size_t end = io.offset() + blankPartsRoom;
    std::string bytes =
        io.isWriting() ? encodeBlock(block).substr(0, blankPartsRoom) : std::string(blankPartsRoom, 0);
    walkBytes(io, bytes);
    if (!io.isWriting()) block = decodeBlock<BlankNumberBlock>(bytes + std::string(blankPartsRoom, ' '));
    io.seek(end);
}

void walkPipeLink(BinaryFields& io, Project& p) {
    auto& stored = p.storedPipeLink.bytes;
    if (io.isWriting())
        encodeBlock(p.pipeLink, {stored.begin(), stored.end()}).copy(stored.data(), stored.size());
    io(stored);
    if (!io.isWriting()) p.pipeLink = decodeBlock<PipeLinkRec>({stored.begin(), stored.end()});
}

void walkProject(BinaryFields& io, Project& p, const Path& file, int shift) {
    walkMainData(io, p);
    io.skip(shift)(p.title, p.requirements);
    p.isVertical() ? io(p.lugs) : io(p.saddles);
    walkNozzles(io, p.nozzles, file);
    io(p.channelFlange);
    walkBlankParts(io, p.blankParts);
    walkPipeLink(io, p);
    io(p.pipeSeries);
}

} // namespace

Project LoadProjectFile(const Path& file, Construction construction, int shift) {
    const std::string bytes = readBytes(file);
    Project project{construction};
    auto io = BinaryFields::reading(bytes);
    walkProject(io, project, file, shift);
    if (io.offset() > bytes.size()) throw Failure(fmt::format("文件 {} 的数据不完整。", file.text()));
    return project;
}

void SaveProjectFile(const Path& file, const Project& project) {
    Project walked = project;
    // Refused as a save, though it reads the old bytes first for the fields that it does not know.
    refuseNoOrdinaryFile(file, "写入");
    auto io = BinaryFields::writing(fileExists(file) ? readBytes(file) : "");
    walkProject(io, walked, file, 0);
    replaceFile(file, io.bytes());
}

bool fitsProjectFile(const BlankNumberBlock& block) {
    const std::string bytes = encodeBlock(block);
    return bytes.size() <= blankPartsRoom || isBlank(bytes.substr(blankPartsRoom));
}

} // namespace korvex::exchangers
