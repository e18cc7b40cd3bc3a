#include "shared/nozzles/exchanger_forms.h"

#include "formats/numbers.h"
#include "forms/messages.h"
#include "platform/files.h"
#include "shared/nozzles/nozzle_editor.h"
#include "shared/nozzles/nozzle_rules.h"
#include "shared/suite/item_marks.h"

#include <algorithm>

namespace korvex::nozzles {
namespace {

constexpr int channel = 1, shell = 2, shellCover = 3;

/// What all the exchangers' forms have in common.
NozzleForm baseForm() {
    return {.flange = {.lists = {.reselects = false},
                       .chain = Chain::TakesFirst,
                       .facingFirst = true,
                       .loneNozzleGetsSingleFlange = true},
            .placement = {.boxes = {{{"接管编号", "接管工艺管口编号"},
                                     {"接管伸出高度H", "法兰密封面到壳体外壁的长度"},
                                     {"安装位置 L", ""}}}}};
}

/// The pictures of the places, for feed side 1 and for the other.
struct Pictures {
    Texts first, other;
};

/// With two tubesheets, the other feed side swaps the channels' pictures.
Pictures twoChannels(const std::string& ofShell, const std::string& set) {
    return {{ofShell, set + "25", set + "26", set + "27", set + "28"},
            {ofShell, set + "27", set + "28", set + "25", set + "26"}};
}

Pictures picturesOf(ExchangerKind kind) {
    switch (kind) {
    case ExchangerKind::PlainHorizontal: return twoChannels("ehq24", "enfhq");
    case ExchangerKind::PlainVertical: return twoChannels("elhq24", "enflhq");
    case ExchangerKind::FlangedHorizontal: return twoChannels("ehq24", "ehq");
    case ExchangerKind::FlangedVertical: return twoChannels("elhq24", "elhq");
    case ExchangerKind::UTubeHorizontal:
        return {{"ehq24", "ehq25", "ehq26", "euhq"}, {"ehq24", "ehq27", "ehq28", "euhq0"}};
    case ExchangerKind::UTubeVertical:
        return {{"elhq24", "elhq25", "elhq26", "eulhq"}, {"elhq24", "elhq27", "elhq28", "eulhq0"}};
    case ExchangerKind::Bundle: return {{"ehq25", "ehq26"}, {"ehq27", "ehq28"}};
    }
    return {};
}

bool hasUTubes(ExchangerKind kind) {
    return kind == ExchangerKind::UTubeHorizontal || kind == ExchangerKind::UTubeVertical;
}

std::vector<Place> placesOf(ExchangerKind kind, int feedSide) {
    Texts names{"筒  体 ", "进料管箱短节", "进料管箱封头", "非进料管箱短节", "非进料管箱封头"};
    if (hasUTubes(kind)) names = {"筒体", "进料管箱短节", "进料管箱封头或平盖", "U形端封头"};
    if (kind == ExchangerKind::Bundle) names = {"进料管箱短节", "进料管箱封头或平盖"};

    const Pictures pictures = picturesOf(kind);
    std::vector<Place> places;
    for (const std::string& picture : feedSide == 1 ? pictures.first : pictures.other)
        places.push_back({.name = names.at(places.size()), .picture = picture + ".bmp"});
    return places;
}

Fault checkOnExchanger(const NozzleRow& nozzle) {
    if (numberValue(nozzle.height) < leastHeight) return "接管外伸长度不正确!";
    if (numberValue(nozzle.azimuth) < 0) return "接管安装角度不能为负值!";
    return std::nullopt;
}

void applyOwnWays(NozzleForm& form, ExchangerKind kind) {
    auto& boxes = form.placement.boxes;
    constexpr auto fromShellFlange = "以筒体法兰密封面为基准";
    switch (kind) {
    case ExchangerKind::FlangedHorizontal:
        form.flange.chain = Chain::TakesFirst;
        form.bar.deleted = record_bar::darkRed;
        form.help = {};
        break;
    case ExchangerKind::FlangedVertical: boxes[Azimuth].label = "安装方位角A"; break;
    case ExchangerKind::UTubeVertical:
        boxes[Position].hint = fromShellFlange;
        boxes[Azimuth].hint = "顺时针方向为正，北为 0 度图";
        break;
    case ExchangerKind::Bundle:
        boxes[Position].hint = fromShellFlange;
        form.placement.firstCode = 2;
        form.help = {};
        break;
    default: break;
    }
}

Texts checkFloatingHeadLimits(const std::vector<NumberedRow>& table) {
    if (countOn(table, shellCover) > 2) return {"外头盖接管数超界!(最多2个)"};
    if (countOn(table, shell) > 4) return {"壳体接管数超界!(最多4个)"};
    if (countOn(table, channel) > 2) return {"管箱接管数超界!(最多2个)"};
    return {};
}

/// A record of 24 cells for each row. What a longer table left behind them stays.
void writeTubeFile(const Path& workDir, const NozzleRows& rows) {
    std::string bytes;
    for (const NozzleRow& row : rows) {
        for (const auto column : nozzleColumns) bytes += encodeField(row.*column, cellWidth);
        bytes += encodeField("", cellWidth);
    }
    replaceFileStart(workDir / "tube.xxx", bytes);
}

NozzleForm floatingHeadForm(const Path& workDir, bool coverHasNozzles) {
    NozzleForm form = baseForm();
    PlacementPage& page = form.placement;
    page.boxes[Position].hint = "以法兰(与固定管板联接的)密封面为基准";
    page.pictureFolder = "FQ";
    page.places = {{"管  箱", {"管箱上侧", "管箱下侧"}, "gxjg.bmp"},
                   {"筒  体", {"筒体上侧", "筒体下侧"}, "ktjg.bmp"}};
    if (coverHasNozzles) page.places.push_back({"外头盖", {"外头盖上侧", "外头盖下侧"}, "wtgjg.bmp"});

    form.help = {"HELPPIPE", "FHELP.HLP", true};
    form.hasCloseBox = false;
    form.check = checkHeight;
    form.removesMarkedFirst = true;
    form.tableChecks = {checkFloatingHeadLimits, withinRooms(page.places, {2, 4, 2}),
                        refusingMarks(form, endedTextMarks)};
    form.onSave = [workDir](const NozzleRows& rows) { writeTubeFile(workDir, rows); };
    return form;
}

} // namespace

NozzleForm exchangerForm(ExchangerKind kind, int feedSide) {
    NozzleForm form = baseForm();
    form.caption = "输入接管数据";
    form.bar.countLabel = "接管总数";
    form.bar.deleted = record_bar::brightRed;
    form.flange.chain = Chain::TakesFirstInNewTable;
    form.help = {"HELPPIPE", hasUTubes(kind) ? "UHELP.HLP" : "固定管板.HLP", true};
    form.check = checkOnExchanger;

    PlacementPage& page = form.placement;
    page.boxes[Height].label = "接管伸出高度L1";
    page.boxes[Azimuth] = {"安装方位角A1", "顺时针方向为正，北为 0 度"};
    page.viewLabel.clear();
    page.places = placesOf(kind, feedSide);
    page.startsOnFirstPlace = false;
    page.pictureFolder = "Bmp";

    applyOwnWays(form, kind);
    form.tableChecks.push_back(refusingMarks(form, endedTextMarks));
    return form;
}

Texts CheckNozzleSides(const NozzleRows& rows, bool coverHasNozzles) {
    const struct {
        int place, view;
        const char* message;
    } sides[] = {{channel, 1, "缺少管箱上接管!"},      {channel, 2, "缺少管箱下接管!"},
                 {shell, 1, "缺少壳体上接管!"},        {shell, 2, "缺少壳体下接管!"},
                 {shellCover, 1, "缺少外头盖上接管!"}, {shellCover, 2, "缺少外头盖下接管!"}};

    Texts faults;
    for (const auto& side : sides) {
        const auto isThere = [&](const NozzleRow& row) {
            return roundedValue(row.part) == side.place && roundedValue(row.view) == side.view;
        };
        const bool needed = side.place != shellCover || coverHasNozzles;
        if (needed && std::ranges::none_of(rows, isThere)) faults.emplace_back(side.message);
    }
    return faults;
}

std::optional<NozzleRows> editFloatingHeadNozzles(const Installation& installation, NozzleRows rows,
                                                  PipeSeries series, bool coverHasNozzles) {
    const NozzleForm form = floatingHeadForm(installation.WorkDir, coverHasNozzles);
    while (std::optional<NozzleRows> saved = editNozzleRows(installation, rows, series, form)) {
        const Texts faults = CheckNozzleSides(*saved, coverHasNozzles);
        if (faults.empty()) return saved;
        for (const std::string& fault : faults) tell(fault, {.icon = Icon::Critical});
        rows = std::move(*saved);
    }
    return std::nullopt;
}

} // namespace korvex::nozzles
