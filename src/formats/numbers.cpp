#include "formats/numbers.h"

#include "formats/text.h"
#include "platform/failure.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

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

/// The number at the start of a text. One beyond the range of a double has the value 0 and its own
/// text, since no double can show it.
struct Reading {
    double value = 0;
    std::string beyondRange{};
    /// As read, without its sign: "1.5E3".
    std::string number{};
};

/// 1.05 for the digits 1, 0, 5.
double leadingDigits(std::string_view digits) {
    double leading = 0;
    const std::string mantissa = std::string{digits.substr(0, 1)} + '.' + std::string{digits.substr(1, 17)};
    std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), leading);
    return leading;
}

/// "1E+400" for the digits 1, 0, 0 and the power 400: fifteen digits, as numberText(double) has them.
std::string powerForm(bool negative, std::string_view digits, long long power) {
    std::string text = generalForm(leadingDigits(digits), 15);
    if (text == "10") { // rounded up to the next power
        text = "1";
        ++power;
    }
    return fmt::format("{}{}E{:+03}", negative ? "-" : "", text, power);
}

/// A number as its significant digits and the power of ten of the first of them: "0.015E3" is 15 and 1.
struct Digits {
    std::string digits;
    long long power = 0;
};

/// Nothing for a number whose digits are all 0.
std::optional<Digits> digitsOf(std::string_view number) {
    const std::size_t letter = std::min(number.find('E'), number.size());
    const std::string_view mantissa = number.substr(0, letter);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::string digits{mantissa.substr(0, point)};
    if (point < mantissa.size()) digits += mantissa.substr(point + 1);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return std::nullopt;

    long long power = static_cast<long long>(point) - static_cast<long long>(first) - 1;
    std::string_view exponent = number.substr(std::min(letter + 1, number.size()));
    const bool down = exponent.starts_with('-');
    if (down || exponent.starts_with('+')) exponent.remove_prefix(1);
    long long shift = 0;
    for (const char c : exponent) {
        if (c < '0' || c > '9') break;
        shift = std::min(shift * 10 + (c - '0'), 1'000'000'000'000LL);
    }
    power += down ? -shift : shift;
    return Digits{digits.substr(first), power};
}

/// Where from_chars finds the number out of range: the text of one too large, or nothing for one too
/// small, which is worth 0.
std::string beyondRange(bool negative, std::string_view number) {
    const auto read = digitsOf(number);
    return !read || read->power < 0 ? "" : powerForm(negative, read->digits, read->power);
}

Reading leadingNumber(std::string_view text) {
    std::string number;
    for (const char c : upper(text))
        if (c != ' ' && c != '\t' && c != '\n') number += c == 'D' ? 'E' : c;

    const bool negative = number.starts_with('-');
    const std::size_t first = negative || number.starts_with('+') ? 1 : 0;
    if (number.find_first_of("0123456789.", first) != first) return {}; // from_chars would take "INF"

    double value = 0;
    const auto [end, fault] = std::from_chars(number.data() + first, number.data() + number.size(), value);
    std::string read = number.substr(first, static_cast<std::size_t>(end - number.data()) - first);
    if (fault == std::errc::result_out_of_range) return {0, beyondRange(negative, read), std::move(read)};
    return {negative && value != 0 ? -value : value, {}, std::move(read)};
}

std::string int16Refusal(std::string_view number) {
    return fmt::format("数值 {} 超出范围（-32768～32767）！", number);
}

std::string singleRefusal(std::string_view number) {
    constexpr float largest = std::numeric_limits<float>::max();
    return fmt::format("数值 {} 超出范围（{}～{}）！", number, numberText(-largest), numberText(largest));
}

/// What the designer typed, which fails with `refusal` where no double holds it.
double typedValue(std::string_view text, std::string (*refusal)(std::string_view)) {
    const Reading typed = leadingNumber(text);
    if (!typed.beyondRange.empty()) throw Failure(refusal(typed.beyondRange));
    return typed.value;
}

} // namespace

double numberValue(std::string_view text) {
    return leadingNumber(text).value;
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
    if (whole < INT16_MIN || whole > INT16_MAX) throw Failure(int16Refusal(numberText(value)));
    return static_cast<std::int16_t>(whole);
}

std::int16_t toInt16(std::string_view text) {
    return toInt16(typedValue(text, int16Refusal));
}

float toSingle(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::abs(value) > largest) throw Failure(singleRefusal(numberText(value)));
    return static_cast<float>(value);
}

float toSingle(std::string_view text) {
    return toSingle(typedValue(text, singleRefusal));
}

double typedNumber(std::string_view text, Narrowing narrowing) {
    return typedValue(text, narrowing == Narrowing::Int16 ? int16Refusal : singleRefusal);
}

double typedQuotient(std::string_view dividend, std::string_view divisor) {
    const double quotient = typedValue(dividend, singleRefusal) / typedValue(divisor, singleRefusal);
    // Worked out from the digits as typed, since a divisor too small for a normal double has lost them.
    const auto top = digitsOf(leadingNumber(dividend).number), bottom = digitsOf(leadingNumber(divisor).number);
    if (!std::isinf(quotient) || !top || !bottom) return quotient;

    const std::string leading =
        fmt::format("{:.16e}", leadingDigits(top->digits) / leadingDigits(bottom->digits));
    const std::size_t letter = leading.find('e');
    const long long power = top->power - bottom->power + std::stoi(leading.substr(letter + 1));
    const std::string digits = leading.substr(0, 1) + leading.substr(2, letter - 2);
    throw Failure(singleRefusal(powerForm(quotient < 0, digits, power)));
}

bool beyondADouble(std::string_view text) {
    return !leadingNumber(text).beyondRange.empty();
}

float enteredSingle(std::string_view text, float stored) {
    const float entered = toSingle(text);
    return sameValue(text, numberText(stored)) ? stored : entered;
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
