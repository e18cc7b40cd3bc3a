#include "vessels/inputs/fitting_records.h"

#include "shared/flanges/connection_parts_editor.h"

namespace korvex::vessels {
namespace {

using flanges::FlangeData;
using flanges::FlangeJoint;
using S = supports::SupportRec;
using Link = PipeLinkRec;

constexpr auto supportFields =
    fields(slot<&S::SupportCount>(1), slot<&S::SupportAngle>(2), slot<&S::SupportHeight>(3),
           slot<&S::SupportViewSide>(4), slot<&S::SupportNumber>(5), slot<&S::SupportModel>(6),
           slot<&S::PadThickness>(7), slot<&S::PadMaterial>(8));

constexpr auto joint = &FlangeData::joint;
constexpr auto flangeFields =
    fields(slot<&FlangeData::PN>(1), slot<&FlangeData::StdIndex>(2), slot<&FlangeData::FacingCode>(3),
           slot<joint, &FlangeJoint::FlangeMat>(4), slot<joint, &FlangeJoint::RingMat>(5),
           slot<joint, &FlangeJoint::StudStd>(6), slot<joint, &FlangeJoint::StudMat>(7),
           slot<joint, &FlangeJoint::NutStd>(8), slot<joint, &FlangeJoint::NutMat>(9),
           slot<joint, &FlangeJoint::GasketStd>(10), slot<joint, &FlangeJoint::GasketMat>(11),
           slot<joint, &FlangeJoint::GasketThick>(12));

constexpr auto linkFields =
    fields(slot<&Link::BoltStandard>(1), slot<&Link::NutStandard>(2), slot<&Link::GasketStandard>(3),
           slot<&Link::BoltMaterial>(4), slot<&Link::NutMaterial>(5), slot<&Link::GasketMaterial>(6),
           slot<&Link::GasketThickness>(7), slot<&Link::GasketName>(8), slot<&Link::BoltKind>(9),
           field<&Link::GasketTypeCode>(10), slot<&Link::GasketKind>(11));

} // namespace

void enterSupportsAt(Vessel& vessel, const MainRecord& main, int record, SupportFormFor formFor) {
    const MainData body = main.load(vessel);
    const auto kind = static_cast<std::int16_t>(vessel.records.rounded(main.supportKind()));
    const S stored = supportFields.load(vessel.records, record, {.SupportCategory = kind});
    const auto form = formFor({body.ShellMat, body.LowHeadMat, body.LowHeadThick});
    const auto store = [&](const S& value) {
        supportFields.store(vessel.records, record, value);
        vessel.records.set(main.supportKind(), value.SupportCategory);
    };
    const auto edit = [&](const S& shown) { return editSupport(vessel.installation, shown, form); };
    if (!storeChange(vessel.records, stored, edit, store))
        writeBackAsRead(vessel.records, [&] { store(stored); });
}

void enterVesselFlangeAt(Vessel& vessel, const MainRecord& main, int record, const flanges::FlangeForm& form) {
    FlangeData stored = flangeFields.load(vessel.records, record);
    stored.DN = main.load(vessel).ShellDN;
    stored.Angle = stored.PairCount = 1;
    const auto store = [&](const FlangeData& flange) { flangeFields.store(vessel.records, record, flange); };
    const auto edit = [&](const FlangeData& shown) {
        return editEquipmentFlange(vessel.installation, shown, form);
    };
    if (!storeChange(vessel.records, stored, edit, store))
        writeBackAsRead(vessel.records, [&] { store(stored); });
}

void enterConnectionPartsAt(Vessel& vessel, const MainRecord& main, int record) {
    const flanges::ConnectionParts stored{linkFields.load(vessel.records, record), main.pipeSeries(vessel)};
    const auto edit = [&](const flanges::ConnectionParts& shown) {
        return editConnectionParts(vessel.installation, shown,
                                   {.PipeLinkLoaded = flanges::holdsStoredChoice(stored.link)});
    };
    const auto store = [&](const flanges::ConnectionParts& parts) {
        linkFields.store(vessel.records, record, parts.link);
        vessel.unrecorded.pipeSeries = parts.series;
    };
    if (!storeChange(vessel.records, stored, edit, store))
        writeBackAsRead(vessel.records, [&] { linkFields.store(vessel.records, record, stored.link); });
}

void writeFastenerListFrom(const Vessel& vessel, const MainRecord& main, int record) {
    Link link = linkFields.load(vessel.records, record);
    WriteBoltList(vessel.installation.WorkDir, link, main.pipeSeries(vessel));
}

} // namespace korvex::vessels
