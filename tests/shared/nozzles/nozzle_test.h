#pragma once

#include "shared/nozzles/nozzle_editor.h"
#include "support/driver.h"

#include <ostream>

namespace korvex::nozzles {

/// Failures show a nozzle as the cells of its row.
inline void PrintTo(const Nozzle& nozzle, std::ostream* out) {
    const NozzleRow row = Set_To_SData({nozzle}).at(0);
    for (const auto column : nozzleColumns) *out << row.*column << '|';
    *out << nozzle.NzItem22 << '|' << nozzle.NzItem24;
}

constexpr auto next = "ARW(2)", last = "ARW(3)", cancel = "ARW(4)", mark = "ARW(5)", save = "ARW(6)";
constexpr auto standard = "TextCmd(0)", pressure = "TextCmd(1)", dn = "TextCmd(2)", facing = "TextCmd(3)",
               pairing = "TextCmd(4)", padType = "TextCmd(8)", place = "GCmb(0)", view = "GCmb(1)";
constexpr auto height = "GText(1)", position = "GText(2)", azimuth = "GText(3)", angle = "GText(4)";

/// A nozzle that passes every form's checks, with a pipe that the catalogue would not propose.
inline Nozzle nozzleOn(std::int16_t part, std::int16_t side = 1, std::int32_t at = 300) {
    return {part,     "N" + std::to_string(at),
            2,        90,
            at,       0,
            110,      7.5F,
            150,      0,
            0,        "HG20594-97",
            100,      1.6F,
            2,        -3,
            8,        "20R",
            "10",     "16Mn",
            "回流口", side};
}

class NozzleTest : public WindowTest {
protected:
    auto edit(const std::vector<Nozzle>& nozzles, const NozzleForm& form,
              PipeSeries series = PipeSeries::Metric) {
        return start([=, this] { return editNozzles(installation, nozzles, series, form); });
    }
};

} // namespace korvex::nozzles
