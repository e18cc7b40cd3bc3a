#include "formats/numbers.h"

#include "platform/failure.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>

namespace korvex {
namespace {

using namespace std::string_literals;

TEST(Numbers, ATextIsWorthItsLeadingNumber) {
    const std::pair<const char*, double> cases[] = {
        {"", 0},      {" 1 000mm", 1000}, {"-.5", -.5}, {"+5.", 5}, {"1.2.3", 1.2},
        {"1d2", 100}, {"2e", 2},          {"inf", 0},   {"--5", 0}, {"1,5", 1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(numberValue(text), value) << text;
}

TEST(Numbers, RoundDownOrHalfToEven) {
    EXPECT_EQ(integerPart("3.9"), 3);
    EXPECT_EQ(integerPart("-0.1"), -1);
    EXPECT_EQ(roundedValue("2.5"), 2);
    EXPECT_EQ(roundedValue("3.5"), 4);
    EXPECT_EQ(toInt16("32767.4"), 32767);
    EXPECT_THROW(toInt16("32767.5"), Failure);
}

TEST(Numbers, ASingleThatDoesNotFitIsRefusedWithItsRange) {
    EXPECT_EQ(toSingle("-3.4E+38"), -3.4E+38F);
    for (const char* text : {"1e40", "-1e39"}) {
        try {
            toSingle(text);
            ADD_FAILURE() << text;
        } catch (const Failure& failure) {
            EXPECT_EQ(std::string{failure.what()},
                      fmt::format("数值 {} 超出范围（-3.402823E+38～3.402823E+38）！",
                                  numberText(numberValue(text))));
        }
    }
}

TEST(Numbers, ATypedNumberBeyondADoubleIsRefusedWhereAFileReadsItAs0) {
    const std::pair<std::string, const char*> cases[] = {{"1e400", "1E+400"},
                                                         {" -1 D400mm", "-1E+400"},
                                                         {std::string(500, '9'), "1E+500"},
                                                         {"0.00025e400", "2.5E+396"},
                                                         {"123456789012345678e300", "1.23456789012346E+317"}};
    const auto refusal = [](const auto& narrow, const std::string& text) -> std::string {
        try {
            narrow(text);
        } catch (const Failure& failure) {
            return failure.what();
        }
        return "taken";
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(numberValue(text), 0);
        const std::string number = "数值 "s + shown + " 超出范围";
        EXPECT_EQ(refusal([](const std::string& t) { toSingle(t); }, text),
                  number + "（-3.402823E+38～3.402823E+38）！");
        EXPECT_EQ(refusal([](const std::string& t) { toInt16(t); }, text), number + "（-32768～32767）！");
        EXPECT_EQ(refusal([](const std::string& t) { enteredSingle(t, 0); }, text),
                  number + "（-3.402823E+38～3.402823E+38）！");
        EXPECT_EQ(refusal([](const std::string& t) { typedNumber(t, Narrowing::Single); }, text),
                  number + "（-3.402823E+38～3.402823E+38）！");
        EXPECT_EQ(refusal([](const std::string& t) { typedNumber(t, Narrowing::Int16); }, text),
                  number + "（-32768～32767）！");
    }
    EXPECT_THROW(toInt16("1e99999999999999999999"), Failure);
    EXPECT_EQ(toSingle("1e-400"), 0) << "too small to tell from 0";
    EXPECT_EQ(toInt16("-0.0001e-400"), 0);
}

TEST(Numbers, TheChecksOfATypedNumberReadItAsAFileDoesUnlessNoDoubleHoldsIt) {
    const std::pair<const char*, double> cases[] = {
        {"", 0}, {" 1 000mm", 1000}, {"-.5", -.5}, {"1e40", 1e40}, {"-1e39", -1e39}, {"1e-400", 0}, {"abc", 0}};
    for (const auto& [text, value] : cases)
        for (const Narrowing narrowing : {Narrowing::Int16, Narrowing::Single})
            EXPECT_EQ(typedNumber(text, narrowing), value) << text;
}

TEST(Numbers, AQuotientThatNoDoubleHoldsIsRefusedWithTheDigitsAsTyped) {
    const std::array<const char*, 3> refused[] = {{"9e307", "0.1", "9E+308"},
                                                  {" 1 e200mm", "1D-200", "1E+400"},
                                                  {"1", "3e-324", "3.33333333333333E+323"},
                                                  {"-2", "3e-324", "-6.66666666666667E+323"},
                                                  {"1", "1e-400", "1E+400"},
                                                  {"1e400", "1", "1E+400"}};
    for (const auto& [dividend, divisor, shown] : refused) {
        try {
            typedQuotient(dividend, divisor);
            ADD_FAILURE() << dividend << ':' << divisor;
        } catch (const Failure& failure) {
            EXPECT_EQ(std::string{failure.what()},
                      fmt::format("数值 {} 超出范围（-3.402823E+38～3.402823E+38）！", shown));
        }
    }
    EXPECT_EQ(typedQuotient("1", "2.5"), .4);
    EXPECT_EQ(typedQuotient("1e39", "-1"), -1e39);
    EXPECT_EQ(typedQuotient("1e-300", "1e300"), 0) << "too small to tell from 0";
}

TEST(Numbers, AnUneditedSingleKeepsTheDigitsThatItsTextLacks) {
    const float stored = 3.1415927F;
    EXPECT_EQ(enteredSingle("3.141593", stored), stored);
    EXPECT_EQ(enteredSingle(" 3.1415930", stored), stored) << "the same single";
    EXPECT_EQ(enteredSingle("3.141592", stored), 3.141592F);
    EXPECT_EQ(enteredSingle("", 0), 0);
    EXPECT_THROW(enteredSingle("1e40", stored), Failure);
}

TEST(Numbers, ParsingRefusesAllButAPlainDecimal) {
    const std::pair<const char*, float> plain[] = {
        {"", 0}, {" 12.5 ", 12.5}, {"+5", 5}, {"-.5", -.5}, {"-.", 0}};
    for (const auto& [text, value] : plain) EXPECT_EQ(ParseNumberText(text), value) << text;
    for (const char* text : {".", "-", "1.2.3", "5-", "--5", "1e3", "1 000", "1,5", "abc"})
        EXPECT_EQ(ParseNumberText(text), malformedNumber) << text;
}

TEST(Numbers, AreWrittenWithSevenDigitsAndNoLeadingZero) {
    const std::pair<float, const char*> cases[] = {{0, "0"},
                                                   {.5, ".5"},
                                                   {-2.5, "-2.5"},
                                                   {3000, "3000"},
                                                   {.1F, ".1"},
                                                   {1 / 3.F, ".3333333"},
                                                   {9999999, "9999999"},
                                                   {1e7, "1E+07"},
                                                   {2.5e7, "2.5E+07"},
                                                   {.0001F, ".0001"},
                                                   {1.5e-9F, "1.5E-09"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text);
    EXPECT_EQ(numberText(1 / 3.), ".333333333333333");
    EXPECT_EQ(BasicNumberText(.5F), " .5");
    EXPECT_EQ(FormatNumberText(0), "");
    EXPECT_EQ(FormatNumberText(-.5), "-0.5");
}

TEST(Numbers, DigitsAreAddedButNeverCut) {
    const struct {
        float value;
        int digits;
        const char* text;
    } cases[] = {{0, -1, "0"},   {9, -1, "9.0"},    {10, -1, "10"},   {-5, -1, "-5"},
                 {0, 2, "0.00"}, {-.5, 2, "-0.50"}, {1.25, 1, "1.25"}};
    for (const auto& [value, digits, text] : cases) EXPECT_EQ(FormatNumberDigits(value, digits), text);
}

} // namespace
} // namespace korvex
