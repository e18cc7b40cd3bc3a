#include "shared/nozzles/nozzle.h"

#include "formats/numbers.h"
#include "shared/catalogue/flange_standard.h"
#include "shared/suite/stored_text.h"

namespace korvex::nozzles {
namespace {

/// Calls `move` with each member of a nozzle and the cell that holds it.
template <class Entry, class Row, class Move>
void forEachItem(Entry& nozzle, Row& row, Move move) {
    move(nozzle.NzPart, row.part);
    move(nozzle.NzMark, row.mark);
    move(nozzle.NzPairing, row.pairing);
    move(nozzle.NzAzimuth, row.azimuth);
    move(nozzle.NzPosition, row.position);
    move(nozzle.NzAngleB, row.angle);
    move(nozzle.NzOD, row.outsideDiameter);
    move(nozzle.NzWall, row.wall);
    move(nozzle.NzHeight, row.height);
    move(nozzle.NzInnerT, row.innerLength);
    move(nozzle.NzInnerAngle, row.innerAngle);
    move(nozzle.NzStd, row.standard);
    move(nozzle.NzDN, row.dn);
    move(nozzle.NzPN, row.pressure);
    move(nozzle.NzFace, row.facing);
    move(nozzle.NzPad, row.pad);
    move(nozzle.NzPadWall, row.padWall);
    move(nozzle.NzPadMat, row.padMaterial);
    move(nozzle.NzPipeMat, row.pipeMaterial);
    move(nozzle.NzFlangeMat, row.flangeMaterial);
    move(nozzle.NzPurpose, row.purpose);
    move(nozzle.NzView, row.view);
}

struct IntoCell {
    void operator()(const std::string& item, std::string& text) const { text = item; }
    void operator()(auto item, std::string& text) const { text = numberText(item); }
};

struct FromCell {
    void operator()(std::string& item, const std::string& text) const { item = text; }
    void operator()(std::int16_t& item, const std::string& text) const { item = toInt16(text); }
    void operator()(std::int32_t& item, const std::string& text) const { item = roundedValue(toSingle(text)); }
    void operator()(float& item, const std::string& text) const { item = enteredSingle(text, item); }
};

struct TypedCell {
    void operator()(const std::string&, const std::string&) const {}
    void operator()(std::int16_t, const std::string& text) const { typedNumber(text, Narrowing::Int16); }
    void operator()(std::int32_t, const std::string& text) const { typedNumber(text, Narrowing::Single); }
    void operator()(float, const std::string& text) const { typedNumber(text, Narrowing::Single); }
};

/// What a file would read: a number that its cell's type does not hold fails.
struct NarrowedCell {
    void operator()(const std::string&, const std::string&) const {}
    void operator()(std::int16_t, const std::string& text) const { toInt16(text); }
    void operator()(std::int32_t, const std::string& text) const { toSingle(text); }
    void operator()(float, const std::string& text) const { toSingle(text); }
};

} // namespace

std::string cell(std::string_view text) {
    return trimRight(left(text, cellWidth));
}

void storeCell(std::string& stored, std::string_view shown) {
    if (leftAsShown(stored, shown)) return;
    // The cell would cut a number that no double holds to another one.
    if (shown.size() > cellWidth) typedNumber(shown, Narrowing::Single);
    stored = cell(shown);
}

NozzleRows Set_To_SData(const std::vector<Nozzle>& nozzles) {
    NozzleRows rows;
    for (const Nozzle& nozzle : nozzles) {
        NozzleRow& row = rows.emplace_back();
        forEachItem(nozzle, row, IntoCell{});
        row.pressure = catalogue::pressureText(nozzle.NzPN);
    }
    return rows;
}

std::vector<Nozzle> Svae_To_Gpipe_Data(const NozzleRows& rows, std::vector<Nozzle> before) {
    before.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) forEachItem(before[i], rows[i], FromCell{});
    return before;
}

void checkTypedNumbers(const NozzleRow& row) {
    const Nozzle nozzle{};
    forEachItem(nozzle, row, TypedCell{});
}

void checkNarrowedNumbers(const NozzleRow& row) {
    const Nozzle nozzle{};
    forEachItem(nozzle, row, NarrowedCell{});
}

} // namespace korvex::nozzles
