#include "vessels/horizontal/main_data.h"

#include "vessels/horizontal/cells.h"

namespace korvex::dovi {
namespace {

using M = MainData;
constexpr auto mainFields =
    fields(field<&M::ShellDN>(1), field<&M::ShellLength>(2), field<&M::ShellThick>(3),
           field<&M::ShellMaterial>(4, TrimmedCell{}), field<&M::HeadThick>(5),
           field<&M::HeadMaterial>(6, TrimmedCell{}), field<&M::SaddleType>(7, Rounded{}),
           field<&M::SaddleHeight>(8, Rounded{}), field<&M::SaddleLeftPos>(9, Rounded{}),
           field<&M::SaddleSpacing>(10, Rounded{}), field<&M::PadWidth>(11), field<&M::PadThick>(12),
           field<&M::SaddleSection>(13, Rounded{}), field<&M::SaddleFixed>(14, Rounded{}),
           field<&M::SaddleMaterial>(15, TrimmedCell{}), field<&M::PadMaterial>(16, TrimmedCell{}),
           field<&M::WeldDetailCount>(17, Rounded{}), field<&M::NozzleBracing>(18, Rounded{}),
           field<&M::FlangeMounting>(19, Rounded{}), field<&M::series>(20, Rounded{}),
           field<&M::WeldDetailFlag>(21), field<&M::PipeLinkFlag>(22, Rounded{}), field<&M::TitleDoneMark>(23),
           field<&M::MainDoneMark>(24, Rounded{}));

/// A text that is read as the number it holds: " 3", and " 0" for a blank.
struct SignedText : Untrimmed {
    static void read(const std::string& text, std::string& value) {
        value = BasicNumberText(numberValue(text));
    }
};

using L = PipeLinkRec;
constexpr auto linkFields =
    fields(field<&L::BoltStandard>(1, Untrimmed{}), field<&L::NutStandard>(2, Untrimmed{}),
           field<&L::GasketStandard>(3, Untrimmed{}), field<&L::BoltMaterial>(4, Untrimmed{}),
           field<&L::NutMaterial>(5, Untrimmed{}), field<&L::BoltKind>(6, Rounded{}),
           field<&L::GasketThickness>(7, SignedText{}), field<&L::GasketMaterial>(8, Untrimmed{}),
           field<&L::GasketName>(9, Untrimmed{}), field<&L::GasketTypeCode>(10, Untrimmed{}),
           field<&L::GasketKind>(11, SignedWhole{}));

} // namespace

MainData GetMainData(const RecordFile& records) {
    MainData main = mainFields.load(records, mainDataRecord);
    if (main.series != PipeSeries::Imperial) main.series = PipeSeries::Metric;
    return main;
}

void PutMainData(RecordFile& records, const MainData& main) {
    mainFields.store(records, mainDataRecord, main);
}

PipeLinkRec loadConnectionParts(const RecordFile& records) {
    return linkFields.load(records, connectionPartsRecord);
}

void storeConnectionParts(RecordFile& records, const PipeLinkRec& link) {
    linkFields.store(records, connectionPartsRecord, link);
}

} // namespace korvex::dovi
