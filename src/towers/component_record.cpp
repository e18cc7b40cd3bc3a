#include "towers/component_record.h"

#include "platform/files.h"

namespace korvex::towers {
namespace {

/// 0 if the generator has left no such file.
float resultIn(const Path& file) {
    return fileExists(file) ? ItemReader{file}.single() : 0;
}

} // namespace

PubDataRecord componentRecordOf(const Tower& tower) {
    const Path& workDir = tower.installation.WorkDir;
    const ProjRec main = tower.records.read(at::mainParameters), link = tower.records.read(at::connectionParts);

    const std::int16_t diameter = toInt16(numberValue(main.text(1))),
                       flange = toInt16(resultIn(workDir / "Sbfl.sj"));
    const float scale = resultIn(workDir / "HH.Dat");

    return {.PubKind = 2,
            .PubDN = diameter,
            .PubShellThickness = toInt16(numberValue(tower.records.text({at::courses.recordOf(0), 2}))),
            .PubShellHeight = roundedValue(tower.ShellHeight()),
            .PubHead1Thickness = toInt16(numberValue(main.text(5))),
            .PubHead1Code = 1,
            .PubHead2Thickness = toInt16(numberValue(main.text(7))),
            .PubHead2Code = 1,
            .PubFlangeSize = flange >= diameter ? flange : toInt16(diameter + (diameter <= 650 ? 130 : 160)),
            .PubPipeSeries = static_cast<std::int16_t>(tower.pipeSeries),
            .PubScale = scale == 0 ? 1 : 1 / scale,
            .PubTitleCode = 2,
            .PubBoltStd = link.padded(2),
            .PubNutStd = link.padded(4),
            .PubBoltMat = link.padded(1),
            .PubNutMat = link.padded(3),
            .PubGasketStd = link.padded(7),
            .PubGasketMat = link.padded(5),
            .PubGasketThickness = toInt16(numberValue(link.text(6)))};
}

} // namespace korvex::towers
