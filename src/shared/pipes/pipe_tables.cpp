#include "shared/pipes/pipe_tables.h"

#include <cmath>

namespace korvex {

int GetFaceIndex(std::string_view name) {
    return indexOf(FaceNames, trim(name)) + 1;
}

float PipeTables::GetPipeThick(float outsideDiameter) const {
    for (int row = 0; row + 1 < rows; ++row)
        if (PipeOdTable[row] < outsideDiameter && outsideDiameter <= PipeOdTable[row + 1])
            return PipeThkTable[row];
    return 0;
}

PipeTables LoadPipeTables(const Installation& installation, PipeSeries series) {
    PipeTables tables;
    installation.readTable("Tube\\pipedh.Txt", [&](ItemReader& in) {
        for (int row = 0; row < PipeTables::rows; ++row) {
            const double diameter = in.integer(), wall = in.number();
            const double inchDiameter = in.number(), inchWall = in.single();
            const bool metric = series == PipeSeries::Metric;
            tables.PipeOdTable[row] = static_cast<float>(metric ? diameter : inchDiameter * 25.4);
            // The generators expect 25.8 here, not 25.4.
            tables.PipeThkTable[row] =
                static_cast<float>(metric ? wall : std::floor(inchWall * 25.8 * 10) / 10);
        }
    });
    return tables;
}

} // namespace korvex
