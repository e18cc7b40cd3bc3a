#pragma once

#include "shared/suite/installation.h"

namespace korvex::openings {

/// A row of a standards table: each of its pressures goes with each of its diameters and makes. A cell
/// that holds "0" offers nothing.
struct SizeRow {
    std::string standard;
    Texts pressures, diameters;
    /// The facings of a manhole, the materials of a sight glass.
    Texts makes;
};

using SizeRows = std::vector<SizeRow>;

/// How many cells of each kind follow the standard in a row.
struct SizeColumns {
    int pressures = 0, diameters = 0, makes = 0;
};

/// Reads up to `rowCount` rows, or with -1 all of them. Pressures come as they are shown: ".6" as "0.6".
SizeRows readSizeRows(const Installation& installation, std::string_view name, SizeColumns columns,
                      int rowCount = -1);

/// What the fitting rows of a standard offer, each text once and in the order of the table.
Texts offered(const SizeRows& rows, std::string_view standard, Texts SizeRow::*cells,
              const std::function<bool(const SizeRow&)>& fits = {});

/// By text, or by a value above 0: "1" is "1.0", but "0" is not "常压".
bool samePressure(std::string_view a, std::string_view b);
/// The position of that pressure, or -1.
int findPressure(const Texts& pressures, std::string_view wanted);

/// The items of a table that are not blank; with a `count`, only so many.
Texts readNames(const Installation& installation, std::string_view name, int count = -1);
Texts readPadMaterials(const Installation& installation);

/// "Bmp\JB577.bmp" for "JB577-79" if there is such a file, else the picture named `general`.
Path standardPicture(const Installation& installation, std::string_view standard, std::string_view general);

} // namespace korvex::openings
