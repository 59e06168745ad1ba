// readNumber, textToNumber (a whole text as one number), numberText and formatNumber.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "core/arithmetic_failure.h"
#include "core/number_text.h"
#include "core/value.h"

namespace aw {
namespace {

struct ReadCase {
    const char* text;
    double expected;
};

TEST(ReadNumber, LeadingNumberOfText) {
    const ReadCase cases[] = {
        // what a pupil types
        {"12abc", 12},
        {"1 000", 1000},
        {"2,5", 2.5},
        {"-.5", -0.5},
        {"+7", 7},
        {"0.5", 0.5},
        {"1/2", 1},
        // the decimal comma, between two digits only
        {"1,5", 1.5},
        {"-2,25", -2.25},
        {"1,5,7", 1.5},
        {"1 , 5", 1.5},
        {"1.5,7", 1.5},
        {"1,", 1},
        {",5", 0},
        {"-,5", 0},
        {"2,5e2", 250},
        // exponents, E or D in either case; a bare E ends the number
        {"1e3", 1000},
        {"1D3", 1000},
        {"1d-2", 0.01},
        {"2E", 2},
        {"2e+", 2},
        {"3.5e2x", 350},
        // blanks, tabs and line feeds anywhere
        {" \t-1\n2 ", -12},
        {"1 e 3", 1000},
        // no number at the start
        {"", 0},
        {"abc", 0},
        {"x", 0},
        {".", 0},
        {"-", 0},
        {"e5", 0},
        {"--5", 0},
        // hexadecimal and octal
        {"&HFF", 255},
        {"&hff", 255},
        {"&HFFFF", 65535},
        {"&O17", 15},
        {"&o8", 0},
        {"&H", 0},
        {"&X12", 0},
        // the edges of the double range
        {"1e-400", 0},
        {"-1e-320", -1e-320},
        {"1.7976931348623157e308", DBL_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(toDouble(readNumber(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(ReadNumber, BeyondDoubleRangeIsAFailure) {
    for (const char* text : {"1e400", "-1e309", "1.8e308"})
        EXPECT_THROW(readNumber(text), ArithmeticFailure) << text;
    EXPECT_THROW(readNumber(std::string(1000, '9')), ArithmeticFailure);
    EXPECT_THROW(readNumber("&H" + std::string(300, 'F')), ArithmeticFailure);
}

TEST(ReadNumber, LongTextsDoNotHang) {
    EXPECT_EQ(toDouble(readNumber(std::string(10000, 'a'))), 0);
    EXPECT_EQ(toDouble(readNumber("0." + std::string(10000, '0') + "1")), 0);
    EXPECT_EQ(toDouble(readNumber(std::string(300, '0') + "5")), 5);
}

TEST(TextToNumber, WholeTextMustBeANumber) {
    const ReadCase cases[] = {
        {"2.5", 2.5},
        {"  -3 ", -3},
        {"1e3", 1000},
        // the decimal comma as readNumber reads it: the same text is the same number
        {"2,5", 2.5},
        {"1,0", 1},
        {"-0,25", -0.25},
        {"2,5e2", 250},
    };
    for (const auto& c : cases) {
        const std::optional<Value> n = textToNumber(c.text);
        ASSERT_TRUE(n.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(toDouble(*n), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(toDouble(*n), toDouble(readNumber(c.text))) << '"' << c.text << '"';
    }
    // An exponent with no digits ends the number: readNumber reads what came
    // before it, while a text must be wholly a number.
    for (const char* text :
         {"", " ", "2.5abc", "abc", "1 000", ">", "&HFF", "1e", "1E+", "2,5,7", "1,", ",5", "1.5,7"})
        EXPECT_FALSE(textToNumber(text).has_value()) << '"' << text << '"';
    EXPECT_EQ(toDouble(readNumber("1e")), 1);
    EXPECT_EQ(toDouble(readNumber("1,5e")), 1.5);
    EXPECT_EQ(toDouble(Value("1,5") * Value(2)), 3);  // a text cell in arithmetic
    EXPECT_EQ(formatNumber(Value("1,5"), Decimals::OneOrTwo), "1.5");
}

struct TextCase {
    Value value;
    const char* expected;
};

TEST(NumberText, GeneralConversion) {
    const TextCase cases[] = {
        {Value(), ""},
        {Value("text"), "text"},
        {Value(""), ""},
        {Value(true), "True"},
        {Value(2.0), "2"},
        {Value(2.5), "2.5"},
        {Value(-7.0), "-7"},
        {Value(-0.0), "0"},
        {Value(1.0 / 3), "0.333333333333333"},
        {Value(-1.0 / 3), "-0.333333333333333"},
        {Value(123456789012345.0), "123456789012345"},
        {Value(-999999999999999.0), "-999999999999999"},
        {Value(1e15), "1E+15"},
        {Value(1e20), "1E+20"},
        {Value(1.5e-7), "1.5E-07"},
        {Value(0.00001), "0.00001"},
        {Value(1e-300), "1E-300"},
        {Value(0.1 + 0.2), "0.3"},
        {Value(8.64), "8.64"},
        // single precision: 7 digits
        {Value(0.1f), "0.1"},
        {Value(1.0f / 3), "0.3333333"},
        {Value(-4.0f), "-4"},
        {Value(9999999.0f), "9999999"},
        {Value(1e7f), "1E+07"},
        // integral
        {Value(0), "0"},
        {Value(-32768), "-32768"},
        {Value(100000), "100000"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.expected);
}

struct FormatCase {
    Value value;
    Decimals pattern;
    const char* expected;
};

TEST(FormatNumber, Patterns) {
    const FormatCase cases[] = {
        // "#0.0#": one decimal always, the second when it is not 0
        {Value(2.0), Decimals::OneOrTwo, "2.0"},
        {Value(2.5), Decimals::OneOrTwo, "2.5"},
        {Value(2.25), Decimals::OneOrTwo, "2.25"},
        {Value(2.256), Decimals::OneOrTwo, "2.26"},
        {Value(0.04), Decimals::OneOrTwo, "0.04"},
        {Value(-1.5), Decimals::OneOrTwo, "-1.5"},
        {Value(3.0), Decimals::OneOrTwo, "3.0"},
        {Value(3.146), Decimals::OneOrTwo, "3.15"},
        {Value(0.125), Decimals::OneOrTwo, "0.13"},
        {Value(-0.001), Decimals::OneOrTwo, "0.0"},
        {Value(1234567.0), Decimals::OneOrTwo, "1234567.0"},
        {Value(1e20), Decimals::OneOrTwo, "100000000000000000000.0"},
        {Value(std::sqrt(2.0)), Decimals::OneOrTwo, "1.41"},
        // the decimal shown is rounded, not the double just below or above it
        {Value(1.005), Decimals::OneOrTwo, "1.01"},
        {Value(1.115), Decimals::OneOrTwo, "1.12"},
        {Value(2.675), Decimals::OneOrTwo, "2.68"},
        {Value(0.045), Decimals::OneOrTwo, "0.05"},
        {Value(-1.005), Decimals::OneOrTwo, "-1.01"},
        {Value(0.005f), Decimals::OneOrTwo, "0.01"},
        {Value(0.1 + 0.2), Decimals::OneOrTwo, "0.3"},
        {Value(0.995), Decimals::OneOrTwo, "1.0"},
        {Value(0.05), Decimals::AtMostOne, "0.1"},
        {Value(0.45), Decimals::AtMostOne, "0.5"},
        {Value(-0.05), Decimals::AtMostOne, "-0.1"},
        {Value(0.004), Decimals::OneOrTwo, "0.0"},
        {Value(123456789012.345), Decimals::OneOrTwo, "123456789012.35"},
        // "#0.#": at most one decimal; a whole number keeps the point
        {Value(2.25), Decimals::AtMostOne, "2.3"},
        {Value(0.5), Decimals::AtMostOne, "0.5"},
        {Value(2.0), Decimals::AtMostOne, "2."},
        {Value(2.04), Decimals::AtMostOne, "2."},
        {Value(-0.96), Decimals::AtMostOne, "-1."},
        // other cells
        {Value(), Decimals::OneOrTwo, "0.0"},
        {Value("2.5"), Decimals::OneOrTwo, "2.5"},
        {Value("abc"), Decimals::OneOrTwo, "abc"},
        {Value(3), Decimals::OneOrTwo, "3.0"},
        {Value(1.0f / 3), Decimals::OneOrTwo, "0.33"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.expected;
}

TEST(NumberText, ReadsBackAsItself) {
    for (double v : {0.5, -2.25, 0.333333333333333, 1e20, 1.5e-7, 123.456, -1e-300})
        EXPECT_EQ(toDouble(readNumber(numberText(Value(v)))), v) << v;
}

}  // namespace
}  // namespace aw
