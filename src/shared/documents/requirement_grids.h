#pragma once

#include "forms/grid.h"
#include "shared/documents/requirements.h"

namespace korvex::documents {

/// The choices of `Com\vbmtwoN`, line by line as they stand.
Texts requirementList(const Installation& installation, int number);

/// The design data of two spaces side by side: vessel and jacket, or shell side and tube side.
class DesignGrid : public Grid {
public:
    DesignGrid(Window* window, const Installation& installation, const RequirementsForm& form,
               const Requirements& shown);

    void gather(Requirements& requirements) const;

private:
    std::vector<RequirementsForm::DesignRow> rows_;
};

/// The materials are entered in column 1 and repeated as headings; the rods follow from column 2.
class WeldRodGrid : public Grid {
public:
    WeldRodGrid(Window* window, const Installation& installation, const WeldRods& shown);

    const WeldRods& entered() const { return table_; }

private:
    void take(Cell cell);
    void showSquare();

    WeldRods table_;
};

} // namespace korvex::documents
