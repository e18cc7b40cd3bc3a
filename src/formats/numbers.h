#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvex {

// From text to number. None of these depends on the locale, and none fails.

/// The number at the start of a text, blanks anywhere ignored; 0 if there is none.
double numberValue(std::string_view text);
float singleValue(std::string_view text);
/// Rounded down.
int integerPart(double value);
int integerPart(std::string_view text);
/// Rounded to the nearest whole number, a half to the even one.
int roundedValue(double value);
int roundedValue(std::string_view text);
/// Whether two texts mean the same single: ".6" and "0.6", "1" and "1.0".
bool sameValue(std::string_view a, std::string_view b);

/// What ParseNumberText makes of a malformed text. It is negative, so a check for "above 0" refuses it.
constexpr float malformedNumber = -168.168F;
/// The value of a plain decimal: a sign in front, digits, one point. An empty text is 0.
float ParseNumberText(std::string_view text);

// Narrowing for storage. These round as roundedValue does, and fail with a message for the designer if
// the number does not fit. A text is what the designer typed: one beyond the range of a double fails too,
// where numberValue reads it as 0.
std::int16_t toInt16(double value);
std::int16_t toInt16(std::string_view text);
float toSingle(double value);
float toSingle(std::string_view text);
/// What a box's text is narrowed to when it is stored.
enum class Narrowing { Int16, Single };
/// For the checks of what the designer typed before it is narrowed: numberValue, but a number beyond the
/// range of a double fails as `narrowing` fails for it, where numberValue reads it as 0.
double typedNumber(std::string_view text, Narrowing narrowing);
/// The quotient of two typed numbers, as typedNumber reads them for a single. A quotient beyond the range of
/// a double fails as a number beyond a double does, and one too small is 0; a divisor of 0 gives an infinity.
double typedQuotient(std::string_view dividend, std::string_view divisor);
/// Whether a text begins with a number too large for a double, which numberValue reads as 0.
bool beyondADouble(std::string_view text);
/// What a box holds for a single that it was shown with: `stored` itself while the box means what
/// numberText(stored) shows, so that an unedited box gives back all the digits it could not show.
float enteredSingle(std::string_view text, float stored);

// From number to text: 7 significant digits of a float, 15 of a double.

/// "25", "-2.5", ".5", "2.5E+07"
std::string numberText(int value);
std::string numberText(float value);
std::string numberText(double value);

/// numberText with a blank in the place of the plus sign: " 25", "-2.5", " .5"
template <class Number>
std::string BasicNumberText(Number value) {
    const std::string text = numberText(value);
    return text.starts_with('-') ? text : ' ' + text;
}

/// "0.5", "-0.5", and nothing for zero.
std::string FormatNumberText(float value);
/// "0.5", "0", filled up to `digits` decimals. With -1 it is a pressure rating: "1.0", "1.6", "10".
std::string FormatNumberDigits(float value, int digits);

} // namespace korvex
