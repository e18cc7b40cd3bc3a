#include "exchangers/inputs/component_record.h"

#include "formats/numbers.h"
#include "platform/files.h"
#include "shared/suite/pub_data.h"

namespace korvex::exchangers {
namespace {

/// 0 if the generator left no such file.
double firstNumber(const Path& file) {
    return fileExists(file) ? ItemReader{file}.number() : 0;
}

void setHeads(PubDataRecord& record, const Project& project) {
    const auto codeOf = [&project](const ChannelData& channel) {
        return toInt16(project.construction.body == Body::Plain ? 2 : channel.HeadStyle + 1);
    };
    record.PubHead1Thickness = toInt16(project.feedChannel.CoverThickness);
    record.PubHead1Code = codeOf(project.feedChannel);
    if (project.hasUTubes()) {
        record.PubHead2Thickness = record.PubHead1Thickness;
        record.PubHead2Code = 1;
    } else {
        record.PubHead2Thickness = toInt16(project.nonFeedChannel.CoverThickness);
        record.PubHead2Code = codeOf(project.nonFeedChannel);
    }
}

} // namespace

void Write_PubData_Disk(const Path& workDir, const Project& project) {
    const auto scale = static_cast<float>(firstNumber(workDir / "hh.dat"));
    const PipeLinkRec& link = project.pipeLink;
    PubDataRecord record{.PubDN = project.params.NominalDiameter,
                         .PubShellThickness = toInt16(project.shell.ShellThickness),
                         .PubShellHeight = project.params.TubeLength,
                         .PubFlangeSize = toInt16(firstNumber(workDir / "sbfl.sj")),
                         .PubPipeSeries = static_cast<std::int16_t>(project.pipeSeries),
                         .PubScale = scale == 0 ? 1 : 1 / scale,
                         .PubTitleCode = project.title.SheetSizeCode,
                         .PubBoltStd = trim(link.BoltStandard),
                         .PubNutStd = trim(link.NutStandard),
                         .PubBoltMat = trim(link.BoltMaterial),
                         .PubNutMat = trim(link.NutMaterial),
                         .PubGasketStd = trim(link.GasketStandard),
                         .PubGasketMat = trim(link.GasketName),
                         .PubGasketThickness = toInt16(link.GasketThickness)};
    setHeads(record, project);
    writePubData(workDir, record);
}

} // namespace korvex::exchangers
