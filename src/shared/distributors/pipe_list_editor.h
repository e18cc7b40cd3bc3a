#pragma once

#include "shared/distributors/pipe_entry.h"

#include <optional>

namespace korvex::distributors {

/// Edits up to ten components of one kind; to the bottom pipes none can be added beyond a first.
/// An empty list comes back when all were deleted, and nothing after Cancel or the close box.
std::optional<std::vector<PipeEntry>> editPipes(const Installation& installation, PipeKind kind,
                                                const PipeContext& context,
                                                const std::vector<PipeEntry>& entries);

} // namespace korvex::distributors
