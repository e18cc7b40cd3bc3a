#include "shared/documents/blank_parts.h"

#include "shared/suite/item_marks.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::documents {

std::vector<DrawingRegion> drawingRegions(VesselKind kind) {
    switch (kind) {
    case VesselKind::Vertical:
        return {{"筒体左半部分", "void11.Bmp"},   {"筒体右半部分", "void11.Bmp"},
                {"上封头左半部分", "void32.Bmp"}, {"上封头右半部分", "void33.Bmp"},
                {"下封头左半部分", "void12.Bmp"}, {"下封头右半部分", "void13.Bmp"}};
    case VesselKind::Horizontal:
        return {{"筒体上半部分", "void21.Bmp"},   {"筒体下半部分", "void21.Bmp"},
                {"左封头上半部分", "void23.Bmp"}, {"左封头下半部分", "void24.Bmp"},
                {"右封头上半部分", "void25.Bmp"}, {"右封头下半部分", "void26.Bmp"}};
    case VesselKind::Tower:
        return {{"筒体左半部分", "void31.Bmp"},
                {"筒体右半部分", "void31.Bmp"},
                {"上封头左半部分", "void32.Bmp"},
                {"上封头右半部分", "void33.Bmp"}};
    }
    return {};
}

BlankNumberOptions agitatedVesselBlankNumbers() {
    return {.shellLimit = 2, .helpFile = "夹套容器.HLP"};
}

BlankNumberOptions verticalVesselBlankNumbers() {
    return {.distanceLabel = "定位尺寸 c :", .notchLabel = "缺口宽度 d :", .helpFile = "立式容器.HLP"};
}

std::optional<std::string> checkBlankNumbers(const std::vector<BlankNumber>& numbers) {
    std::string faults;
    for (int i = 0; i < std::ssize(numbers); ++i) {
        const BlankNumber& number = numbers[i];
        if (std::ranges::none_of(number.parts, &BlankPart::isNamed)) continue;
        if (number.region == 0 || number.distance == 0) faults += fmt::format("---第 {}个空件号---\n", i + 1);
        if (number.region == 0) faults += "     安装部位没有输入；\n";
        if (number.distance == 0) faults += "     定位尺寸 c 没有输入；\n";
    }
    if (faults.empty()) return std::nullopt;
    return "空件号输入数据错误: \n" + faults + "\n请修改数据!";
}

int placesInUse(const PlacedParts& parts) {
    const auto last = std::ranges::find_if_not(parts.rbegin(), parts.rend(), &PlacedPart::isEmpty);
    return static_cast<int>(parts.rend() - last);
}

bool samePlaces(const PlacedParts& one, const PlacedParts& other) {
    const int used = placesInUse(one);
    return used == placesInUse(other) && std::equal(one.begin(), one.begin() + used, other.begin());
}

PlacedPartOptions floatingHeadPlacedParts() {
    return {.limit = 5,
            .helpFile = "浮头.HLP",
            .showsHelp = false,
            .showsNotchWidth = false,
            .hintsAxes = true,
            .listsEveryPlace = false,
            .nameWidth = 20,
            .check = checkPositions,
            .refusedMarks = std::string{endedTextMarks}};
}

std::optional<std::string> checkPositions(const PlacedParts& parts) {
    std::string faults;
    for (int i = 0; i < std::ssize(parts); ++i) {
        const PlacedPart& placed = parts[i];
        if (!placed.part.isNamed()) continue;
        if (placed.x == 0 || placed.y == 0) faults += fmt::format("---第 {}个空件号输入错---\n", i + 1);
        if (placed.x == 0) faults += "    安装尺寸 x 没有输入;\n";
        if (placed.y == 0) faults += "    安装尺寸 y 没有输入;\n";
    }
    if (faults.empty()) return std::nullopt;
    return "空件号数据输入错误:\n" + faults + "\n请修改数据！";
}

std::optional<std::string> checkMarks(const PlacedParts& parts, std::string_view marks) {
    for (int i = 0; i < std::ssize(parts); ++i) {
        const BlankPart& part = parts[i].part;
        for (const auto& [label, text] : {std::pair{"零件名", &part.name},
                                          {"图号", &part.drawingNumber},
                                          {"材料", &part.material},
                                          {"备注", &part.remark}})
            if (const char mark = markIn(*text, marks))
                return fmt::format("第{}个空件号的{}", i + 1, markRefusal(label, mark));
    }
    return std::nullopt;
}

} // namespace korvex::documents
