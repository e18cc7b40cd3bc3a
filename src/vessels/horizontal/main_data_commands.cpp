#include "vessels/horizontal/main_data_commands.h"

#include "shared/documents/requirement_forms.h"
#include "shared/documents/title_block.h"
#include "shared/documents/weld_details.h"
#include "shared/flanges/connection_parts_editor.h"
#include "shared/flanges/equipment_flange.h"
#include "shared/suite/stores.h"
#include "shared/supports/saddle_editor.h"
#include "vessels/horizontal/cells.h"
#include "vessels/horizontal/shell_editor.h"

namespace korvex::dovi {
namespace {

constexpr int titleBlockRecord = 30, titleBlockFields = 8, flangeRecord = 9;
constexpr FieldAt flangeMounting{flangeRecord, 13};

constexpr int firstRequirementsRecord = 151, requirementCounts[] = {19, 10, 13};
/// The rows of rods follow the materials.
constexpr int rodMaterialsRecord = 154;
constexpr FieldAt RodCount{1, 10};

constexpr RoundedList weldDetails{{mainDataRecord, 17}, {160, 10}};
constexpr int mostWeldDetails = 5;

/// What has pipe flanges, and so goes when the pipe series changes.
constexpr RecordList flangedLists[] = {at::nozzles.leftHead, at::nozzles.rightHead, at::nozzles.shell,
                                       at::outlets.leftHead, at::outlets.rightHead, at::outlets.shell,
                                       at::outletsNearHeads, at::leftCoil,          at::rightCoil,
                                       at::leftGauges,       at::rightGauges,       at::inlets};

using D = documents::DugEntry;
constexpr auto weldDetailFields =
    fields(field<&D::DugNo>(1, Untrimmed{}), field<&D::ThickD>(2, Signed{}), field<&D::ThickT>(3, Signed{}),
           field<&D::ThickE>(4, Signed{}), field<&D::DugName>(5, Untrimmed{}));

using F = flanges::FlangeData;
using J = flanges::FlangeJoint;
constexpr auto flangeFields =
    fields(field<&F::PN>(1, Signed{}), field<&F::StdIndex>(2, SignedWhole{}),
           field<&F::FacingCode>(3, SignedWhole{}), field<&F::joint, &J::FlangeMat>(4, Untrimmed{}),
           field<&F::joint, &J::RingMat>(5, Untrimmed{}), field<&F::joint, &J::StudStd>(6, Untrimmed{}),
           field<&F::joint, &J::StudMat>(7, Untrimmed{}), field<&F::joint, &J::NutStd>(8, Untrimmed{}),
           field<&F::joint, &J::NutMat>(9, Untrimmed{}), field<&F::joint, &J::GasketStd>(10, Untrimmed{}),
           field<&F::joint, &J::GasketMat>(11, Untrimmed{}), field<&F::joint, &J::GasketThick>(12));

/// Fills `texts` from field 1 on.
template <class Range>
Range readTexts(const ProjRec& record, Range texts) {
    for (int field = 1; std::string & text : texts) text = record.text(field++);
    return texts;
}

template <class Range>
ProjRec withTexts(ProjRec record, const Range& texts) {
    for (int field = 1; const std::string& text : texts) record.set(field++, trim(text));
    return record;
}

documents::Requirements loadRequirements(const RecordFile& records) {
    documents::Requirements stored;
    for (int number = firstRequirementsRecord; const int count : requirementCounts)
        stored.groups.push_back(readTexts(records.read(number++), Texts(count)));
    documents::WeldRods& table = stored.weldRods;
    table.materials = readTexts(records.read(rodMaterialsRecord), table.materials);
    for (int number = rodMaterialsRecord; auto& rods : table.rods)
        rods = readTexts(records.read(++number), rods);
    return stored;
}

void storeRequirements(RecordFile& records, const documents::Requirements& requirements) {
    RecordFile::Changes changes;
    int number = firstRequirementsRecord;
    const auto addRecord = [&](const auto& texts) {
        changes.emplace_back(number, withTexts(records.read(number), texts));
        ++number;
    };
    for (const Texts& group : requirements.groups) addRecord(group);
    addRecord(requirements.weldRods.materials);
    for (const auto& rods : requirements.weldRods.rods) addRecord(rods);
    records.write(changes);
    records.set(RodCount, requirements.weldRods.count());
}

supports::Saddles saddlesOf(const MainData& main) {
    return {.type = toInt16(main.SaddleType + 1),
            .material = main.SaddleMaterial,
            .height = static_cast<float>(main.SaddleHeight),
            .leftPosition = static_cast<float>(main.SaddleLeftPos),
            .spacing = static_cast<float>(main.SaddleSpacing),
            .fixed = main.SaddleFixed,
            .unsectioned = main.SaddleSection,
            .padMaterial = main.PadMaterial,
            .padWidth = main.PadWidth,
            .padThickness = main.PadThick};
}

MainData withSaddles(MainData main, const supports::Saddles& saddles) {
    main.SaddleType = toInt16(saddles.type - 1);
    main.SaddleMaterial = saddles.material;
    main.SaddleHeight = toInt16(saddles.height);
    main.SaddleLeftPos = toInt16(saddles.leftPosition);
    main.SaddleSpacing = toInt16(saddles.spacing);
    main.SaddleFixed = saddles.fixed;
    main.SaddleSection = saddles.unsectioned;
    main.PadMaterial = saddles.padMaterial;
    main.PadWidth = saddles.padWidth;
    main.PadThick = saddles.padThickness;
    return main;
}

} // namespace

bool enterTitleBlock(Project& project) {
    const Texts stored = readTexts(project.records.read(titleBlockRecord), Texts(titleBlockFields));
    const auto edited = editUntilStored(
        project.records, documents::titleBlockOf(stored),
        [&](const documents::TitleBlock& shown) {
            return editTitleBlock(project.installation, shown, documents::horizontalVesselTitleBlock());
        },
        [&](const documents::TitleBlock& block) {
            project.records.write(titleBlockRecord, withTexts({}, documents::titleFields(block)));
        });
    return edited.has_value();
}

bool enterRequirements(Project& project) {
    const auto edited = editUntilStored(
        project.records, loadRequirements(project.records),
        [&](const documents::Requirements& shown) {
            return editRequirements(project.installation, shown,
                                    documents::horizontalVesselRequirements(project.installation.WorkDir));
        },
        [&](const documents::Requirements& entered) { storeRequirements(project.records, entered); });
    return edited.has_value();
}

bool enterShellAndHeads(Project& project) {
    const MainData stored = project.main();
    const bool guardsSeries = project.state == FileState::Opened;
    const auto edited = editUntilStored(
        project.records, stored,
        [&](const MainData& shown) {
            return editShellAndHeads(project.installation, shown, {.asksBeforeSeriesChange = guardsSeries});
        },
        [&](const MainData& entered) {
            PutMainData(project.records, entered);
            if (guardsSeries && entered.series != stored.series)
                for (const RecordList& list : flangedLists) project.counts.set(list, 0);
        });
    project.records.set(flangeMounting, int{project.main().FlangeMounting});
    return edited.has_value();
}

bool enterSaddles(Project& project) {
    const MainData main = project.main();
    const supports::SaddledShell shell{roundedValue(main.ShellDN),
                                       static_cast<float>(roundedValue(main.ShellLength))};
    const auto edited = editUntilStored(
        project.records, saddlesOf(main),
        [&](const auto& shown) {
            return editSaddles(project.installation, shown, shell, supports::vesselSaddleForm());
        },
        [&](const auto& saddles) { PutMainData(project.records, withSaddles(main, saddles)); });
    return edited.has_value();
}

bool enterConnectionParts(Project& project) {
    const flanges::ConnectionParts stored{loadConnectionParts(project.records), project.main().series};
    const bool hasGasket = numberValue(stored.link.GasketThickness) > 0;
    // The series is chosen with the shell and the heads; this dialog's choice is not kept.
    const auto store = [&](const flanges::ConnectionParts& parts) {
        storeConnectionParts(project.records, parts.link);
    };
    const auto edited = editUntilStored(
        project.records, stored,
        [&](const flanges::ConnectionParts& shown) {
            return editConnectionParts(project.installation, shown,
                                       {.PipeLinkLoaded = flanges::holdsStoredChoice(stored.link),
                                        .caption = hasGasket ? "修改连接件数据" : "输入连接件数据"});
        },
        store);
    if (!edited) store(stored);
    return edited.has_value();
}

bool enterEquipmentFlanges(Project& project) {
    const MainData main = project.main();
    const F stored = flangeFields.load(project.records, flangeRecord, {.DN = roundedValue(main.ShellDN)});
    return editUntilStored(
               project.records, stored,
               [&](const F& shown) {
                   return editEquipmentFlange(project.installation, shown,
                                              flanges::horizontalVesselFlangeForm());
               },
               [&](const F& entered) {
                   flangeFields.store(project.records, flangeRecord, entered);
                   project.records.set(flangeMounting, int{main.FlangeMounting});
               })
        .has_value();
}

bool enterWeldDetails(Project& project) {
    PutMainData(project.records, project.main()); // rounds the count
    const documents::WeldDetails stored = loadList(project.records, weldDetails, weldDetailFields);
    const auto store = [&](const documents::WeldDetails& details) {
        storeList(project.records, weldDetails, weldDetailFields, details);
    };
    const auto edited = editUntilStored(
        project.records, stored,
        [&](const documents::WeldDetails& shown) {
            return editWeldDetails(project.installation, shown, {.maxItems = mostWeldDetails});
        },
        store);
    if (!edited) store(stored);
    return true;
}

} // namespace korvex::dovi
