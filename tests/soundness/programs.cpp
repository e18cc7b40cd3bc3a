#include "soundness/programs.h"

#include "exchangers/floating_head/program.h"
#include "exchangers/floating_head/sample_project.h"
#include "platform/files.h"
#include "soundness/contents.h"
#include "sphere/main_window.h"
#include "sphere/record_map.h"
#include "towers/profile.h"

namespace korvex::soundness {
namespace {

FileChange recordsOfOnes(int count) {
    return [count](const Path& project) {
        writeBytes(project, filledWith(Format::TextFields, count * ProjRec::size, [] { return 1; }));
    };
}

FileChange setting(const std::vector<FieldAt>& fields, int value) {
    return [=](const Path& project) {
        RecordFile records{project};
        for (const FieldAt field : fields) records.set(field, value);
        writeBytes(project, records.bytes());
    };
}

Program tower(const towers::Profile& profile) {
    using towers::at::diameter;
    return {.name = profile.program,
            .run = [profile] { runTowerProgram(profile); },
            .mainWindow = "Trayla1_Form",
            .inputMenus = {"ShuJuShuRu"},
            .extension = profile.extension,
            .writeSample = recordsOfOnes(profile.recordCount),
            .variants = {setting({diameter}, 2000), setting({diameter}, 600)},
            .neverEnabled = {"QTCKDB"}};
}

Program sphericalTank() {
    using namespace sphere::at;
    const std::vector<FieldAt> types{columnType, coverType, turnbuckleType, hasConnectionParts};
    return {.name = "ZUVUZ",
            .run = [] { sphere::runSphere(readDriveConfig()); },
            .mainWindow = "Sphere",
            .openItem = "mnuFileItem(1)",
            .saveItem = "mnuFileItem(2)",
            .inputMenus = {"Shell_Menu", "Part_Menu"},
            .extension = ".10",
            .writeSample = recordsOfOnes(recordCount),
            .variants = {setting(types, 1), setting(types, 2)},
            .dependOnVariant = {"CoverItem", "SupItem", "AdjustmentItem"}};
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
            writeProject(project, data);
        };
    };
    return {.name = "Floatix",
            .run = runFloatix,
            .mainWindow = "VU_ZIZ_Form",
            .inputMenus = {"Data_Input"},
            .extension = ".w07",
            .format = Format::Binary,
            .writeSample = [](const Path& project) { writeProject(project, sampleProject()); },
            .variants = {withChannelHead(0), withChannelHead(1)}};
}

} // namespace

std::vector<Program> programs() {
    return {tower(towers::traylaProfile()), tower(towers::valvin1Profile()), tower(towers::packon1Profile()),
            sphericalTank(), floatix()};
}

} // namespace korvex::soundness
