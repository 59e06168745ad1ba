// The rule by which commands decide on computed values.

#include <gtest/gtest.h>

#include "core/nearly_zero.h"
#include "core/number_text.h"

namespace aw {
namespace {

Value typed(const char* text) { return Value(readNumber(text)); }

struct Discriminant {
    const char *a, *b, *c;
    int sign;  // of b·b − 4·a·c in exact arithmetic on the texts
};

// d = b·b − 4·a·c settles as exact arithmetic on the typed decimals would.
TEST(NearlyZero, DiscriminantOfTypedNumbers) {
    const Discriminant cases[] = {
        {"1", "-1.4", "0.49", 0},     // (x − 0.7)²: computed −2.2e-16
        {"1", "-0.2", "0.01", 0},     // (x − 0.1)²: computed a hair above 0
        {"2.5", "-3.5", "1.225", 0},  // 2.5·(x − 0.7)²
        {"1", "-2000001", "1000001000000", 1},
        {"1", "-4", "4", 0},
        {"1", "2", "5", -1},
        {"1", "-0.2", "0.0099", 1},  // d = 0.0004: small, but far above rounding
        {"1", "-0.2", "0.0101", -1},
        {"1e-5", "2e-5", "1e-5", 0},
    };
    for (const auto& c : cases) {
        const Value a = typed(c.a), b = typed(c.b), cc = typed(c.c);
        const Value square = b * b, product = (4 * a) * cc;
        EXPECT_EQ(settledSign(square - product, {square, product}), c.sign)
            << c.a << " " << c.b << " " << c.c;
    }
}

// 0.1 + 0.2 against 0.3 is equal; a + b against c decides the triangle.
TEST(NearlyZero, ComparesTwoComputedValues) {
    const Value x = typed("0.1") + typed("0.2"), y = typed("0.3");
    EXPECT_EQ(settledSign(x, y, {typed("0.1"), typed("0.2"), y}), 0);
    EXPECT_EQ(
        settledSign(typed("1.1") + typed("2.2"), typed("3.3"), {typed("1.1"), typed("2.2"), typed("3.3")}),
        0);
    EXPECT_EQ(
        settledSign(typed("1.1") + typed("2.2"), typed("3.2"), {typed("1.1"), typed("2.2"), typed("3.2")}),
        1);
}

// A typed number that is not 0 is never decided 0; integral cells are exact.
TEST(NearlyZero, TypedAndIntegralNumbersStayExact) {
    for (const char* text : {"1e-17", "-1e-300", "4.9e-324", "0.1", "1e300"})
        EXPECT_FALSE(nearlyZero(typed(text), {typed(text)})) << text;
    EXPECT_FALSE(nearlyZero(Value(1), {Value(2000000000), Value(2000000000)}));
    // integral values held as doubles: a difference of 1 stays 1 while the terms add up to less than 2^48
    EXPECT_FALSE(nearlyZero(Value(1.0), {Value(0x1p46), Value(0x1p46) - Value(1.0)}));
}

// A single carries the rounding of a single.
TEST(NearlyZero, SinglesCarryTheirOwnRounding) {
    const Value q = Value(0.2f), p = typed("-0.1");
    const Value sum = q + 2 * p;  // 0.2 − 0.2 with 0.2 held as a single: about 3e-9
    EXPECT_TRUE(nearlyZero(sum, {q, 2 * p}));
    EXPECT_FALSE(nearlyZero(typed("3e-9"), {typed("0.2"), typed("0.2")}));
}

// What is decided 0 is kept as 0 of its kind; anything else is kept as computed.
TEST(NearlyZero, SettledValues) {
    const Value square = typed("-1.4") * typed("-1.4"), product = (4 * typed("1")) * typed("0.49");
    const Value d = settled(square - product, {square, product});
    EXPECT_EQ(kindName(d.kind()), std::string("double"));
    EXPECT_EQ(numberText(d), "0");
    EXPECT_EQ(numberText(settled(Value(0.25), {Value(1.0)})), "0.25");
    EXPECT_EQ(numberText(settled(Value(1e-9f), {Value(1.0f)})), "0");
}

}  // namespace
}  // namespace aw
