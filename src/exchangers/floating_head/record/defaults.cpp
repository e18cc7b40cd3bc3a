#include "exchangers/floating_head/record/record.h"

namespace korvex::floating_head {
namespace {

// A text that is "" here is stored as blanks; the spare ones are left out and stay zero bytes.

constexpr auto steel = "Q235-A";

template <class... Fields>
void blank(Fields&... texts) {
    ((texts = ""), ...);
}

template <class Entry, std::size_t Room>
void fillAllButSpare(std::array<Entry, Room>& entries, const std::type_identity_t<Entry>& value) {
    std::fill_n(entries.begin(), Room - 1, value);
}

FlangeSpec flange(const char* tag, const char* lining = steel) {
    return {.tag = tag, .standard = 2, .pressure = 1, .material = "16Mn", .liningMat = lining};
}

HeadSpec head(const char* tag) {
    return {.tag = tag, .thick = 10, .standard = newProjectHeadStandard, .material = steel};
}

ChannelBlock channel() {
    return {.tag = "##1#",
            .base = {.tag = "##10",
                     .partitionThick = 10,
                     .partitionMat = steel,
                     .stubLen = 500,
                     .stubThick = 10,
                     .stubMat = steel},
            .flange = flange("##11", ""),
            .lug = {.tag = "##12", .position = 350, .angle = 60, .material = steel},
            .cover = {.tag = "##13",
                      .thick = 50,
                      .material = steel,
                      .hasLugs = 1,
                      .lugMat = steel,
                      .jackCount = 2,
                      .jackDiam = 20,
                      .jackLen = 120,
                      .jackMat = steel},
            .head = head("##14"),
            .plugs = {.tag = "##15",
                      .number1 = "",
                      .number2 = "",
                      .extension1 = 120,
                      .extension2 = 120,
                      .offset1 = 80,
                      .offset2 = 80,
                      .material = steel}};
}

ShellBlock shell() {
    return {
        .tag = "##2#",
        .base = {.tag = "##20", .nozzleCount = 2, .length = 5800, .thick = 12, .material = steel},
        .flangeTB = flange("##21"),
        .flangeOC =
            {.tag = "##22", .standard = 1, .pressure = 1, .material = "16Mn", .liningMat = steel, .facing = 1},
        .saddles = {.tag = "##23",
                    .type = 2,
                    .leftPos = 600,
                    .spacing = 4300,
                    .height = 200,
                    .rightSliding = 1,
                    .material = steel,
                    .padMat = ""}};
}

OutCapBlock shellCover() {
    return {.tag = "##3#",
            .base = {.tag = "##30", .stubLen = 100, .stubThick = 10, .stubMat = steel, .hasLugs = 1},
            .flange = flange("##31"),
            .head = head("##32"),
            .lug = {.tag = "##33", .position = 180, .angle = 60, .material = steel},
            .plugs = {.tag = "##34",
                      .number1 = "",
                      .number2 = "",
                      .extension1 = 120,
                      .extension2 = 120,
                      .material = steel},
            .jackBolts = {.count = 2, .diam = 20, .length = 180, .material = steel}};
}

Accessories accessories() {
    return {
        .tag = "##50",
        .select = {.tag = "##40"},
        .impingement =
            {.tag = "##41", .thick = 6, .length = 300, .material = steel, .height = 250, .nozzle = ""},
        .flowGuide = {.tag = "##42",
                      .innerDiam = 560,
                      .thick = 6,
                      .material = steel,
                      .edgeHeight = 250,
                      .overlap = 10,
                      .fixedLen = 500,
                      .floatLen = 500,
                      .place = 1},
        .guideSupport = {.tag = "##43",
                         .thick = 10,
                         .bevelLen = 50,
                         .material = steel,
                         .fixedLen = 500,
                         .floatLen = 500,
                         .place = 2},
        .slideRails = {.tag = "##44",
                       .width = 30,
                       .thick = 10,
                       .material = steel,
                       .overhang = 50,
                       .bevelLen = 30,
                       .angle = 25},
        .bypass = {.tag = "##45", .pairs = 2, .thick = 6, .material = steel, .spacing = 200, .distance = 270},
        .dummyTubes = {.tag = "##46",
                       .count = 2,
                       .sameAsTubes = 1,
                       .od = 25,
                       .thick = 2,
                       .material = "20",
                       .pos = {{{-200, 0}, {200, 0}}}},
        .lockLugs = {.tag = "##47", .pairs = 1, .material = steel}};
}

BundleBlock bundle() {
    BundleBlock block{.tag = "#45#",
                      .acc = accessories(),
                      .tubes = {.tag = "##51", .thick = 2.5, .material = "20", .standard = "GB/T8163-1987"},
                      .tubesheet = {.tag = "##52",
                                    .pattern = 3,
                                    .fixedThick = 50,
                                    .floatThick = 50,
                                    .material = steel,
                                    .grooveWidth = 12,
                                    .grooveDepth = 4,
                                    .groovePos = 200,
                                    .joint = 2,
                                    .acrossCentre = 1},
                      .baffles = {.tag = "##53",
                                  .count = 18,
                                  .thick = 8,
                                  .cutDist = 130,
                                  .material = steel,
                                  .firstDist = 400,
                                  .cutSide = 3,
                                  .innerCut = 100,
                                  .innerFloat = 1,
                                  .equalSpacing = 1,
                                  .spacing = 300},
                      .tieRods = {.tag = "##54",
                                  .diam = 16,
                                  .material = steel,
                                  .nutStd = "GB6170-86",
                                  .nutGrade = "4级",
                                  .spacerSameAsTubes = 1,
                                  .spacerOD = 25,
                                  .spacerThick = 2,
                                  .spacerMat = "20"}};
    fillAllButSpare(block.baffles.spacings, 300);
    return block;
}

OtherBlock otherParts() {
    OtherBlock block{.tag = "##6#",
                     .floatCover = {.tag = "##60",
                                    .flangeThick = 50,
                                    .studDiam = 20,
                                    .studCount = 20,
                                    .studCircle = 630,
                                    .stepDepth = 4,
                                    .flangeMat = "16Mn",
                                    .headRadius = 480,
                                    .headThick = 10,
                                    .headMat = steel,
                                    .weldDepth = 10,
                                    .hasLugs = 1,
                                    .lugHeight = 100,
                                    .lugMat = steel},
                     .splitRing = {.tag = "##61", .type = 1, .thick = 70, .material = "16Mn"},
                     .joints = {.tag = "##62"},
                     .blanks = {.tag = "##63"}};

    fillAllButSpare(block.joints.entry, {.gasketWidth = 20,
                                         .gasketThick = 3,
                                         .gasketKind = 1,
                                         .gasketMat = "石棉橡胶板",
                                         .metalMat = "",
                                         .gasketStd = "JB/T4704-2000",
                                         .studStd = "",
                                         .studMat = "4.8级",
                                         .nutStd = "GB6170-86",
                                         .nutMat = "4级"});
    block.joints.entry[PipeFlangeJoint].gasketWidth = 1; // hexagon bolts

    BlankPartBlock& blanks = block.blanks;
    for (auto* column : {&blanks.drawNumber, &blanks.name, &blanks.material, &blanks.remark})
        fillAllButSpare(*column, "");
    return block;
}

TechDataBlock techData() {
    TechDataBlock tech;
    for (SideData* side : {&tech.shell, &tech.tube})
        blank(side->inletTemp, side->outletTemp, side->medium, side->mediumProps, side->ndtClassA,
              side->ndtClassB, side->ndtStdA, side->ndtStdB);
    blank(tech.model, tech.mainMaterial, tech.vesselCategory, tech.regulation, tech.designStd, tech.insulMat,
          tech.paint, tech.paintStd, tech.codes, tech.materialReq, tech.materialNdt, tech.weldProc,
          tech.testPlate, tech.heatTreatment, tech.surfaceTreatment, tech.orientation, tech.packing);

    fillAllButSpare(tech.rodMaterials, "");
    fillAllButSpare(tech.rods, {"", "", "", "", ""});
    return tech;
}

} // namespace

FtHrqRecord InitNewProject(std::string_view versionText) {
    FtHrqRecord data{
        .versionText = versionText,
        .mainPara =
            {.tag = "##01", .diameter = 600, .tubePasses = 2, .grade = 2, .tubeDiam = 25, .tubeLen = 6000},
        .body = {"#1##", channel(), shell(), {.tag = "##x#"}, shellCover(), bundle(), otherParts()},
        .titleBlock = {.sheetCount = "",
                       .equipName = "浮头式换热器",
                       .equipSpec = "",
                       .note = "",
                       .projectNo = "8080",
                       .drawingNo = "R"},
        .techData = techData(),
        .weldJoints = {.tag = "##80"},
        .patFileName = "",
        .pipeGasketCode = ""};

    NozzleEntry nozzle;
    blank(nozzle.flangeStd, nozzle.flangeMat, nozzle.number, nozzle.pipeMat, nozzle.purpose, nozzle.padMat);
    fillAllButSpare(data.body.nozzles.entry, nozzle);
    fillAllButSpare(data.outCapNozzles, nozzle);

    for (auto* details : {&data.weldJoints.channel, &data.weldJoints.shell, &data.weldJoints.outCap})
        fillAllButSpare(*details, {.code = "", .name = ""});
    return data;
}

} // namespace korvex::floating_head
