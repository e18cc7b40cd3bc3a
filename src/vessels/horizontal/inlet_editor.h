#pragma once

#include "shared/pipes/pipe_tables.h"
#include "vessels/horizontal/flanged_pipe.h"

#include <optional>

namespace korvex::dovi {

/// A small pipe that passes through a large one into the shell. The base holds the small pipe's DN and
/// sizes; the pad is the large pipe's.
struct InletPipe : FlangedPipe {
    std::string number;
    /// C, from the left weld line or flange face.
    std::string position;
    std::string largeDn, largeDiameter, largeWall;
    /// H, between the two flange faces; T, from the large pipe's face to the shell; L, the whole small pipe.
    std::string smallProjection, largeProjection, smallLength;
};

using InletPipes = std::vector<InletPipe>;

/// The message unless H < T < L.
std::optional<std::string> checkInletPipe(const InletPipe& pipe);

/// No more than `room` pipes can be entered.
std::optional<InletPipes> editInletPipes(const Installation& installation, const InletPipes& pipes,
                                         PipeSeries series, int room);

} // namespace korvex::dovi
