#pragma once

#include "shared/suite/installation.h"

#include <array>
#include <cstdint>

namespace korvex {

/// Selects the pipe and flange standards that are offered everywhere.
enum class PipeSeries : std::int16_t { Metric, Imperial };

/// The code of a facing is its position here plus 1; 0 is no facing.
inline const Texts FaceNames{"凸面", "凹面", "榫面", "槽面", "突平面", "全平面", "环连接面"};

/// The code of a facing; 0 for any other text.
int GetFaceIndex(std::string_view name);

/// Outside diameters and walls of the usual pipes, in millimetres. Rows that the table lacks are 0.
struct PipeTables {
    static constexpr int rows = 29;
    std::array<float, rows> PipeOdTable{}, PipeThkTable{};

    /// The wall of the last row below this outside diameter; 0 outside the table.
    float GetPipeThick(float outsideDiameter) const;
};

PipeTables LoadPipeTables(const Installation& installation, PipeSeries series);

} // namespace korvex
