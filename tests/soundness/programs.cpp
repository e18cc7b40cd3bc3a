#include "soundness/programs.h"

#include "exchangers/floating_head/program.h"
#include "exchangers/floating_head/sample_project.h"
#include "exchangers/frame/programs.h"
#include "exchangers/frame/recent_files.h"
#include "exchangers/project/project_file.h"
#include "platform/files.h"
#include "soundness/contents.h"
#include "sphere/main_window.h"
#include "sphere/record_map.h"
#include "towers/profile.h"
#include "vessels/horizontal/program.h"
#include "vessels/inputs/main_record.h"
#include "vessels/upright/profile.h"

#include <fmt/core.h>

namespace korvex::soundness {
namespace {

using Values = std::vector<std::pair<FieldAt, int>>;

/// A recent list in the working directory.
std::function<Path()> listIn(std::string name) {
    return [name = std::move(name)] { return readDriveConfig().WorkDir / name; };
}

/// One of plain lines.
std::function<void(std::string_view)> listOfLines(std::string name) {
    return [name = std::move(name)](std::string_view entry) {
        writeBytes(listIn(name)(), std::string{entry} + "\r\n");
    };
}

FileChange setting(const Values& values) {
    return [=](const Path& project) {
        RecordFile records{project};
        for (const auto& [field, value] : values) records.set(field, value);
        writeBytes(project, records.bytes());
    };
}

/// Every list has one entry. `exceptions` are the fields where a 1 would contradict another.
FileChange recordsOfOnes(int count, const Values& exceptions = {}) {
    return [=](const Path& project) {
        writeBytes(project, filledWith(Format::TextFields, count * ProjRec::size, [] { return 1; }));
        setting(exceptions)(project);
    };
}

Program tower(const towers::Profile& profile) {
    using towers::at::diameter;
    // The distributor plates' field 4 is always written as "450", Cancel or not.
    constexpr auto unusedRequirement = "3.17", distributorPlateConstant = "165.4";
    const Values placesOfOpenings{{{80, 23}, 2}, {{106, 23}, 3}, {{20, 19}, 4}, {{40, 19}, 4}, {{60, 14}, 4}};
    return {.name = profile.program,
            .run = [profile] { runTowerProgram(profile); },
            .mainWindow = "Trayla1_Form",
            .recentItem = "AppName(1)",
            .writeRecentList = listOfLines("TaqFile.Lst"),
            .recentList = listIn("TaqFile.Lst"),
            .inputMenus = {"ShuJuShuRu"},
            .wrongSuffix = fmt::format("文件后缀必须是 {} 或 .COL，请修改文件名", profile.extension),
            .newAddsExtension = true,
            .projectFile = "P" + profile.extension,
            .writeSample = recordsOfOnes(profile.recordCount, placesOfOpenings),
            .variants = {setting({{diameter, 2000}}), setting({{diameter, 600}})},
            .neverEnabled = {"QTCKDB"},
            .writtenBack = {unusedRequirement, distributorPlateConstant},
            .requirementsItem = "Dtaq_Jsyq",
            .runItem = "Asemble"};
}

Program sphericalTank() {
    using namespace sphere::at;
    const auto ofType = [](int type) {
        return setting(
            {{columnType, type}, {coverType, type}, {turnbuckleType, type}, {hasConnectionParts, 1}});
    };
    return {.name = "ZUVUZ",
            .run = [] { sphere::runSphere(readDriveConfig()); },
            .mainWindow = "Sphere",
            .openItem = "mnuFileItem(1)",
            .saveItem = "mnuFileItem(2)",
            .newItem = "", // it names a new project only as it is saved
            .saveAsItem = "mnuFileItem(3)",
            .inputMenus = {"Shell_Menu", "Part_Menu"},
            .saveAsAddsExtension = true,
            .projectFile = "P.10",
            .writeSample = recordsOfOnes(recordCount),
            .variants = {ofType(1), ofType(2)},
            .dependOnVariant = {"CoverItem", "SupItem", "AdjustmentItem"},
            .saveFailure = "Error occurred while trying to close file, please retry.",
            .requirementsItem = "Speciality",
            .runItem = "Assemble",
            .runWindow = "CheckForm",
            .runButton = "Command1"};
}

Program horizontalVessel() {
    constexpr FieldAt diameter{10, 1}, length{10, 2}, flanges{10, 19}, weldDetails{10, 21},
        shellEntered{10, 24};
    return {.name = "Dovi",
            .run = dovi::runHorizontalVesselProgram,
            .mainWindow = "FrmTANK",
            .recentItem = "AppName(0)",
            .writeRecentList =
                [](std::string_view entry) {
                    std::string line = '"' + std::string{entry} + '"';
                    for (int flag = 0; flag < 18; ++flag) line += ",0";
                    writeBytes(listIn("Dovi.ini")(), line + "\r\n");
                },
            .recentList = listIn("Dovi.ini"),
            .exitItem = "Exit",
            .inputMenus = {"Data_Input"},
            .projectFile = "P.01",
            .writeSample = recordsOfOnes(200),
            .variants = {setting(
                {{diameter, 1600}, {length, 3000}, {flanges, 1}, {weldDetails, 1}, {shellEntered, 1}})},
            .neverEnabled = {"LBJ_1(11)"},
            .requirementsItem = "zt_1(2)",
            .runItem = "LBJ_dwg0"};
}

Program uprightVessel(const vessels::Profile& profile, std::vector<FileChange> variants) {
    Texts buttons;
    for (const vessels::InputRow& row : profile.componentInputs)
        if (row.item.empty()) buttons.push_back(row.button);
    return {.name = profile.program,
            .run = [profile] { runVesselProgram(profile); },
            .mainWindow = profile.window,
            .recentItem = "AppName(1)",
            .writeRecentList = listOfLines("Reserved.txt"),
            .recentList = listIn("Reserved.txt"),
            .inputMenus = {"Data_Input"},
            .inputButtons = buttons,
            .wrongSuffix = fmt::format("文件后缀必须是 {} 或 .dov，请修改文件名", profile.extension),
            .projectFile = "P" + profile.extension,
            .writeSample = recordsOfOnes(200),
            .variants = std::move(variants),
            .requirementsItem = "TechData",
            .runItem = "Asemble"};
}

/// The main data's switches for the optional parts are on.
FileChange uprightWith(int mainData, std::pair<int, int> switches, Values values) {
    values.push_back({{mainData, 1}, 1200});
    for (int field = switches.first; field <= switches.second; ++field)
        values.push_back({{mainData, field}, 1});
    return setting(values);
}

Program erecta() {
    constexpr int mainData = vessels::vertical::mainRecord.record;
    constexpr FieldAt lowerHeadType{mainData, 7}, dischargeOnHead{12, 3};
    Program program =
        uprightVessel(vessels::erectaProfile(), {uprightWith(mainData, {10, 13}, {{lowerHeadType, 3}})});
    program.writeSample = recordsOfOnes(200, {{dischargeOnHead, 0}});
    return program;
}

Program devarude() {
    constexpr int mainData = vessels::agitated::mainRecord.record;
    const auto withUpperHead = [](int kind) {
        constexpr FieldAt upperHeadKind{mainData, 5}, baffles{15, 23};
        return uprightWith(mainData, {11, 16}, {{upperHeadKind, kind}, {baffles, 1}});
    };
    Program program = uprightVessel(vessels::devarudeProfile(), {withUpperHead(1), withUpperHead(2)});
    program.dependOnVariant = {"Nozzle_Input"};
    return program;
}

/// A file with more nozzles than there is room for is refused, so this makes do with one.
void limitNozzles(const Path& file, exchangers::Construction construction) {
    using namespace exchangers;
    std::string bytes = readBytes(file);
    const auto savedWith = [&](int nozzles) {
        removeFile(file);
        SaveProjectFile(file, {.construction = construction, .nozzles = std::vector<NozzleRecord>(nozzles)});
        return readBytes(file);
    };
    const std::string withNone = savedWith(0), withOne = savedWith(1);
    const auto count = std::ranges::mismatch(withNone, withOne).in1 - withNone.begin();
    writeBytes(file, bytes.replace(count, 2, withOne, count, 2));
}

/// An exchanger program's list, of its own or of the working directory.
Path exchangerList(bool ownList) {
    const Installation installation = readDriveConfig();
    return ownList ? installation.file("hq\\hrq.ini") : installation.WorkDir / "HRQ.ini";
}

Program exchanger(const exchangers::Profile& profile) {
    using namespace exchangers;
    constexpr std::int16_t tubeLength = 3000;
    const DataVariant data = profile.data;
    const auto writeSample = [data, blankPartRoom = profile.dataInput.blankParts.limit](const Path& file) {
        Project project = SetNewFileDefaults(file, data.construction, data.defaults);
        project.nozzles = {{.NozzleMark = "a"}};
        // The commands work these out before they show their dialogs.
        project.saddles.SupportNominalDiameter = project.params.NominalDiameter;
        project.saddles.SupportShellLength = tubeLength;
        project.blankParts.BlankPartMaxCount = toInt16(blankPartRoom);
        project.blankParts.BlankPartVesselKind = static_cast<std::int16_t>(
            project.isVertical() ? documents::VesselKind::Vertical : documents::VesselKind::Horizontal);
        SaveProjectFile(file, project);
    };
    const auto withEveryPart = [data](const Path& file) {
        limitNozzles(file, data.construction);
        Project project = LoadProjectFile(file, data.construction);
        MainParamData& params = project.params;
        params.SupportFlag = params.ImpingementPlateFlag = params.ExpansionJointFlag = 1;
        params.ConnectionPartsFlag = 1;
        params.TubeLength = tubeLength;
        for (std::int16_t* count : {&params.ShellWeldDetailCount, &project.feedChannel.WeldJointCount,
                                    &project.nonFeedChannel.WeldJointCount, &project.baffles.BaffleCount})
            if (*count == 0) *count = 1;
        project.nozzles[0].PositionCode = NozzlePart::Shell;
        SaveProjectFile(file, project);
    };
    return {.name = profile.name,
            .run = [profile] { runExchangerProgram(profile); },
            .mainWindow = "Equipment_Form",
            .recentItem = "appname(1)",
            .writeRecentList =
                [recent = profile.recent](std::string_view entry) {
                    Texts lines(24);
                    lines[RecentFiles::room * (recent.slot - 1)] = entry;
                    std::string bytes;
                    for (const std::string& line : lines) bytes += line + "\r\n";
                    writeBytes(exchangerList(recent.ownList), bytes);
                },
            .recentList = [ownList = profile.recent.ownList] { return exchangerList(ownList); },
            .inputMenus = {"Compo"},
            .projectFile = "P" + profile.files.extension,
            .format = Format::Binary,
            .writeSample = writeSample,
            .variants = {withEveryPart},
            .requirementsItem = "jishuyq",
            .runItem = "tube_pattern"};
}

Program bundlook() {
    Program program = exchanger(exchangers::bundlookProfile());
    program.run = exchangers::runBundlook;
    program.openItem = program.newItem = program.saveAsItem = program.recentItem = "";
    program.recentList = {};           // it keeps none
    program.saveItem = "tube_pattern"; // it saves before it misses its generator
    program.projectFile = "xupt$01.06";
    program.requirementsItem = "";
    return program;
}

Program floatix() {
    using namespace floating_head;
    const auto withChannelHead = [](std::int16_t headType) {
        return [headType](const Path& project) {
            FtHrqRecord data = readProject(project);
            BodyBlock& body = data.body;
            data.mainPara.diameter = body.shell.base.length = 600;
            data.mainPara.tubeDiam = body.tubeBox.base.stubLen = 25;
            data.mainPara.tubePasses = 42;
            data.outCapNozzlesFlanged = 0;
            body.tubeBox.base.headType = headType;
            body.tubeBox.base.hasLugs = body.outCap.base.hasLugs = body.outCap.base.hasJackBolts = 1;
            body.bundle.acc.select = {"##40", 1, 1, 1, 1, 1, 1, 1};
            body.shell.base.nozzleCount = std::max<std::int16_t>(body.shell.base.nozzleCount, 2);
            body.nozzles.count = std::max<std::int16_t>(body.nozzles.count, 4);
            body.nozzles.entry[0].pairing = 2;
            // A blank one takes the shell's material whichever way the saddles' dialog is left.
            body.shell.saddles.padMat = "Q235-B";
            writeProject(project, data);
        };
    };
    return {.name = "Floatix",
            .run = runFloatix,
            .mainWindow = "VU_ZIZ_Form",
            .recentItem = "MenuFile(1)",
            .writeRecentList = listOfLines("memfile.nam"),
            .recentList = listIn("memfile.nam"),
            .inputMenus = {"Data_Input"},
            .projectFile = "P.w07",
            .format = Format::Binary,
            .writeSample = [](const Path& project) { writeProject(project, sampleProject()); },
            .variants = {withChannelHead(0), withChannelHead(1)},
            .requirementsItem = "tech",
            .runItem = "createTubeMap"};
}

} // namespace

std::vector<Program> programs() {
    return {tower(towers::traylaProfile()),
            tower(towers::valvin1Profile()),
            tower(towers::packon1Profile()),
            horizontalVessel(),
            erecta(),
            devarude(),
            sphericalTank(),
            exchanger(exchangers::plainlevProfile()),
            exchanger(exchangers::plainupProfile()),
            exchanger(exchangers::fixlevProfile()),
            exchanger(exchangers::fixupProfile()),
            exchanger(exchangers::bendlevProfile()),
            exchanger(exchangers::bendupProfile()),
            bundlook(),
            floatix()};
}

} // namespace korvex::soundness
