#include "shared/internals/tray_editor.h"

#include <fmt/core.h>

namespace korvex::internals {
namespace {

const struct {
    TrayKind kind;
    DiameterRange diameters;
    Texts spacings;
} spacingTable[] = {
    {TrayKind::Valve, {600, 700}, {"300", "350", "450"}},
    {TrayKind::Valve, {800, 1400}, {"450", "500", "600"}},
    {TrayKind::Valve, {1600, 3000}, {"500", "600", "800"}},
    {TrayKind::Valve, {3200, 4200}, {"600", "800"}},
    {TrayKind::Sieve, {800, 1200}, {"300", "350", "400", "450", "500"}},
    {TrayKind::Sieve, {1400, 2400}, {"400", "450", "500", "550", "600", "650", "700"}},
    {TrayKind::Sieve, {2600, 6600}, {"450", "500", "550", "600", "650", "700", "750", "800"}},
};

} // namespace

Texts traySpacings(TrayKind kind, int ShellDN) {
    for (const auto& row : spacingTable)
        if (row.kind == kind && row.diameters.has(ShellDN)) return row.spacings;
    return {};
}

ListProfile trayProfile(const std::string& name, std::string caption, Refusal refusal) {
    return {.name = name,
            .caption = std::move(caption),
            .numberLabel = name + "Xh",
            .numberPrefix = "当前塔盘序号：",
            .spacing = FaultSpacing::Close,
            .defaultCapacity = 20,
            .unit = "组",
            .refusal = std::move(refusal)};
}

std::string trayLine(int number, std::string_view coefficient, std::string_view height) {
    return fmt::format("{}  {}  {}", number, left(coefficient, 5), trim(height));
}

} // namespace korvex::internals
