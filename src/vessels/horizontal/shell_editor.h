#pragma once

#include "vessels/horizontal/main_data.h"

#include <optional>

namespace korvex::dovi {

struct ShellEditorOptions {
    /// Choosing the other pipe series warns that everything with a pipe flange will go.
    bool asksBeforeSeriesChange = false;
};

/// What the dialog does not show comes back as it was, but for the two completion marks, which become 1.
std::optional<MainData> editShellAndHeads(const Installation& installation, const MainData& main,
                                          ShellEditorOptions options);

} // namespace korvex::dovi
