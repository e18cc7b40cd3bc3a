#include "sphere/shell_series.h"

#include "formats/numbers.h"

namespace korvex::sphere {
namespace {

struct Zoning {
    int zones;
    std::vector<int> columns;
};

struct StandardSphere {
    int volume;
    /// Of the equator above the foundation.
    int height;
    std::vector<Zoning> petalled, mixed;
};

constexpr int leastMixedVolume = 1000;

const StandardSphere spheres[] = {
    {50, 4000, {{3, {4}}}},
    {120, 4800, {{4, {5}}}},
    {200, 5200, {{4, {6}}}},
    {400, 6200, {{4, {6, 8}}, {5, {8}}}},
    {650, 7000, {{4, {6, 8}}, {5, {8}}}},
    {1000, 8000, {{5, {8, 10}}}, {{3, {8}}, {4, {10}}}},
    {1500, 8800, {{5, {8, 10}}}, {{3, {8}}, {4, {10}}}},
    {2000, 9600, {{5, {10, 12}}}, {{4, {10}}, {5, {12}}}},
    {3000, 10600, {{5, {10, 12}}}, {{4, {10}}, {5, {12}}}},
    {4000, 11600, {{6, {12, 14}}}, {{5, {12, 14}}}},
    {5000, 12200, {{6, {12, 14}}}, {{5, {12, 14}}}},
    {6000, 13000, {{6, {12, 14}}}, {{5, {12, 14}}}},
    {8000, 14000, {{7, {14}}}, {{5, {14}}}},
    {10000, 15000, {{7, {14}}}, {{5, {14}}}},
};

std::vector<Zoning> zoningsOf(std::string_view volume, bool mixed) {
    for (const StandardSphere& sphere : spheres)
        if (numberText(sphere.volume) == volume)
            return mixed && sphere.volume >= leastMixedVolume ? sphere.mixed : sphere.petalled;
    return {};
}

Texts columnsOf(const Zoning& zoning) {
    Texts counts;
    for (const int count : zoning.columns) counts.push_back(numberText(count));
    return counts;
}

} // namespace

Texts standardVolumes(bool largeOnly) {
    Texts volumes;
    for (const StandardSphere& sphere : spheres)
        if (!largeOnly || sphere.volume >= leastMixedVolume) volumes.push_back(numberText(sphere.volume));
    return volumes;
}

Division standardDivision(std::string_view volume, bool mixed) {
    const std::vector<Zoning> zonings = zoningsOf(volume, mixed);
    Division division;
    for (const Zoning& zoning : zonings) division.zones.push_back(numberText(zoning.zones));
    if (zonings.size() == 1) division.columns = columnsOf(zonings[0]);
    return division;
}

std::optional<Texts> columnsForZones(std::string_view volume, bool mixed, std::string_view zones) {
    const std::vector<Zoning> zonings = zoningsOf(volume, mixed);
    if (zonings.size() < 2) return std::nullopt;
    for (const Zoning& zoning : zonings)
        if (numberText(zoning.zones) == zones) return columnsOf(zoning);
    return Texts{};
}

std::optional<std::string> standardColumnHeight(std::string_view volume, std::string_view basePlateThickness) {
    if (isBlank(basePlateThickness)) return std::nullopt;
    for (const StandardSphere& sphere : spheres)
        if (sphere.volume == numberValue(volume))
            return numberText(sphere.height - static_cast<double>(roundedValue(basePlateThickness)));
    return std::nullopt;
}

} // namespace korvex::sphere
