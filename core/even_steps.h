#pragma once
// Where the counted loop's repeated additions can be taken several at once.
// Between two powers of two the doubles are evenly spaced, u apart, and
// adding a step to one of them rounds to adding d, the multiple of u nearest
// to the step, as long as the sum stays between the same two powers and the
// step is not exactly halfway between two multiples. There x, x + by,
// (x + by) + by, ... are x, x + d, x + 2d, ..., each worked out exactly and
// none waiting for the one before it.

#include <cmath>
#include <cstdint>
#include <cstring>

namespace aw {

struct EvenSteps {
    double d = 0;  // what each step adds there
    double twice = 0, thrice = 0, fourTimes = 0;
    // Steps that start before this, and end at most d past it, towards the
    // step's sign, are even; NaN where none are.
    double blocksUntil = NAN;
    std::uint64_t region = ~0ull;  // the sign and binade of the x they were worked out at

    // The steps by `by` from x on, while x stays in the binade it is in.
    // Where they cannot be taken at once (x zero or subnormal, a step halfway
    // between two multiples, too small to move x or too large), coversUntil
    // is false.
    static EvenSteps from(double x, double by);

    // The sign and binade of x: its top twelve bits.
    static std::uint64_t regionOf(double x) {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        return bits >> 52;
    }
    bool holdsFor(double x) const { return regionOf(x) == region; }
    // Whether every step is even from an x of this region to at most d past
    // until: blocks of steps that start before until. Up tells the step's sign.
    template <bool Up>
    bool coversUntil(double until) const {
        return Up ? until <= blocksUntil : until >= blocksUntil;
    }
};

}  // namespace aw
