#include "shared/nozzles/nozzle_rules.h"

#include "formats/numbers.h"
#include "platform/failure.h"
#include "shared/suite/item_marks.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvex::nozzles {
namespace {

bool overlap(const NozzleRow& one, const NozzleRow& other) {
    constexpr int drawnAsDetail = 3;
    return numberValue(one.view) < drawnAsDetail && one.view == other.view && one.position == other.position &&
           one.part == other.part;
}

} // namespace

std::string mustNotBeBlank(std::string_view label) {
    return fmt::format("{}\n不能为空", label);
}

Fault checkHeight(const NozzleRow& nozzle) {
    return numberValue(nozzle.height) < leastHeight ? Fault{"接管高度不正确!"} : std::nullopt;
}

Texts checkNumbers(const std::vector<NumberedRow>& table, Numbers numbers) {
    if (numbers == Numbers::KeptAsTyped) return {};
    for (const auto& [number, row] : table) {
        try {
            Svae_To_Gpipe_Data({row});
            if (numbers == Numbers::Int16) toInt16(row.position);
        } catch (const Failure& failure) {
            return {fmt::format("第{}个接管的{}", number, failure.what())};
        }
    }
    return {};
}

Fault checkTypedNumbers(const NumberedRow& numbered, Numbers numbers) {
    try {
        // Numbers kept as typed are never narrowed later, so they are refused here.
        if (numbers == Numbers::KeptAsTyped)
            checkNarrowedNumbers(numbered.row);
        else
            checkTypedNumbers(numbered.row);
        if (numbers == Numbers::Int16) typedNumber(numbered.row.position, Narrowing::Int16);
    } catch (const Failure& failure) {
        return fmt::format("第{}个接管的{}", numbered.number, failure.what());
    }
    return std::nullopt;
}

Texts PipeIndex(const std::vector<NumberedRow>& table) {
    Texts faults;
    for (auto earlier = table.begin(); earlier != table.end(); ++earlier)
        for (auto later = earlier + 1; later != table.end(); ++later)
            if (overlap(earlier->row, later->row))
                faults.push_back(
                    fmt::format("您选的第{}个与第{}个接管视图位置有重复，将会造成图形上的重叠，请重新选择!",
                                later->number, earlier->number));
    return faults;
}

TableCheck withinRooms(const std::vector<Place>& places, const Rooms& rooms) {
    return [places, rooms](const std::vector<NumberedRow>& table) -> Texts {
        for (const auto& [number, row] : table)
            if (entryAt(places, roundedValue(row.part) - 1).name.empty())
                return {fmt::format("请选择第{}个接管的安装部位!", number)};

        for (int place = 0; place < std::ssize(places); ++place)
            if (const int room = entryAt(rooms, place); countOn(table, place + 1) > room)
                return {fmt::format("{}接管数超界!(最多{}个)", withoutBlanks(places[place].name), room)};
        return {};
    };
}

TableCheck refusingMarks(const NozzleForm& form, std::string_view marks) {
    const FlangePage::Labels& flange = form.flange.labels;
    const PlacementPage& placement = form.placement;
    const std::vector<std::pair<std::string NozzleRow::*, std::string>> texts{
        {&NozzleRow::mark, placement.boxes[Mark].label},
        {&NozzleRow::standard, flange.standard},
        {&NozzleRow::flangeMaterial, flange.flangeMaterial},
        {&NozzleRow::pipeMaterial, flange.pipeMaterial},
        {&NozzleRow::padMaterial, "补强圈" + flange.padMaterial},
        {&NozzleRow::purpose, placement.purposeLabel}};
    return [texts, marks = std::string{marks}](const std::vector<NumberedRow>& table) -> Texts {
        for (const auto& [number, row] : table)
            for (const auto& [text, label] : texts)
                if (const char mark = markIn(row.*text, marks))
                    return {fmt::format("第{}个接管的{}", number, markRefusal(label, mark))};
        return {};
    };
}

int countOn(const std::vector<NumberedRow>& table, int code) {
    return static_cast<int>(std::ranges::count_if(
        table, [code](const NumberedRow& nozzle) { return roundedValue(nozzle.row.part) == code; }));
}

} // namespace korvex::nozzles
