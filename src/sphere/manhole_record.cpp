#include "sphere/manhole_record.h"

namespace korvex::sphere {
namespace {

using M = ManHoleRecord;

/// "0.6" and not ".6".
struct LeadingZero : Plain {
    static std::string write(float value) { return FormatNumberDigits(value, 0); }
};

constexpr auto commonFields =
    FieldMap<M>{}.with(field<&M::Number>(1), field<&M::lowerNumber>(2), field<&M::AzimuthB>(3),
                       field<&M::PosR>(4, LeadingZero{}), field<&M::GasketDesig>(22), field<&M::DesigEnd>(23));

constexpr auto forgedFields =
    commonFields.with(field<&M::neck>(5), field<&M::neckMaterial>(12), field<&M::StdNo>(13),
                      field<&M::DN>(14, Rounded{}), field<&M::Pressure>(15), field<&M::FaceCode>(16, Rounded{}),
                      field<&M::Material>(17), field<&M::CoverType>(18), field<&M::GasketName>(19),
                      field<&M::GasketType>(20), field<&M::GasketMatCode>(21));

constexpr auto padFields = commonFields.with(
    field<&M::StdNo>(5), field<&M::DN>(6, Rounded{}), field<&M::Pressure>(7), field<&M::FaceCode>(8, Rounded{}),
    field<&M::Material>(9), field<&M::Projection>(10), field<&M::PadOD>(11), field<&M::PadThick>(12),
    field<&M::PadMaterial>(13), field<&M::CoverType>(14), field<&M::GasketName>(15), field<&M::GasketType>(16),
    field<&M::GasketMatCode>(17));

bool holdsPad(const RecordFile& records) {
    return roundedValue(records.text(at::manholeReinforcement)) != 0;
}

std::string reinforcementCode(const RecordFile& records, const ManHoleRecord& manhole) {
    constexpr int grooveC = 3, grooveE = 5;
    if (!manhole.hasPad) return "0";
    if (manhole.GrooveCode == grooveE) return "2";
    // A pad with another groove has no code of its own, but must not be read back as a forged neck.
    return manhole.GrooveCode != grooveC && holdsPad(records) ? records.text(at::manholeReinforcement) : "1";
}

} // namespace

ManHoleRecord loadManhole(const RecordFile& records, const manholes::ManHoleRec& remembered) {
    ManHoleRecord manhole{remembered};
    manhole.hasPad = holdsPad(records);
    return (manhole.hasPad ? padFields : forgedFields).load(records, at::manholes, manhole);
}

RecordFile::Changes manholeRecords(const RecordFile& records, const ManHoleRecord& manhole) {
    ProjRec types = records.read(at::componentTypes);
    types.set(at::manholeReinforcement.field, reinforcementCode(records, manhole));
    return {
        {at::componentTypes, types},
        {at::manholes, (manhole.hasPad ? padFields : forgedFields).write(manhole, records.read(at::manholes))}};
}

} // namespace korvex::sphere
