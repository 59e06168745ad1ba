// Four steps taken at once give what four repeated additions give, wherever
// the steps say they are even; and they say so where a plotting run needs it.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "core/even_steps.h"

namespace aw {
namespace {

// Every block of four steps the run would take at once from the points of
// `count` repeated additions from x: each must be the additions' own x.
// Gives the number of blocks taken at once.
template <bool Up>
int checkBlocks(double x, double by, int count) {
    std::vector<double> serial{x};
    for (int i = 0; i < count + 4; ++i) serial.push_back(serial.back() + by);
    EvenSteps steps;
    int even = 0;
    for (int k = 0; k < count; ++k) {
        const double at = serial[static_cast<std::size_t>(k)];
        if (!steps.holdsFor(at)) steps = EvenSteps::from(at, by);
        // A block is taken at once when its last point lies before the band's end.
        if (!steps.holdsFor(at) || !steps.coversUntil<Up>(at + steps.thrice)) continue;
        ++even;
        const double* next = &serial[static_cast<std::size_t>(k) + 1];
        EXPECT_EQ(at + steps.d, next[0]) << std::hexfloat << "from " << at << " by " << by;
        EXPECT_EQ(at + steps.twice, next[1]) << std::hexfloat << "from " << at << " by " << by;
        EXPECT_EQ(at + steps.thrice, next[2]) << std::hexfloat << "from " << at << " by " << by;
        EXPECT_EQ(at + steps.fourTimes, next[3]) << std::hexfloat << "from " << at << " by " << by;
    }
    return even;
}

int checkBlocks(double x, double by, int count) {
    return by > 0 ? checkBlocks<true>(x, by, count) : checkBlocks<false>(x, by, count);
}

TEST(EvenSteps, TakenAtOnceAsOneByOne) {
    struct Case {
        const char* what;
        double x, by;
        int count;
    };
    const Case cases[] = {
        {"a plotting run across zero", -0.8, 0.00005, 132001},
        {"going down across zero", 5.8, -0.00005, 132001},
        {"up to a power of two", 2 - 300 * 0.001, 0.001, 600},
        {"down to a power of two", 4 + 300 * 0.001, -0.001, 600},
        {"negative, away from zero", -1 + 300 * 0.001, -0.001, 600},
        {"negative, towards zero", -4 - 300 * 0.001, 0.001, 600},
        {"a step just above half a spacing", 1, 0x1.0000000000001p-53, 100},
        {"large numbers", 1e15, 0.3, 1000},
    };
    for (const Case& c : cases) EXPECT_GT(checkBlocks(c.x, c.by, c.count), c.count / 4) << c.what;

    // Random starts near the edges of binades, steps of every size below an eighth of them.
    std::mt19937_64 random(13);
    std::uniform_int_distribution<int> binade(-40, 40), below(4, 60), sign(0, 1);
    std::uniform_real_distribution<double> mantissa(1, 2);
    for (int i = 0; i < 2000; ++i) {
        const double edge = std::ldexp(1.0, binade(random));
        const double by =
            (sign(random) ? 1 : -1) * std::ldexp(mantissa(random), binade(random) - below(random));
        const double x = (sign(random) ? 1 : -1) * edge - 20 * by;
        checkBlocks(x, by, 40);
    }
}

// Where a block cannot be taken at once, none is.
TEST(EvenSteps, NoneWhereTheStepsAreNotEven) {
    const double spacing = 0x1p-52;  // of the doubles in [1, 2)
    struct Case {
        const char* what;
        double x, by;
    };
    const Case cases[] = {
        {"a step halfway between two spacings", 1, 1.5 * spacing},
        {"a step too small to move x", 1, 0.25 * spacing},
        {"zero", 0, 0.1},
        {"a subnormal x", DBL_TRUE_MIN * 8, DBL_TRUE_MIN},
        {"a step a quarter of the binade", 1, 0.25},
        {"a step that is not finite", 1, HUGE_VAL},
    };
    for (const Case& c : cases) {
        const EvenSteps steps = EvenSteps::from(c.x, c.by);
        EXPECT_FALSE(steps.coversUntil<true>(c.x)) << c.what;
        EXPECT_FALSE(steps.coversUntil<false>(c.x)) << c.what;
    }
}

}  // namespace
}  // namespace aw
