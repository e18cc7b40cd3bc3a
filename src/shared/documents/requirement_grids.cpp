#include "shared/documents/requirement_grids.h"

#include <fmt/core.h>

namespace korvex::documents {
namespace {

constexpr int materialList = 20, rodList = 21;
constexpr int materialColumn = 1, firstRodColumn = 2;

} // namespace

Texts requirementList(const Installation& installation, int number) {
    return installation.lines(fmt::format("Com\\vbmtwo{}", number));
}

DesignGrid::DesignGrid(Window* window, const Installation& installation, const RequirementsForm& form,
                       const Requirements& shown)
    : Grid(window, "Grid1", static_cast<int>(form.designRows.size()) + 1, 3,
           static_cast<int>(form.designRows.size())),
      rows_(form.designRows) {
    setColumnWidths({30, 32, 32});
    setRow(0, {"", form.designHeadings.at(0), form.designHeadings.at(1)});

    std::vector<CellEditor> editors;
    for (const RequirementsForm::DesignRow& row : rows_) {
        editors.push_back(row.list == 0 ? CellEditor{.name = "temtext"}
                                        : CellEditor{.kind = CellEditor::Combo,
                                                     .items = requirementList(installation, row.list),
                                                     .name = "Combo21"});
        setRow(static_cast<int>(editors.size()), {row.label, shown.text(row.first), shown.text(row.second)});
    }
    editorFor = [editors](Cell cell) { return editors.at(cell.row - 1); };
    onClick = [this] { edit(); };
}

void DesignGrid::gather(Requirements& requirements) const {
    for (int row = 1; row < rows(); ++row) {
        requirements[rows_[row - 1].first] = text({row, 1});
        requirements[rows_[row - 1].second] = text({row, 2});
    }
}

WeldRodGrid::WeldRodGrid(Window* window, const Installation& installation, const WeldRods& shown)
    : Grid(window, "Grid2", WeldRods::room + 1, firstRodColumn + WeldRods::room, WeldRods::room),
      table_(shown) {
    setColumnWidths({2, 17, 14, 14, 14, 14, 14});
    setText({0, materialColumn}, "材料");
    for (int row = 1; row <= WeldRods::room; ++row)
        setRow(row, {std::to_string(row), table_.materials[row - 1]});
    showSquare();
    const int count = table_.count();
    setCurrent(count < WeldRods::room ? Cell{count + 1, materialColumn} : Cell{1, firstRodColumn});

    editorFor = [this, materials = requirementList(installation, materialList),
                 rods = requirementList(installation, rodList)](Cell cell) -> CellEditor {
        if (cell.column == materialColumn)
            return {.kind = CellEditor::Combo, .items = materials, .name = "Combo26"};
        if (cell.row > table_.count() || cell.column - firstRodColumn >= table_.count())
            return {CellEditor::None};
        return {.kind = CellEditor::Combo, .items = rods, .name = "Combo27"};
    };
    onEdited = [this](Cell cell) { take(cell); };
    onClick = [this] { edit(); };
}

void WeldRodGrid::take(Cell cell) {
    if (cell.column == materialColumn) {
        table_.materials.at(cell.row - 1) = text(cell);
        showSquare();
    } else {
        table_.rods.at(cell.row - 1).at(cell.column - firstRodColumn) = text(cell);
    }
}

void WeldRodGrid::showSquare() {
    const int count = table_.count();
    for (int column = 0; column < WeldRods::room; ++column) {
        setText({0, firstRodColumn + column}, column < count ? table_.materials[column] : "");
        for (int row = 0; row < WeldRods::room; ++row)
            setText({row + 1, firstRodColumn + column},
                    row < count && column < count ? table_.rods[row][column] : "");
    }
}

} // namespace korvex::documents
