// The agitated vessel's body, its documents and its stirring device.
#include "vessels/inputs/devarude_commands.h"

#include "forms/messages.h"
#include "shared/documents/requirement_forms.h"
#include "shared/documents/weld_details.h"
#include "vessels/inputs/document_records.h"
#include "vessels/inputs/fitting_records.h"
#include "vessels/stirring/baffle_editor.h"
#include "vessels/stirring/devarude_editor.h"
#include "vessels/stirring/flat_cover_editor.h"
#include "vessels/stirring/jacket_editor.h"

#include <algorithm>

namespace korvex::vessels::agitated {
namespace {

constexpr int titleBlockRecord = 11, supportRecord = 13, flangeRecord = 14, driveRecord = 15, jacketRecord = 16,
              connectionPartsRecord = 27, mountingRecord = 30, flatCoverRecord = 37, baffleRecord = 113;

constexpr FieldAt nozzleCounts[] = {{31, 8}, {32, 2}, {33, 2}, {34, 1}, {35, 1}}, flatCoverNozzleCount{31, 3};

/// The last two layers and the first two weld details share their records.
constexpr RoundedList layers{{driveRecord, 12}, {17, mostLayers}},
    weldDetails{mainRecord.weldDetailCount(), {21, 5}};
constexpr int layersBeforeWeldDetails = weldDetails.block.first - layers.block.first;

using D = DevarudeVars;
constexpr auto driveFields = fields(
    slot<&D::AgiMotor>(1), slot<&D::AgiDrive>(2), slot<&D::AgiFrameType>(3), slot<&D::AgiFrameDiameter>(4),
    slot<&D::AgiOCoupling>(5), slot<&D::AgiSealKind>(6), slot<&D::AgiSealStandard>(7), slot<&D::AgiSealType>(8),
    slot<&D::AgiPackingPressure>(9), slot<&D::AgiWithIC>(10), slot<&D::AgiICName>(11),
    slot<&D::AgiShaftDiameter>(13), slot<&D::AgiRotation>(14), slot<&D::AgiBPType>(15),
    slot<&D::AgiBPDiameter>(16), slot<&D::AgiBPMat>(17), slot<&D::AgiShaftMat>(18), slot<&D::AgiICMat>(19),
    slot<&D::AgiOCMat>(20), slot<&D::AgiFlangeMat>(21), slot<&D::AgiMaterial>(22), slot<&D::AgiWithB>(23),
    slot<&D::AgiSupplier>(24));
/// The lining is stored twice; the second is the one that is read.
constexpr auto mountingFields =
    fields(slot<&D::AgiGasketMat>(1), slot<&D::AgiFGasketMat>(2), slot<&D::AgiLiningMat>(3),
           slot<&D::AgiLiningMat>(4), slot<&D::AgiHeightF>(5), slot<&D::AgiDFOpen>(6));
constexpr auto layerFields =
    fields(slot<&LayerEntry::standard>(1), slot<&LayerEntry::diameter>(2), slot<&LayerEntry::distance>(3));

using J = JacketVars;
constexpr auto jacketFields =
    fields(slot<&J::JacketDN>(1), slot<&J::JacketTop>(2), slot<&J::JacketShellThick>(3),
           field<&J::JacketShellMat>(4), slot<&J::JacketHeadThick>(5), field<&J::JacketHeadMat>(6),
           slot<&J::JacketHeadHeight>(7), slot<&J::JacketFlangingDia>(8));

using B = BaffleVars;
constexpr auto baffleFields =
    fields(slot<&B::BaffleCount>(1), slot<&B::BaffleLength>(2), slot<&B::BaffleWidth>(3),
           slot<&B::BaffleThick>(4), slot<&B::BaffleHeight>(5), slot<&B::BaffleAngle>(6),
           slot<&B::BaffleGap>(7), slot<&B::RibCount>(8), slot<&B::RibWidth>(9), slot<&B::RibThick>(10),
           slot<&B::RibHeight>(11), slot<&B::RibPitch>(12), slot<&B::BaffleView>(13), slot<&B::BaffleMat>(14));

using C = FlatCoverVars;
constexpr auto flatCoverFields =
    fields(slot<&C::CoverFrameType>(1), slot<&C::CoverChannelSize>(2), slot<&C::CoverBeamAngle>(3),
           slot<&C::CoverF1>(4), slot<&C::CoverF2>(5), slot<&C::CoverF3>(6), slot<&C::CoverF4>(7),
           slot<&C::CoverManhole>(8), slot<&C::CoverManholeW>(9), slot<&C::CoverManholeL>(10),
           slot<&C::CoverManholeAngle>(11));

StirredVessel stirredVessel(const Vessel& vessel) {
    const MainData body = mainRecord.load(vessel);
    return {body.ShellDN,     body.ShellHeight,
            body.UpHeadThick, body.UpHeadType,
            body.LowHeadType, flatCoverFields.load(vessel.records, flatCoverRecord).CoverChannelSize};
}

D loadDevice(const RecordFile& records) {
    D device = mountingFields.load(records, mountingRecord, driveFields.load(records, driveRecord));
    for (const LayerEntry& layer : loadList(records, layers, layerFields))
        device.AgiLayers[device.AgiLayerCount++] = layer;
    return device;
}

void storeDevice(RecordFile& records, const D& device) {
    const auto first = device.AgiLayers.begin();
    storeList(records, layers, layerFields,
              {first, first + std::clamp<int>(device.AgiLayerCount, 0, mostLayers)});
    driveFields.store(records, driveRecord, device);
    mountingFields.store(records, mountingRecord, device);
}

std::optional<std::string> weldDetailRefusal(const RecordFile& records) {
    if (layers.count(records) <= layersBeforeWeldDetails) return std::nullopt;
    return "搅拌器多于4层时，数据文件中不能再存放焊接节点图！";
}

/// A newly ticked flag counts as one detail, which must not be a layer that was left in its record.
void clearLeftoverLayer(RecordFile& records) {
    const int first = weldDetails.recordOf(0);
    if (indexOf(documents::weldDetailNumbers(), records.text({first, 1})) < 0) records.write(first, {});
}

} // namespace

void enterMainData(Vessel& vessel) {
    RecordFile& records = vessel.records;
    const MainData stored = mainRecord.load(vessel);
    const auto edit = [&](const MainData& shown) {
        return editAgitatedMainData(vessel.installation, shown, weldDetailRefusal(records));
    };
    const auto store = [&](const MainData& data) {
        if (data.series != stored.series) {
            for (const FieldAt count : nozzleCounts) records.set(count, 0);
            if (stored.hasFlatCover()) records.set(flatCoverNozzleCount, 0);
        }
        if (data.WeldDetailFlag && !stored.WeldDetailFlag && vessel.unrecorded.ItemCount == 0)
            clearLeftoverLayer(records);
        mainRecord.store(vessel, data);
    };
    if (!storeChange(records, stored, edit, store)) mainRecord.writeBack(vessel, stored);
}

void enterTitleBlock(Vessel& vessel) {
    enterTitleBlockAt(vessel, titleBlockRecord, documents::commonTitleBlock("夹套容器.HLP"));
}

void enterRequirements(Vessel& vessel) {
    enterRequirementsAt(vessel, {.groupSizes = {19, 8, 14, 3, 25}, .weldMaterials = 28, .firstWeldRods = 6},
                        documents::agitatedVesselRequirements(vessel.installation.WorkDir));
}

void enterSupports(Vessel& vessel) {
    enterSupportsAt(vessel, mainRecord, supportRecord, supports::agitatedVesselSupportForm);
}

void enterVesselFlange(Vessel& vessel) {
    enterVesselFlangeAt(vessel, mainRecord, flangeRecord, flanges::agitatedVesselFlangeForm());
}

void enterWeldDetails(Vessel& vessel) {
    if (const auto refusal = weldDetailRefusal(vessel.records)) return warn(*refusal);
    enterWeldDetailsAt(vessel, weldDetails);
}

void enterConnectionParts(Vessel& vessel) {
    enterConnectionPartsAt(vessel, mainRecord, connectionPartsRecord);
}

void enterBlankNumbers(Vessel& vessel) {
    enterBlankNumbersAt(vessel,
                        {.upperHead = {{{31, 1}, {38, 2}}, 83},
                         .shell = {{{32, 1}, {64, 2}}, 93},
                         .lowerHead = {{{33, 1}, {71, 2}}, 103}},
                        documents::agitatedVesselBlankNumbers());
}

void enterDevarude(Vessel& vessel) {
    const D stored = loadDevice(vessel.records);
    const int room = weldDetails.count(vessel.records) > 0 ? layersBeforeWeldDetails : mostLayers;
    const StirredVessel stirred = stirredVessel(vessel);
    const auto edit = [&](const D& shown) {
        const auto edited = editDevarude(vessel.installation, shown, stirred, room);
        if (edited) vessel.stirrerInput.keep(editedJbq2(*edited, stirred)); // what its OK has written
        return edited;
    };
    const auto store = [&](const D& device) {
        storeDevice(vessel.records, device);
        // Details that were only switched off have now been overwritten.
        if (device.AgiLayerCount > layersBeforeWeldDetails) vessel.unrecorded.ItemCount = 0;
    };
    if (!storeChange(vessel.records, stored, edit, store))
        writeBackAsRead(vessel.records, [&] { storeDevice(vessel.records, stored); });
}

void enterJacket(Vessel& vessel) {
    enterRecord(vessel.records, jacketRecord, jacketFields, [&](const J& jacket) {
        return editJacket(vessel.installation, jacket, stirredVessel(vessel));
    });
}

void enterBaffles(Vessel& vessel) {
    enterRecord(vessel.records, baffleRecord, baffleFields, [&](const B& baffles) {
        return editBaffles(vessel.installation, baffles, stirredVessel(vessel));
    });
}

void enterFlatCover(Vessel& vessel) {
    enterRecord(vessel.records, flatCoverRecord, flatCoverFields, editFlatCover);
}

void writeStirrerInput(Vessel& vessel) {
    WriteJbq2(vessel.stirrerInput, loadDevice(vessel.records), stirredVessel(vessel));
}

void writeFastenerList(const Vessel& vessel) {
    writeFastenerListFrom(vessel, mainRecord, connectionPartsRecord);
}

} // namespace korvex::vessels::agitated
