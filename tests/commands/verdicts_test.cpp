// Verdicts that commands work out alone: the triangle inequality and the
// properties of a linear function, for decimal numbers as typed.

#include <gtest/gtest.h>

#include "commands/analysis/properties.h"
#include "commands/puzzles/triangle_golden.h"
#include "core/number_text.h"

namespace aw {
namespace {

// Reading the text gives the Value the bound of its decimal conversion, 2^-57 for 0.1, so numbers
// equal as typed can compare as ties.
Value typed(const char* text) { return Value(readNumber(text)); }

TEST(Triangle, DecimalSidesAsExactArithmeticDecides) {
    const struct {
        const char *a, *b, *c;
        bool exists;
    } cases[] = {
        {"0.1", "0.2", "0.3", false}, {"0.3", "0.1", "0.2", false},
        {"1.1", "2.2", "3.3", false}, {"1", "2", "3", false},
        {"3", "4", "5", true},        {"1.1", "2.2", "3.2999999", true},
        {"0.7", "0.7", "1.4", false}, {"0.7", "0.7", "1.3999999", true},
        {"0", "1", "1", false},       {"-0.1", "0.2", "0.3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(triangleExists(typed(c.a), typed(c.b), typed(c.c)), c.exists)
            << c.a << " " << c.b << " " << c.c;
}

// Even means k = 0 and odd means u = 0, so 0 and 0 give both. A slope of 1e-17 still counts as
// increasing, though 1e-17 + 1 rounds to 1.
TEST(LinearFunction, PropertiesFromTheTypedNumbers) {
    const struct {
        const char *k, *u;
        bool even, odd, increasing, decreasing;
    } cases[] = {
        {"1e-17", "1", false, false, true, false}, {"-1e-300", "0", false, true, false, true},
        {"0", "0.1", true, false, false, false},   {"0", "0", true, true, false, false},
        {"0.1", "0.2", false, false, true, false},
    };
    for (const auto& c : cases) {
        const LinearProperties p = linearProperties(typed(c.k), typed(c.u));
        EXPECT_EQ(p.even, c.even) << c.k << " " << c.u;
        EXPECT_EQ(p.odd, c.odd) << c.k << " " << c.u;
        EXPECT_EQ(p.increasing, c.increasing) << c.k << " " << c.u;
        EXPECT_EQ(p.decreasing, c.decreasing) << c.k << " " << c.u;
    }
}

}  // namespace
}  // namespace aw
