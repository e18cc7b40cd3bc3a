#pragma once

#include "formats/records.h"
#include "shared/pipes/pipe_link.h"

namespace korvex::dovi {

/// The shell, the heads and the saddles. Lengths are in mm; a material has at most 20 characters.
struct MainData {
    /// The length lies between the two weld lines or the two sealing faces.
    float ShellDN = 0, ShellLength = 0, ShellThick = 0, HeadThick = 0;
    std::string ShellMaterial, HeadMaterial;
    /// 0 A, 1 to 5 BI to BV.
    std::int16_t SaddleType = 0;
    std::int16_t SaddleHeight = 0, SaddleLeftPos = 0, SaddleSpacing = 0;
    float PadWidth = 0, PadThick = 0;
    /// The saddle that is drawn without a section, and the one that is fixed: 1 left, 2 right.
    std::int16_t SaddleSection = 0, SaddleFixed = 0;
    std::string SaddleMaterial, PadMaterial;
    std::int16_t WeldDetailCount = 0;
    /// 0 none, 1 plates of 30 x 5, 2 plates of 40 x 5.
    std::int16_t NozzleBracing = 0;
    /// Where the shell has flanges: 0 nowhere, 1 left, 2 right, 3 at both ends.
    std::int16_t FlangeMounting = 0;
    PipeSeries series = PipeSeries::Metric;
    /// 1 if weld details are wanted; if there are blind or mating flanges.
    double WeldDetailFlag = 0;
    std::int16_t PipeLinkFlag = 0;
    /// Both are 1 once the shell and the heads have been entered.
    double TitleDoneMark = 0;
    std::int16_t MainDoneMark = 0;
};

constexpr int mainDataRecord = 10, connectionPartsRecord = 150;

MainData GetMainData(const RecordFile& records);
void PutMainData(RecordFile& records, const MainData& main);

PipeLinkRec loadConnectionParts(const RecordFile& records);
void storeConnectionParts(RecordFile& records, const PipeLinkRec& link);

} // namespace korvex::dovi
