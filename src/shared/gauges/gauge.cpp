#include "shared/gauges/gauge.h"

#include "formats/numbers.h"

namespace korvex::gauges {

const std::vector<GaugeStandard>& gaugeStandards() {
    static const Texts plateLengths{"550", "850", "1150", "1450", "1750"};
    static const std::vector<GaugeStandard> standards{
        {"HG21589.1-95",
         "HG20595",
         "4.0",
         plateLengths,
         {{"23.26", "25.27", "21.26", "23.27"},
          {"35.61", "39.02", "33.61", "37.02"},
          {"47.96", "52.77", "45.96", "50.77"},
          {"60.3", "66.5", "58.3", "64.5"},
          {"72.7", "80.24", "70.7", "78.24"}}},
        {"HG21589.2-95",
         "HG20595",
         "6.3",
         plateLengths,
         {{"28.1", "28.38", "26.1", "26.38"},
          {"44.98", "44.92", "42.98", "42.92"},
          {"61.88", "61.45", "59.88", "59.45"},
          {"78.76", "77.97", "76.76", "75.97"},
          {"95.65", "94.51", "93.65", "92.51"}}},
        {"HG21590-95",
         "HG20595",
         "6.3",
         plateLengths,
         {{"19.7", "19.6", "17.7", "17.6"},
          {"28.2", "28.3", "26.2", "26.3"},
          {"36.7", "36.7", "34.7", "34.7"},
          {"45.2", "45.2", "43.2", "43.2"},
          {"53.7", "53.7", "51.7", "51.7"}}},
        {"HG21592-95",
         "HG20594",
         "2.5",
         {"500", "600", "800", "1000", "1200", "1400"},
         {Texts{"7.0", "8.2"},
          {"7.2", "8.4"},
          {"7.6", "9.19"},
          {"8.0", "9.85"},
          {"8.3", "10.5"},
          {"8.7", "11.1"}}},
    };
    return standards;
}

const GaugeStandard& standardNamed(std::string_view name) {
    for (const GaugeStandard& standard : gaugeStandards())
        if (standard.name == name) return standard;
    return gaugeStandards()[1];
}

std::optional<std::string> LookupWeight(int standard, int length, bool insulated, bool plugged) {
    const Texts weights = entryAt(entryAt(gaugeStandards(), standard).weights, length);
    if (weights.empty()) return std::nullopt;
    return weights[(insulated ? 1 : 0) + (plugged && weights.size() > 2 ? 2 : 0)];
}

std::string pressureClassOf(std::string_view pressure) {
    const std::string tenfold = numberText(numberValue(pressure) * 10);
    return tenfold == "63" ? "64" : tenfold == "2.5" ? "0" : tenfold;
}

} // namespace korvex::gauges
