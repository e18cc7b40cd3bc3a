#pragma once

#include "shared/pipes/pipe_tables.h"
#include "vessels/horizontal/flanged_pipe.h"

#include <optional>

namespace korvex::dovi {

/// Types one, two and three.
enum class OutletType { OnShell, OnHead, NearHead };

/// Only type one has a lower end; only the others have a pad, a place and a second length.
struct OutletPipe : FlangedPipe {
    OutletType type = OutletType::OnShell;
    std::string number;
    /// C: a distance for type one, else a radius.
    std::string position;
    /// Type one: the projection a. Type two: the total length, then the projection. Type three: the
    /// position a, then the total length.
    std::string firstLength, secondLength;
    std::string lowerDiameter, lowerWall;
    /// Type two: "0" the left head, "1" the right. Type three: "0" and "1" above and below near the left
    /// head, "2" and "3" near the right.
    std::string place;
};

using OutletPipes = std::vector<OutletPipe>;

/// The message for the first length that does not suit the pipe or the shell.
std::optional<std::string> checkOutletPipe(const OutletPipe& pipe, float shellDn);

struct OutletOptions {
    PipeSeries series = PipeSeries::Metric;
    float shellDn = 0;
    /// Runs at Save. If it fails, the editor stays open.
    std::function<void(const OutletPipes&)> checkRoom = [](const OutletPipes&) {};
};

std::optional<OutletPipes> editOutletPipes(const Installation& installation, const OutletPipes& pipes,
                                           const OutletOptions& options);

} // namespace korvex::dovi
