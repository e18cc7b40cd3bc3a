#include "formats/numbers.h"

#include "formats/text.h"
#include "platform/failure.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace korvex {
namespace {

/// Far beyond any dimension, yet small enough that two such numbers can be added.
constexpr double largestInteger = 1e9;

int boundedInteger(double whole) {
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -largestInteger, largestInteger));
}

std::string generalForm(double value, int precision) {
    if (value == 0 || !std::isfinite(value)) return "0";

    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const std::size_t letter = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(letter + 1));
    std::string digits = replaceAll(scientific.substr(0, letter), ".", "");
    digits.erase(digits.find_last_not_of('0') + 1);
    const int count = static_cast<int>(digits.size());

    const bool tooSmall = exponent < -4 && count - exponent - 1 > precision;
    if (exponent >= precision || tooSmall) {
        if (count > 1) digits.insert(1, ".");
        digits += fmt::format("E{:+03}", exponent);
    } else if (exponent < 0) {
        digits = '.' + std::string(-exponent - 1, '0') + digits;
    } else if (count > exponent + 1) {
        digits.insert(exponent + 1, ".");
    } else {
        digits.append(exponent + 1 - count, '0');
    }
    return value < 0 ? '-' + digits : digits;
}

std::string withLeadingZero(float value) {
    std::string text = numberText(value);
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    if (text[first] == '.') text.insert(first, "0");
    return text;
}

} // namespace

double numberValue(std::string_view text) {
    std::string number;
    for (const char c : upper(text))
        if (c != ' ' && c != '\t' && c != '\n') number += c == 'D' ? 'E' : c;

    const bool negative = number.starts_with('-');
    const std::size_t first = negative || number.starts_with('+') ? 1 : 0;
    if (number.find_first_of("0123456789.", first) != first) return 0; // from_chars would take "INF"

    double value = 0;
    std::from_chars(number.data() + first, number.data() + number.size(), value);
    return negative && value != 0 ? -value : value;
}

float singleValue(std::string_view text) {
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(numberValue(text), -largest, largest));
}

int integerPart(double value) {
    return boundedInteger(std::floor(value));
}

int integerPart(std::string_view text) {
    return integerPart(numberValue(text));
}

int roundedValue(double value) {
    return boundedInteger(std::nearbyint(value));
}

int roundedValue(std::string_view text) {
    return roundedValue(numberValue(text));
}

bool sameValue(std::string_view a, std::string_view b) {
    return singleValue(a) == singleValue(b);
}

float ParseNumberText(std::string_view text) {
    const std::string number = trim(text);
    const bool hasSign = number.starts_with('+') || number.starts_with('-');
    const bool wellFormed = number.find_first_not_of("0123456789.", hasSign ? 1 : 0) == std::string::npos &&
                            std::count(number.begin(), number.end(), '.') <= 1 && number != "." &&
                            number != "+" && number != "-";
    return wellFormed ? singleValue(number) : malformedNumber;
}

std::int16_t toInt16(double value) {
    const int whole = roundedValue(value);
    if (whole < INT16_MIN || whole > INT16_MAX)
        throw Failure(fmt::format("数值 {} 超出范围（-32768～32767）！", numberText(value)));
    return static_cast<std::int16_t>(whole);
}

std::int16_t toInt16(std::string_view text) {
    return toInt16(numberValue(text));
}

float toSingle(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::abs(value) > largest)
        throw Failure(fmt::format("数值 {} 超出范围（{}～{}）！", numberText(value),
                                  numberText(static_cast<float>(-largest)),
                                  numberText(static_cast<float>(largest))));
    return static_cast<float>(value);
}

float toSingle(std::string_view text) {
    return toSingle(numberValue(text));
}

float enteredSingle(std::string_view text, float stored) {
    return sameValue(text, numberText(stored)) ? stored : toSingle(text);
}

std::string numberText(int value) {
    return std::to_string(value);
}

std::string numberText(float value) {
    return generalForm(value, 7);
}

std::string numberText(double value) {
    return generalForm(value, 15);
}

std::string FormatNumberText(float value) {
    return value == 0 ? "" : withLeadingZero(value);
}

std::string FormatNumberDigits(float value, int digits) {
    std::string text = withLeadingZero(value);
    if (digits == -1 && value > 0 && value < 10 && value == std::floor(value)) return text + ".0";
    if (digits < 1 || contains(text, "E")) return text;

    if (!contains(text, ".")) text += '.';
    const auto decimals = static_cast<int>(text.size() - text.find('.') - 1);
    return text.append(std::max(0, digits - decimals), '0');
}

} // namespace korvex
