#include "shared/internals/shell_diameter.h"

#include "formats/numbers.h"
#include "formats/text.h"
#include "forms/messages.h"

#include <fmt/core.h>

namespace korvex::internals {

bool DiameterSeries::has(int ShellDN) const {
    for (int cell = 0; cell < cells; ++cell)
        if (numberValue(mid(text, cell * cellWidth + 1, cellWidth)) == ShellDN) return true;
    return false;
}

std::string DiameterSeries::message(int ShellDN, std::string_view subject) const {
    return fmt::format("筒体直径={}，不在{}公称直径系列范围之内:\n\n{}", ShellDN, subject, text);
}

Refusal DiameterSeries::refusal(int ShellDN, std::string_view subject) const {
    if (has(ShellDN)) return std::nullopt;
    return message(ShellDN, subject);
}

Refusal DiameterRange::refusal(int ShellDN, std::string_view subject) const {
    if (has(ShellDN)) return std::nullopt;
    return fmt::format("筒体直径={}，不在{}公称直径系列范围\n\n({}--{})之内", ShellDN, subject, least,
                       greatest);
}

void tellRefusal(std::string_view refusal) {
    tell(refusal, {.title = "警告", .icon = Icon::Critical});
}

} // namespace korvex::internals
