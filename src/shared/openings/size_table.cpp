#include "shared/openings/size_table.h"

#include "formats/numbers.h"
#include "platform/files.h"

namespace korvex::openings {
namespace {

Texts readCells(ItemReader& reader, int count) {
    Texts cells;
    while (std::ssize(cells) < count) cells.push_back(trim(reader.text()));
    return cells;
}

SizeRow readRow(ItemReader& reader, SizeColumns columns) {
    SizeRow row{trim(reader.text()), readCells(reader, columns.pressures), readCells(reader, columns.diameters),
                readCells(reader, columns.makes)};
    for (std::string& pressure : row.pressures) {
        if (pressure.starts_with('.')) pressure.insert(0, "0");
        if (pressure.ends_with('.')) pressure += '0';
    }
    return row;
}

} // namespace

SizeRows readSizeRows(const Installation& installation, std::string_view name, SizeColumns columns,
                      int rowCount) {
    SizeRows rows;
    installation.readTable(name, [&](ItemReader& reader) {
        while (rowCount < 0 ? !reader.atEnd() : std::ssize(rows) < rowCount)
            rows.push_back(readRow(reader, columns));
    });
    return rows;
}

Texts offered(const SizeRows& rows, std::string_view standard, Texts SizeRow::*cells,
              const std::function<bool(const SizeRow&)>& fits) {
    Texts found;
    for (const SizeRow& row : rows) {
        if (row.standard != standard || (fits && !fits(row))) continue;
        for (const std::string& cell : row.*cells)
            if (!cell.empty() && cell != "0" && indexOf(found, cell) < 0) found.push_back(cell);
    }
    return found;
}

bool samePressure(std::string_view a, std::string_view b) {
    return a == b || (numberValue(a) > 0 && sameValue(a, b));
}

int findPressure(const Texts& pressures, std::string_view wanted) {
    for (int i = 0; i < std::ssize(pressures); ++i)
        if (samePressure(pressures[i], wanted)) return i;
    return -1;
}

Texts readNames(const Installation& installation, std::string_view name, int count) {
    Texts names;
    installation.readTable(name, [&](ItemReader& reader) {
        for (int read = 0; count < 0 ? !reader.atEnd() : read < count; ++read)
            if (const std::string item = trim(reader.text()); !item.empty()) names.push_back(item);
    });
    return names;
}

Texts readPadMaterials(const Installation& installation) {
    return readNames(installation, "com\\matname1.txt", 26);
}

Path standardPicture(const Installation& installation, std::string_view standard, std::string_view general) {
    const std::string number = trim(standard);
    const int withoutYear = charCount(number) - 3;
    const Path own = installation.picture(left(number, withoutYear) + ".bmp");
    return withoutYear > 0 && fileExists(own) ? own : installation.picture(general);
}

} // namespace korvex::openings
