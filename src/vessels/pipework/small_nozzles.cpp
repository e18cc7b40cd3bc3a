#include "vessels/pipework/small_nozzles.h"

#include "formats/numbers.h"
#include "forms/messages.h"

#include <array>

namespace korvex::vessels {
namespace {

constexpr SmallNozzle nozzles[] = {{15, 18},        {20, 25},        {25, 32},        {32, 38},
                                   {40, 45},        {50, 57, 130},   {65, 76, 160},   {80, 89, 180},
                                   {100, 108, 210}, {125, 133, 250}, {150, 159, 300}, {200, 219, 400}};

} // namespace

std::vector<float> pressuresOf(std::string_view standard) {
    constexpr std::array<std::pair<float, float>, 3> ranges{{{0.25F, 2.5F}, {0.6F, 4}, {1, 25}}};
    const auto [lowest, highest] = entryAt(ranges, indexOf(smallFlangeStandards, standard));
    std::vector<float> pressures;
    for (const float pressure : smallFlangePressures)
        if (lowest <= pressure && pressure <= highest) pressures.push_back(pressure);
    return pressures;
}

Texts smallNozzleDns() {
    Texts dns;
    for (const SmallNozzle& nozzle : nozzles) dns.push_back(numberText(nozzle.dn));
    return dns;
}

SmallNozzle smallNozzle(int position) {
    return entryAt(nozzles, position);
}

void tellIncomplete() {
    tell("所填数据不完整，请检查！", {"警告信息", Icon::Critical});
}

} // namespace korvex::vessels
