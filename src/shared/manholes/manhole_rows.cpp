#include "shared/manholes/manhole_rows.h"

#include "formats/numbers.h"

namespace korvex::manholes {
namespace {

using namespace openings;

std::string decimalText(float value) {
    return FormatNumberDigits(value, 0);
}

void wordAsTheTableDoes(OpeningRow& row, ManholeSizes& sizes) {
    const Texts pressures = sizes.pressures(row.standard);
    if (const int found = findPressure(pressures, row.pressure); found >= 0) row.pressure = pressures[found];

    const Texts facings = sizes.facings(row.standard, row.pressure, row.diameter);
    if (indexOf(facings, row.facing) >= 0) return;
    for (const std::string& facing : facings)
        if (facingCodes.code(facing) == facingCodes.code(row.facing, -1)) row.facing = facing;
}

void storeGasket(const OpeningRow& row, const DesignationStyle& style, ManHoleRec& record) {
    const bool gasketed = hasGasket(row.standard);
    if (gasketed) record.GasketName = row.gasketName;
    record.GasketType = gasketed ? row.gasketType : "000";
    record.GasketMatCode = gasketed ? row.gasketMaterial : "000";
    record.CoverType = gasketed ? row.coverType : "000";

    const GasketChoice choice{row.standard, row.pressure,   row.diameter,       row.facing,
                              row.material, row.gasketType, row.gasketMaterial, row.coverType};
    const Designation designation = GasketDesignation(choice, style).value_or(Designation{});
    record.GasketDesig = designation.first;
    record.DesigEnd = designation.second;
}

} // namespace

OpeningRow rowOf(const ManHoleRec& record, const ManholeOptions& options, ManholeSizes& sizes) {
    OpeningRow row{.number = trim(record.Number),
                   .standard = trim(record.StdNo),
                   .pressure = record.Pressure == 0 ? "常压" : decimalText(record.Pressure),
                   .diameter = numberText(record.DN),
                   .material = trim(left(record.Material, 16)),
                   .location = locationCodes.text(record.LocCode),
                   .view = options.places.viewCodes.text(record.ViewCode),
                   .position = decimalText(record.PosR),
                   .angle = decimalText(record.AngleA),
                   .azimuth = decimalText(record.AzimuthB),
                   .padDiameter = decimalText(ManHolePadTable.outsideDiameter(record.PadOD, record.DN)),
                   .padThickness = decimalText(record.PadThick),
                   .padMaterial = trim(record.PadMaterial),
                   .groove = grooveOf(record.PadOD),
                   .facing = facingName(record.FaceCode, trim(record.StdNo)),
                   .openingMode = openingModes.text(record.OpenAngle),
                   .height = decimalText(record.Projection),
                   .gasketName = trim(record.GasketName),
                   .gasketType = trim(record.GasketType),
                   .gasketMaterial = trim(record.GasketMatCode),
                   .coverType = trim(record.CoverType)};
    wordAsTheTableDoes(row, sizes);
    return row;
}

ManHoleRec recordOf(const OpeningRow& row, const ManholeOptions& options, ManHoleRec record) {
    record.Number = row.number;
    record.StdNo = row.standard;
    record.Pressure = enteredSingle(row.pressure, record.Pressure);
    record.DN = toInt16(row.diameter);
    record.FaceCode = facingCodes.code(row.facing, record.FaceCode);
    record.Material = row.material;
    record.OpenAngle = openingModes.code(row.openingMode, record.OpenAngle);
    record.PosR = enteredSingle(row.position, record.PosR);
    record.Projection = enteredSingle(row.height, record.Projection);
    record.AngleA = enteredSingle(row.angle, record.AngleA);
    record.AzimuthB = enteredSingle(row.azimuth, record.AzimuthB);
    record.GrooveCode = grooveCodes.code(row.groove);
    record.PadOD = storedPadDiameter(row.padDiameter, record.GrooveCode);
    record.PadThick = enteredSingle(row.padThickness, record.PadThick);
    record.PadMaterial = row.padMaterial;
    record.LocCode = locationCodes.code(row.location, record.LocCode);
    record.ViewCode = options.places.viewCodes.code(row.view, record.ViewCode);
    storeGasket(row, options.designation, record);
    return record;
}

} // namespace korvex::manholes
