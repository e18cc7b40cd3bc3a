#include "exchangers/editors/variants.h"

namespace korvex::exchangers {
namespace {

constexpr char saddlesCaption[] = "设置鞍式支座";
constexpr char feedBelowCaption[] = "进料管箱在下面";
constexpr char downwardFlowCaption[] = "壳程物料由上向下";
constexpr char emptyNameWarning[] = "警告！请输入布管板图文件名称";
constexpr char lowerPositionLabel[] = "下端第一块折流板位置 mm";
constexpr char positionFaultWithZero[] = "第一块折流板位置错0";

FirstBaffleChoice whateverTheCut(const char* caption, const char* sketch) {
    return {caption, {sketch, sketch}};
}

std::array<FirstBaffleChoice, 2> rightOrLeft(const char* rightSketch, const char* leftSketch) {
    return {whateverTheCut("上端第一块折流板在右边", rightSketch),
            whateverTheCut("上端第一块折流板在左边", leftSketch)};
}

EditorOptions withPlainBoxes() {
    return {.shell = {plainBox},
            .channels = {plainBox},
            .tubesheet = {plainBox},
            .baffles = {.refusal = plainBox, .positionFault = positionFaultWithZero},
            .tieRods = {plainBox},
            .impingementPlate = {plainBox},
            .expansionJoint = {plainBox}};
}

EditorOptions forUTubes() {
    EditorOptions options = withPlainBoxes();
    options.helpFile = "UHELP.HLP";
    options.mainParameters.supportsCaption = saddlesCaption;
    options.channels.pointsToWeldMenu = true;
    options.tubesheet.emptyName.style = untitledInformationBox;
    options.baffles.refreshesOnLeavingCount = false;
    return options;
}

} // namespace

EditorOptions plainlevEditors() {
    return {};
}

EditorOptions plainupEditors() {
    return {
        .mainParameters = {.feedSideCaption = feedBelowCaption},
        .channels = {.coverMaterials = "com\\Matname5.txt"},
        .tubesheet = {.emptyName = {emptyNameWarning, untitledInformationBox}},
        .baffles = {.positionLabel = lowerPositionLabel,
                    .firstSides = rightOrLeft("ehq17.bmp", "ehq16.bmp"),
                    .refreshesOnLeavingCount = false},
        .expansionJoint = {
            .flowCaption = downwardFlowCaption,
            .sketches = {"ehq38.bmp", "ehq41.bmp", {"ehq36.bmp", "ehq35.bmp"}, {"ehq39.bmp", "ehq40.bmp"}}}};
}

EditorOptions fixlevEditors() {
    EditorOptions options = withPlainBoxes();
    options.mainParameters.supportsCaption = saddlesCaption;
    options.tubesheet.emptyName = {
        .text = "警告：必须输入布管板图文件名称！", .style = plainBox, .evenIfRefused = false};
    options.tubesheet.trimsStandards = true;
    options.expansionJoint.sketches.general = "ehq18.bmp";
    return options;
}

EditorOptions fixupEditors() {
    return {.mainParameters = {.feedSideCaption = feedBelowCaption},
            .tubesheet = {.refusal = informationBox,
                          .emptyName = {.text = emptyNameWarning, .coversBareExtension = true}},
            .baffles = {.positionLabel = lowerPositionLabel,
                        .positionFault = positionFaultWithZero,
                        .firstSides = rightOrLeft("ehq16.bmp", "ehq17.bmp")},
            .tieRods = {informationBox},
            .impingementPlate = {informationBox},
            .expansionJoint = {
                .refusal = informationBox,
                .flowCaption = downwardFlowCaption,
                .sketches = {"ehq37.bmp", "", {"ehq36.bmp", "ehq35.bmp"}, {"ehq40.bmp", "ehq39.bmp"}}}};
}

EditorOptions bendlevEditors() {
    EditorOptions options = forUTubes();
    options.tubesheet.patFile = PatFileEntry::Chosen;
    options.tubesheet.countLabel = "管板上换热管开孔总数";
    options.tubesheet.pitchLabel = "换热管孔间距  mm";
    return options;
}

EditorOptions bendupEditors() {
    EditorOptions options = forUTubes();
    options.mainParameters = {.supportsCaption = "设置耳座或支腿",
                              .feedSideCaption = "进料管箱在下侧",
                              .firstGradeCaption = " I级",
                              .offersSlideWays = true};
    options.baffles.positionLabel = "靠近管板第一块折流板位置mm";
    options.baffles.firstSides = {whateverTheCut("靠近管板第一块折流板在右端", "ehq17.bmp"),
                                  whateverTheCut("靠近管板第一块折流板在左端", "ehq16.bmp")};
    options.slideWays.lockedWithoutWidth = true;
    return options;
}

EditorOptions bundlookEditors() {
    EditorOptions options = forUTubes();
    options.channels.helpFile = options.helpFile;
    options.channels.pointsToWeldMenu = false;
    options.helpFile.clear();
    options.withdrawsRuns = false;
    options.mainParameters.bundleOnly = true;
    options.tubesheet.patFile = PatFileEntry::Typed;
    return options;
}

} // namespace korvex::exchangers
