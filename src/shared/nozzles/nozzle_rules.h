#pragma once

#include "shared/nozzles/nozzle_form.h"

namespace korvex::nozzles {

/// The least projection from the wall.
constexpr double leastHeight = 20;

/// The message for a required box that is blank.
std::string mustNotBeBlank(std::string_view label);

/// "接管高度不正确!" for a projection that is too short.
Fault checkHeight(const NozzleRow& nozzle);

/// Refuses a number that the program could not store.
Texts checkNumbers(const std::vector<NumberedRow>& table, Numbers numbers);
/// For the row on screen, before its other checks: refuses as checkNumbers does a number that no double
/// holds, which those checks would read as 0; where numbers are kept as typed, one beyond its cell's type.
Fault checkTypedNumbers(const NumberedRow& row, Numbers numbers);

/// A message for each pair of nozzles that would be drawn over each other.
Texts PipeIndex(const std::vector<NumberedRow>& table);

/// How many nozzles the project has records for on each place, from code 1 on.
using Rooms = std::vector<int>;

/// Refuses a nozzle that is on none of the places, and more nozzles on one than its room.
TableCheck withinRooms(const std::vector<Place>& places, const Rooms& rooms);

/// Refuses a nozzle with a text that holds one of `marks`, which its file takes as separators or end marks.
/// The text is named by the label of its box in `form`.
TableCheck refusingMarks(const NozzleForm& form, std::string_view marks);

/// The number of nozzles with this place code.
int countOn(const std::vector<NumberedRow>& table, int code);

} // namespace korvex::nozzles
