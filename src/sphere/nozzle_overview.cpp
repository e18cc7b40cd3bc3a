#include "sphere/nozzle_overview.h"

#include "sphere/palette.h"

#include <algorithm>
#include <cmath>

namespace korvex::sphere {
namespace {

constexpr Point plateCentre{260, 240};

/// What a flange is wider than its pipe, roughly.
float flangeAllowance(float dn) {
    if (dn >= 10 && dn <= 32) return 85;
    if (dn >= 40 && dn <= 100) return 120;
    return dn >= 125 && dn <= 300 ? 140 : 165;
}

NozzleMark markOf(const NozzleEntry& entry, float scale) {
    const float azimuth = entry.single(nozzle::azimuth), dn = entry.single(nozzle::dn);
    const double angle = azimuth * 3.1415926 / 180;
    const auto outward = [angle](double distance) {
        return Point{plateCentre.x + distance * std::sin(angle), plateCentre.y - distance * std::cos(angle)};
    };

    const double orbit = entry.single(nozzle::radius) * scale, flange = (dn + flangeAllowance(dn)) * scale / 2;
    const Point tip = outward(orbit + flange + 5);
    return {
        .orbitRadius = orbit,
        .centre = outward(orbit),
        .pipeRadius = dn * scale / 2,
        .flangeRadius = flange,
        .leaderFrom = outward(orbit - flange - 5),
        .leaderTo = tip,
        .labelAt = {tip.x + (azimuth <= 180 ? 5 : -30), tip.y + (azimuth <= 90 || azimuth >= 270 ? -20 : 5)},
        .label = entry.text(nozzle::number) + ' ' + numberText(azimuth) + "°"};
}

} // namespace

std::vector<NozzleMark> nozzlePlan(const std::vector<NozzleEntry>& nozzles, std::string_view plate) {
    const auto isOnPlate = [plate](const NozzleEntry& entry) { return entry.text(nozzle::place) == plate; };
    const auto first = std::ranges::find_if(nozzles, [&](const NozzleEntry& entry) {
        return isOnPlate(entry) && entry.single(nozzle::radius) != 0;
    });
    constexpr float usualRadius = 1000;
    const float scale = 150 / (first == nozzles.end() ? usualRadius : first->single(nozzle::radius));

    std::vector<NozzleMark> marks;
    for (const NozzleEntry& entry : nozzles)
        if (isOnPlate(entry)) marks.push_back(markOf(entry, scale));
    return marks;
}

void drawNozzlePlan(PictureBox& picture, const std::vector<NozzleMark>& marks) {
    constexpr Pen solid{lightGrey}, centreLine{lightGrey, LineStyle::DashDot};
    constexpr std::pair<const char*, Point> angles[] = {
        {"0°", {264, 5}}, {"90°", {475, 245}}, {"180°", {264, 450}}, {"270°", {2, 245}}};

    picture.clear();
    picture.setBackground(darkBlue);
    picture.setScale({0, 0}, {520, 480});
    picture.line({10, 240}, {510, 240}, centreLine);
    picture.line({260, 10}, {260, 470}, centreLine);
    for (const auto& [text, topLeft] : angles) picture.text(topLeft, text, colours::white);

    for (const NozzleMark& mark : marks) {
        picture.circle(plateCentre, mark.orbitRadius, centreLine);
        picture.circle(mark.centre, mark.pipeRadius, solid);
        picture.circle(mark.centre, mark.flangeRadius, solid);
        picture.line(mark.leaderFrom, mark.leaderTo, solid);
        picture.text(mark.labelAt, mark.label, colours::white);
    }
}

void fillNozzleGrid(Grid& grid, const NozzleSlots& nozzles, int leastRows) {
    const int listed = static_cast<int>(nozzles.listed().size());
    grid.setRows(std::max(listed, leastRows) + 1);
    grid.setRow(0,
                {"参数项目", "接管编号", "方位角", "安装半径", "接管外径", "接管厚度", "安装部位", "接管材料",
                 "接管用途", "法兰标准", "公称压力", "公称直径", "密封形式", "配置方式", "法兰材料"});
    for (int row = 1; row < grid.rows(); ++row) {
        const NozzleEntry entry = row <= listed ? nozzles[nozzles.listed()[row - 1]] : NozzleEntry{};
        grid.setText({row, 0}, BasicNumberText(row));
        for (int field = nozzle::number; field <= nozzle::flangeMaterial; ++field)
            grid.setText({row, field}, entry.text(field));
    }
    grid.setVisible(true);
}

} // namespace korvex::sphere
