#pragma once

#include "exchangers/floating_head/record/record.h"

namespace korvex::floating_head {

inline NozzleEntry nozzle(const char* number, std::int16_t location, std::int16_t side,
                          std::int16_t position = 0) {
    return {.flangeStd = "HG20592-97",
            .pressure = 0.6F,
            .dn = 100,
            .facing = 5,
            .pairing = 1,
            .flangeMat = "16Mn",
            .number = number,
            .pipeOD = 108.5,
            .pipeThick = 4,
            .posL = position,
            .height = 150,
            .location = location,
            .viewPos = side,
            .pipeMat = "20  无缝",
            .purpose = "进口",
            .padOD = 200,
            .padThick = 8,
            .padMat = "Q235-B"};
}

/// A new project, with the nozzles and tie rods that the assembly run asks for.
inline FtHrqRecord sampleProject() {
    FtHrqRecord data = InitNewProject("Floatix 1.0.0");
    data.patFileName = "C:\\ZqTemp\\E1.pat";
    data.body.nozzles = {
        "##x#",
        4,
        {nozzle("a", 1, 2, 260), nozzle("b", 1, 1, 240), nozzle("c", 2, 1, 300), nozzle("d", 2, 2, 5400)}};
    data.body.bundle.tubes.count = 188;
    data.body.bundle.tubesheet.pitch = 32;
    setTieRodPositions(data, std::vector<PointXY>{{0.5, -250}, {-96, 250}});
    return data;
}

} // namespace korvex::floating_head
