#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvex::nozzles {

/// A nozzle in the form that most programs keep. A text that the designer types holds at most 20 characters; a
/// longer one read from a project stays whole until it is edited.
struct Nozzle {
    /// The place's code, which each NozzleForm gives; 0 for none.
    std::int16_t NzPart = 0;
    std::string NzMark;
    /// 1 single flange, 2 mating flange, 3 blind flange; 0 for none.
    std::int16_t NzPairing = 0;
    std::int16_t NzAzimuth = 0;
    /// L along a shell, R on a head. It fits an int16 unless the form's numbers are LongPosition.
    std::int32_t NzPosition = 0;
    std::int16_t NzAngleB = 0;
    float NzOD = 0, NzWall = 0;
    /// The projection from the outer wall to the flange's face.
    std::int16_t NzHeight = 0;
    float NzInnerT = 0;
    std::int16_t NzInnerAngle = 0;
    std::string NzStd;
    std::int16_t NzDN = 0;
    float NzPN = 0;
    /// The position in FaceNames plus 1; 0 for none.
    std::int16_t NzFace = 0;
    /// 0 none, -1 to -6 a standard pad of form A to F, else the outside diameter of another pad.
    std::int16_t NzPad = 0;
    std::int16_t NzPadWall = 0;
    std::string NzPadMat, NzPipeMat, NzFlangeMat, NzPurpose;
    /// The position in the place's list of views plus 1; 0 for none.
    std::int16_t NzView = 0;
    /// Project fields 22 and 24, which no editor shows.
    std::int16_t NzItem22 = 0, NzItem24 = 0;

    bool operator==(const Nozzle&) const = default;
};

/// A nozzle as the editor holds it: the members of Nozzle, in their order, as typed.
struct NozzleRow {
    std::string part, mark, pairing, azimuth, position, angle, outsideDiameter, wall, height, innerLength,
        innerAngle, standard, dn, pressure, facing, pad, padWall, padMaterial, pipeMaterial, flangeMaterial,
        purpose, view;
    /// Stays with the row, unseen.
    std::string carried;

    bool operator==(const NozzleRow&) const = default;
};

using NozzleRows = std::vector<NozzleRow>;

constexpr int mostNozzles = 31, cellWidth = 20;

/// Columns 0 to 22 of a row. From 1 on they are the fields of a nozzle's project record.
inline constexpr std::array nozzleColumns{
    &NozzleRow::part,     &NozzleRow::mark,        &NozzleRow::pairing,         &NozzleRow::azimuth,
    &NozzleRow::position, &NozzleRow::angle,       &NozzleRow::outsideDiameter, &NozzleRow::wall,
    &NozzleRow::height,   &NozzleRow::innerLength, &NozzleRow::innerAngle,      &NozzleRow::standard,
    &NozzleRow::dn,       &NozzleRow::pressure,    &NozzleRow::facing,          &NozzleRow::pad,
    &NozzleRow::padWall,  &NozzleRow::padMaterial, &NozzleRow::pipeMaterial,    &NozzleRow::flangeMaterial,
    &NozzleRow::purpose,  &NozzleRow::view,        &NozzleRow::carried};

/// A text as a row holds it.
std::string cell(std::string_view text);
/// Stores what a box shows into a cell. A text that the designer has left as shown stays as stored, also where
/// it is longer than a cell.
void storeCell(std::string& stored, std::string_view shown);

NozzleRows Set_To_SData(const std::vector<Nozzle>& nozzles);

/// Fails on a number that does not fit, which rows from the editor never hold. NzItem22 and NzItem24 belong to
/// the position in the list: they stay as `before` has them.
std::vector<Nozzle> Svae_To_Gpipe_Data(const NozzleRows& rows, std::vector<Nozzle> before = {});
/// Fails as Svae_To_Gpipe_Data does on a number that no double holds, and on that alone.
void checkTypedNumbers(const NozzleRow& row);
/// Fails on a number that the type of its cell does not hold, for rows that are kept as typed.
void checkNarrowedNumbers(const NozzleRow& row);

} // namespace korvex::nozzles
