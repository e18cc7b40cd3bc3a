#include "exchangers/editors/variants.h"
#include "exchangers/frame/profile.h"

namespace korvex::exchangers {
namespace {

using enum nozzles::ExchangerKind;

constexpr char lugsCaption[] = "支座或支腿";

FileOptions plainFiles(const char* extension) {
    return {.extension = extension, .convertedShift = 4, .drawingsFollowName = true};
}

FileOptions flangedFiles(const char* extension) {
    return {.extension = extension,
            .typeName = "管板兼作法兰固定管板换热器",
            .savedTypeName = "固定管板兼作法兰换热器数据文件"};
}

Profile forUTubes(const char* name, const std::string& caption, const DataVariant& data,
                  const EditorOptions& editors) {
    return {name,
            caption,
            data,
            editors,
            {".06", ".olf", "U形管换热器", caption + "数据文件", plainBox},
            {.slot = 5},
            {.wrongExtension = plainBox},
            {.requirementsGuard = {"", Icon::Warning}, .noShellNozzleStyle = plainBox}};
}

} // namespace

Profile plainlevProfile() {
    return {.name = "Plainlev",
            .KindCaption = "卧式固定管板不兼作法兰换热器",
            .data = plainlevData,
            .editors = plainlevEditors(),
            .files = plainFiles(".05"),
            .nameDialog = {.labelsDirectories = true},
            .dataInput = {.noShellNozzle = "请首先输入壳体接管数据"},
            .runs = {.beforeLayout = SaveFirst::AskInDialog}};
}

Profile plainupProfile() {
    return {.name = "Plainup",
            .KindCaption = "立式固定管板不兼作法兰换热器",
            .data = plainupData,
            .editors = plainupEditors(),
            .files = plainFiles(".051"),
            .recent = {.slot = 4},
            .nameDialog = {.firstPattern = "*.051;*.051", .labelsDirectories = true},
            .dataInput = {.supportsCaption = lugsCaption,
                          .nozzleForm = PlainVertical,
                          .resetsRequirementsFile = true},
            .runs = {.componentDataNotesProject = false, .lap = RunningText::Lap::Room},
            .layout = {.editKeepsCutDistance = true}};
}

Profile fixlevProfile() {
    Profile profile{.name = "Fixlev",
                    .KindCaption = "卧式固定管板兼作法兰换热器",
                    .data = fixlevData,
                    .editors = fixlevEditors(),
                    .files = flangedFiles(".04"),
                    .recent = {.slot = 1},
                    .nameDialog = {.types = Texts{"*.04", "*.04"}, .wrongExtension = plainBox},
                    .dataInput = {.titleBlockGuard = plainBox,
                                  .requirementsGuard = plainBox,
                                  .noShellNozzleStyle = plainBox,
                                  .nozzleForm = FlangedHorizontal,
                                  .titleBlock = documents::commonTitleBlock,
                                  .saddles = supports::exchangerSaddleForm("com\\MATNAME1.TXT"),
                                  .blankParts = {.add = "增 加", .remove = "删 除"}},
                    .runs = {.beforeAssembly = SaveFirst::AskInBox},
                    .layout = {.newLayoutDone = "布管图已生成", .newLayoutKeepsMarker = true},
                    .helpMenuName = "bangzu"};
    profile.files.newName = Capitals::Never;
    return profile;
}

Profile fixupProfile() {
    return {.name = "Fixup",
            .KindCaption = "立式固定管板兼作法兰换热器",
            .data = fixupData,
            .editors = fixupEditors(),
            .files = flangedFiles(".041"),
            .recent = {.slot = 2, .capitalisesName = true},
            .nameDialog = {.hasNewMode = true},
            .dataInput = {.supportsCaption = lugsCaption,
                          .titleBlockGuard = {.icon = Icon::Warning},
                          .nozzleForm = FlangedVertical,
                          .blankParts = {.add = "增加"},
                          .lugsHaveHelp = false,
                          .titleBlockMarksScratchFile = true},
            .runs = {.runningText = "正在运行，请等待...", .runsTextThroughout = true}};
}

Profile bendlevProfile() {
    Profile profile = forUTubes("Bendlev", "卧式U形管换热器", bendlevData, bendlevEditors());
    profile.files.newOpensConverted = true;
    profile.nameDialog.hasNewMode = true;
    profile.nameDialog.converts = false;
    profile.dataInput.nozzleForm = UTubeHorizontal;
    profile.dataInput.titleBlock = documents::commonTitleBlock;
    profile.dataInput.requirements = documents::horizontalUTubeRequirements;
    profile.dataInput.blankParts.caption = "空件号";
    profile.runs = {.beforeAssembly = SaveFirst::AskInBox, .checksAfterBundle = true};
    profile.layout.holesPerTube = 2;
    return profile;
}

Profile bendupProfile() {
    Profile profile = forUTubes("Bendup", "立式U形管换热器", bendupData, bendupEditors());
    profile.files.extension = ".061";
    profile.files.newName = Capitals::Last;
    profile.recent = {.slot = 6, .namesMissingFile = true};
    profile.nameDialog.types = Texts{"*.061"};
    profile.dataInput.supportsCaption = "耳座或支腿";
    profile.dataInput.slideWaysCaption = "防松支耳等";
    profile.dataInput.nozzleForm = UTubeVertical;
    profile.dataInput.mainParametersOfferAssembly = true;
    profile.runs.runsTextThroughout = true;
    profile.layout.holesPerTube = 2;
    return profile;
}

Profile bundlookProfile() {
    Profile profile = forUTubes("Bundlook", "卧式U形管束部件视图", bundlookData, bundlookEditors());
    profile.recent.ownList = true;
    profile.dataInput.nozzleForm = Bundle;
    profile.dataInput.titleBlock = documents::commonTitleBlock;
    profile.dataInput.tieRodsFollowBaffles = true;
    profile.runs = {.beforeAssembly = SaveFirst::Unasked,
                    .beforeComponentData = SaveFirst::No,
                    .beforeLayout = SaveFirst::Unasked,
                    .borrowsScale = true,
                    .checksAfterBundle = true,
                    .drawsImpingementPlate = false};
    profile.layout.neededBy = {"Asemble", "lbjsj", "Component", "zhushitu"};
    return profile;
}

} // namespace korvex::exchangers
