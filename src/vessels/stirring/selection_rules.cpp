#include "vessels/stirring/selection_rules.h"

#include "vessels/editing/showing.h"
#include "vessels/stirring/devarude.h"

#include <span>

namespace korvex::vessels {
namespace {

constexpr std::string_view impellerTable = "Com\\devarude.txt", couplingTable = "Com\\coupling.txt";

struct Hint {
    std::string_view key, text;
};

constexpr Hint impellerHints[] = {
    {"HG5-220", "桨式搅拌器"},
    {"HG5-221", "涡轮式搅拌器"},
    {"HG5-222", "推进式搅拌器"},
    {"HG5-757", "框式搅拌器"},
    {"SB90-279", "折叶桨式搅拌器"},
    {"SB90-278", "折叶桨式搅拌器"},
    {"SB90-281", "圆盘平直叶涡轮式搅拌器"},
    {"SB90-280", "圆盘平直叶涡轮式搅拌器"},
    {"SB90-283", "开启平直叶(宽型)涡轮式搅拌器"},
    {"SB90-282", "开启平直叶(宽型)涡轮式搅拌器"},
    {"SB90-285", "开启斜叶片式涡轮式搅拌器"},
    {"SB90-284", "开启斜叶片式涡轮式搅拌器"},
    {"SB90-287", "开启平直叶(窄型)涡轮式搅拌器"},
    {"SB90-286", "开启平直叶(窄型)涡轮式搅拌器"},
    {"SB90-291", "推进式搅拌器"},
    {"SB90-290", "推进式搅拌器"},
};

constexpr Hint couplingHints[] = {
    {"HG21569.1", "带短节联轴器"},   {"HG21569.2", "块式弹性联轴器"}, {"HG21570-95C", "凸缘联轴器"},
    {"HG21570-95D", "夹壳式联轴器"}, {"HG21570-95E", "焊接式联轴器"},
};

constexpr Hint sealHints[] = {
    {"2001", "单端面、平衡型、不带内置轴承的机械密封。"},
    {"2002", "单端面、平衡型、带内置轴承的机械密封。"},
    {"2003", "径向双端面平衡型机械密封。"},
    {"2004", "双端面、非平衡型不带内置轴承的机械密封。"},
    {"2005", "双端面、非平衡型带内置轴承的机械密封。"},
    {"2006", "双端面、平衡型不带内置轴承的机械密封。"},
    {"2007", "双端面、平衡型带内置轴承的机械密封。"},
    {"2008", "双端面平衡型机械密封。"},
};

constexpr Hint bottomCovers[] = {
    {"RS", "传动轴为上装式，密封面为突面的整体底盖。"},  {"RX", "传动轴为下装式，密封面为突面的整体底盖。"},
    {"LRS", "传动轴为上装式，密封面为突面的衬里底盖。"}, {"LRX", "传动轴为下装式，密封面为突面的衬里底盖。"},
    {"MS", "传动轴为上装式，密封面为凸面的整体底盖。"},  {"MX", "传动轴为下装式，密封面为凸面的整体底盖。"},
    {"LMS", "传动轴为上装式，密封面为凸面的衬里底盖。"}, {"LMX", "传动轴为下装式，密封面为凸面的衬里底盖。"},
};

struct DriveFrame {
    std::string_view type;
    bool twoSupports, sealHasBearing;
    std::string_view hint;
};

constexpr DriveFrame driveFrames[] = {
    {"HG21566-95A", false, false, "单支点机架，安装不带内置轴承的机械密封。"},
    {"HG21566-95B", false, true, "单支点机架，安装带内置轴承的机械密封或填料密封。"},
    {"HG21567-95A", true, false, "双支点机架，安装不带内置轴承的机械密封。"},
    {"HG21567-95B", true, true, "双支点机架，安装带内置轴承的机械密封或填料密封。"},
};

struct FrameSize {
    const char* diameter;
    double thinnestShaft, thickestShaft;
};

constexpr FrameSize largeFrames[] = {{"300", 60, 80}, {"400", 90, 100}, {"500", 100, 130}, {"700", 120, 160}};

const DriveFrame* findFrame(std::string_view type) {
    for (const DriveFrame& frame : driveFrames)
        if (frame.type == type) return &frame;
    return nullptr;
}

std::string hintWithin(std::span<const Hint> hints, std::string_view choice) {
    for (const Hint& hint : hints)
        if (contains(choice, hint.key)) return std::string{hint.text};
    return {};
}

std::string hintOf(std::span<const Hint> hints, std::string_view choice) {
    for (const Hint& hint : hints)
        if (choice == hint.key) return std::string{hint.text};
    return {};
}

void addUnlessLast(Texts& texts, const std::string& text) {
    if (texts.empty() || texts.back() != text) texts.push_back(text);
}

bool fitsBothSides(std::string_view couplingLine) {
    return numberValue(column(couplingLine, 18, 5)) == 12;
}

} // namespace

Texts modelsIn(const Installation& installation, std::string_view table, int width) {
    Texts models;
    for (const std::string& line : tableItems(installation, table))
        if (std::string model = column(line, 1, width); !model.empty()) models.push_back(std::move(model));
    return models;
}

Texts impellerStandards(const Installation& installation, int material) {
    Texts standards;
    for (const std::string& line : tableItems(installation, impellerTable))
        if (const double code = numberValue(column(line, 16, 5)); code == 0 || code == material)
            standards.push_back(column(line, 1, 15));
    return standards;
}

Texts impellerDiameters(const Installation& installation, std::string_view standard) {
    Texts diameters;
    for (const std::string& line : tableItems(installation, impellerTable)) {
        if (column(line, 1, 15) != standard) continue;
        if (const std::string table = column(line, 21, 15); !table.empty())
            for (const std::string& size : tableItems(installation, "Com\\" + table))
                addUnlessLast(diameters, column(size, 17, 5));
        break;
    }
    return diameters;
}

std::string impellerHint(std::string_view standard) {
    return hintWithin(impellerHints, standard);
}

Texts frameTypes(double shaftDiameter) {
    Texts types;
    for (const DriveFrame& frame : driveFrames)
        if (!frame.twoSupports || shaftDiameter >= 60) types.emplace_back(frame.type);
    return types;
}

Texts frameDiameters(double shaftDiameter, std::string_view frameType) {
    const bool oneSupport = contains(frameType, "HG21566-95");
    if (!oneSupport && !contains(frameType, "HG21567-95")) return {};

    Texts diameters;
    if (oneSupport && shaftDiameter <= 70) diameters.emplace_back(shaftDiameter <= 40 ? "200" : "250");
    for (const FrameSize& size : largeFrames)
        if (size.thinnestShaft <= shaftDiameter && shaftDiameter <= size.thickestShaft)
            diameters.emplace_back(size.diameter);
    return diameters;
}

std::string frameHint(std::string_view frameType) {
    const DriveFrame* frame = findFrame(frameType);
    return std::string{frame ? frame->hint : ""};
}

Texts outsideCouplings(const Installation& installation, std::string_view frameType) {
    Texts couplings;
    for (const std::string& line : tableItems(installation, couplingTable))
        if (column(line, 25, 16) == trim(frameType) &&
            (numberValue(column(line, 20, 5)) == 1 || fitsBothSides(line)))
            couplings.push_back(column(line, 1, 20));
    return couplings;
}

Texts insideCouplings(const Installation& installation) {
    Texts couplings;
    for (const std::string& line : tableItems(installation, couplingTable))
        if (numberValue(column(line, 21, 5)) == 2 || fitsBothSides(line))
            addUnlessLast(couplings, column(line, 1, 20));
    return couplings;
}

Texts couplingMaterials(std::string_view coupling) {
    if (contains(coupling, "21569.1")) return {"HT250", "ZG270-500", "35"};
    if (contains(coupling, "21569.2")) return {"HT250", "ZG270-500"};
    if (!contains(coupling, "21570")) return {};
    return {"HT250", "ZG270-500", "35", "ZG1Cr18Ni9Ti", "ZG1Cr18Ni12Mo2Ti", "0Cr18Ni9", "1Cr18Ni12Mo2Ti"};
}

std::string couplingHint(std::string_view coupling) {
    return hintWithin(couplingHints, coupling);
}

std::int16_t sealKind(std::string_view standard) {
    constexpr std::array kinds{noSeal, packingSeal, packingSeal, mechanicalSeal};
    return entryAt(kinds, indexOf(sealStandards, standard));
}

Texts sealTypes(std::string_view frameType) {
    const DriveFrame* frame = findFrame(frameType);
    if (!frame) return {};
    return frame->sealHasBearing ? Texts{"2002", "2005", "2007"}
                                 : Texts{"2001", "2003", "2004", "2006", "2008"};
}

std::string sealHint(std::string_view sealType) {
    return hintOf(sealHints, sealType);
}

Texts bottomCoverTypes() {
    Texts types;
    for (const Hint& cover : bottomCovers) types.emplace_back(cover.key);
    return types;
}

std::string bottomCoverHint(std::string_view type) {
    return hintOf(bottomCovers, type);
}

std::string supplierHint(std::string_view supplier) {
    const std::string known = "示例搅拌设备厂";
    if (trim(supplier) != known) return {};
    return known + "联系方式如下：\nE-mail: sales@example.com  电话: 000-00000000  传真: 000-00000000\n";
}

} // namespace korvex::vessels
