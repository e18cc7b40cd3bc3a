#include "exchangers/project/defaults.h"

#include <algorithm>

namespace korvex::exchangers {
namespace {

// On disk a blank text differs from one that was never assigned, which is all zero bytes.
template <class... Fields>
void blank(Fields&... fields) {
    ((fields = " "), ...);
}

template <std::size_t Count>
void blankFromEntry1(std::array<Text44, Count>& texts) {
    std::fill(texts.begin() + 1, texts.end(), " ");
}

void setCommonParts(Project& p) {
    const char* plate = p.hasUTubes() ? "20R" : "Q235-A";
    p.params = {.NominalDiameter = 500,
                .TubeLength = 3000,
                .TubeOuterDiameter = 25,
                .ExchangerGrade = 2,
                .TubeJointType = 1,
                .FeedChannelSide = 1};
    p.shell = {.ShellThickness = 10, .ShellMaterial = plate};
    p.feedChannel = {.HeadStyle = p.construction.body != Body::Plain,
                     .CoverThickness = 10,
                     .StubMaterial = " ",
                     .CoverMaterial = plate};
    p.tubesheet = {.TubesheetThickness = 40,
                   .TubesheetMaterial = "16Mn",
                   .TubeWallThickness = 2.5,
                   .TubeMaterial = "10",
                   .TubeLayoutPattern = 3,
                   .TubePitch = 32};
    p.baffles = {.BaffleMaterial = " ", .BaffleCutOrientation = 1, .FirstBaffleSide = 1};
    blank(p.impingementPlate.ImpingementNozzleMark, p.tieRods.TieRodMaterial, p.tieRods.TieRodNutStandard,
          p.tieRods.TieRodNutMaterial, p.tieRods.SpacerTubeMaterial);
    std::fill(p.ShellWeldDetails.begin() + 1, p.ShellWeldDetails.end(),
              WeldDetailRec{.DetailCode = " ", .DetailName = " "});
    p.InnerWeldDetails = p.ShellWeldDetails;
}

void setFixedTubesheetParts(Project& p) {
    p.params.TubePassCode = 1;
    p.params.ShellJointType = p.construction.body == Body::Plain ? 6 : 1;
    p.shell.VentDrainType = 1;
    blank(p.shell.VentPipeMark, p.shell.DrainPipeMark);
    p.nonFeedChannel = p.feedChannel;
    p.OuterWeldDetails = p.InnerWeldDetails;

    ExpansionJointData& joint = p.expansionJoint;
    joint.ExpansionJointWaveCount = 1;
    blank(joint.ExpansionJointStandard, joint.ExpansionJointTypeCode, joint.ExpansionJointMaterial,
          joint.DrainPlugMaterial, joint.LiningSleeveMaterial, joint.DrainBossMaterial,
          joint.DrainGasketMaterial);
}

void setUTubeParts(Project& p) {
    p.shell.HeadThickness = p.shell.ShellThickness;
    p.shell.HeadMaterial = p.shell.ShellMaterial;
    p.tubesheet.PassPartitionGrooveWidth = 12;
    p.tubesheet.TubeStraightLength = 3000;
    blank(p.tubesheet.TubeStandard, p.slideWays.SlideWayMaterial, p.slideWays.StudMaterial,
          p.slideWays.LugMaterial);
}

void setSupports(Project& p) {
    if (p.isVertical())
        p.lugs = {.SupportCount = 2,
                  .SupportKind = 1,
                  .SupportHeight = 300,
                  .SupportModel = 1,
                  .SupportNumber = 1,
                  .SupportPadMaterial = " "};
    else
        p.saddles = {.SupportNominalDiameter = p.params.NominalDiameter,
                     .SupportShellLength = static_cast<float>(p.params.TubeLength),
                     .SupportShellMaterial = p.shell.ShellMaterial,
                     .SaddlePadMaterial = p.shell.ShellMaterial,
                     .SaddleType = 2,
                     .SaddleMaterial = "Q235-A",
                     .SaddleHeight = 200,
                     .LeftSaddlePosition = 500,
                     .SaddleSpacing = 2000,
                     .SaddleFixing = -1};
}

void setConnections(Project& p) {
    ChannelFlangeBlock& flange = p.channelFlange;
    flange.FlangeNominalDiameter = p.params.NominalDiameter;
    blank(flange.FlangeStandard, flange.FlangeMaterial, flange.LiningRingMaterial, flange.StudStandard,
          flange.StudMaterial, flange.NutStandard, flange.NutMaterial, flange.GasketStandard,
          flange.GasketMaterial);

    // Every text but the last, the gasket's type code.
    std::fill_n(p.storedPipeLink.bytes.begin(), 8 * sizeof(Text44), ' ');
    p.pipeLink.BoltKind = 1;
}

void setDocuments(Project& p, const DefaultsOptions& options) {
    p.title.SheetSizeCode = 2;
    std::fill_n(p.title.TitleTexts.begin() + TitleBlock::EquipmentName, int{TitleBlock::ScaleText}, " ");

    TechReqBlock& required = p.requirements;
    required.TechReqFileName = options.requirementsFile;
    blankFromEntry1(required.ShellDesignTexts);
    blankFromEntry1(required.ExtraDesignTexts);
    blankFromEntry1(required.RequirementTexts);
    blankFromEntry1(required.WeldRodMaterials);
    blankFromEntry1(required.TubeDesignTexts);
    for (auto& column : std::span{required.WeldRodTable}.subspan(1)) blankFromEntry1(column);

    p.blankParts = {.BlankPartVesselKind = options.blankPartKind, .BlankPartMaxCount = 8};
    for (BlankPartEntry& part : std::span{p.blankParts.entries}.subspan(options.firstBlankedPart))
        blank(part.Name, part.Material, part.DrawingNumber, part.Remark);
}

} // namespace

Project SetNewFileDefaults(const Path& projectFile, Construction construction, const DefaultsOptions& options) {
    Project project{construction};
    setCommonParts(project);
    project.hasUTubes() ? setUTubeParts(project) : setFixedTubesheetParts(project);
    if (options.proposesSupports) setSupports(project);
    setConnections(project);
    setDocuments(project, options);
    setPatFile(project, projectFile.withExtension(".pat"));
    return project;
}

} // namespace korvex::exchangers
