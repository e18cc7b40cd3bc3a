#pragma once

#include "shared/pipes/pipe_tables.h"
#include "vessels/horizontal/flanged_pipe.h"

#include <optional>

namespace korvex::dovi {

/// A heating coil inside a head, whose two ends leave it as flanged connections.
struct Coil : FlangedPipe {
    bool onRightHead = false;
    std::string number1, number2, purpose1, purpose2;
    /// H, from the head; L, of connection 1 from the centre line, negative above it.
    std::string projection, position;
    std::string straightLength, turns, bendRadius, supports;
};

/// A stored coil is shown as it is stored; with none the dialog opens on the first entry of every list.
std::optional<Coil> editCoil(const Installation& installation, const std::optional<Coil>& stored,
                             PipeSeries series);

} // namespace korvex::dovi
