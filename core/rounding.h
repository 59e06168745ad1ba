#pragma once
// The arithmetic of the bound that a number carries (Value::bound): the exact
// rounding error of one operation, found with error-free transformations, and
// the bound's own sums and products, rounded upward.

#include <cmath>
#include <cstdint>
#include <cstring>

namespace aw::rounding {

// a + b = s + sumError(a, b, s) exactly, where s is a + b rounded and finite
// (subnormal sums included): the larger operand less s is exact, and so is
// the smaller one less what s took of it (the fast two-sum, with the
// operands in order of magnitude).
inline double sumError(double a, double b, double s) {
    const bool aLarger = std::fabs(a) >= std::fabs(b);
    const double large = aLarger ? a : b, small = aLarger ? b : a;
    return small - (s - large);
}

// a · b = p + productError(a, b, p) exactly, where p is a · b rounded, as long
// as p is not below the normal range (below it, see tinyResult).
inline double productError(double a, double b, double p) { return std::fma(a, b, -p); }

// Below the normal range a remainder worked out with fma may itself be
// rounded, by at most this: it is added to the bound of such results.
inline constexpr double kTinyRemainder = 0x1p-1074;
inline bool tinyResult(double r) { return r != 0 && std::fabs(r) < 0x1p-1020; }

// x ≥ 0 made a little larger. The bound is worked out in a few roundings to
// nearest, each at most 2^-53 of its result while results are normal; 2^-46
// of x (less the rounding of this product) covers more than a hundred of
// them. Below the normal range sums and differences are exact, and a bound
// built with products or quotients adds kTinyRemainder for their absolute
// rounding there. A product, so that 0 stays 0 (exact operations add
// nothing) and a bound's chain of operations stays short.
inline double up(double x) { return x * (1 + 0x1p-46); }

// x ≥ 0 made a little smaller, for a divisor of a bound; never below 0.
inline double down(double x) {
    const double d = x * (1 - 0x1p-46) - kTinyRemainder;
    return d > 0 ? d : 0;
}

// |v|·bound, the part of a bound that a factor v carries over: 0 for an exact
// 0, whatever the bound (an infinite one included).
inline double scaled(double v, double bound) { return v == 0 ? 0 : std::fabs(v) * bound; }

// A power of two at least 1/s, for s > 0 in the range of square roots of
// doubles (2^-537 to 2^512): 2^-k where 2^k ≤ s < 2^(k+1), read from the
// exponent of s.
inline double reciprocalAbove(double s) {
    std::uint64_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    const std::uint64_t exponent = (bits >> 52) & 0x7ff;       // k + 1023
    const std::uint64_t reciprocal = (2046 - exponent) << 52;  // 1023 − k + 1023
    double p;
    std::memcpy(&p, &reciprocal, sizeof p);
    return p;
}

// Half the spacing of the doubles at v: how far a correctly rounded v may be
// from the number it stands for.
inline double halfUlp(double v) {
    const double a = std::fabs(v);
    if (!(a >= 0x1p-1022)) return 0x1p-1074;  // the subnormal spacing, itself the least double
    return std::ldexp(1.0, std::ilogb(a) - 53);
}

// The error the C library's sin, cos, pow and cbrt may make, beyond the
// argument's own: its documented errors for doubles are a few units in the
// last place; 16 are taken, with the subnormal spacing for results near 0.
inline double libraryError(double z) { return std::fabs(z) * 0x1p-48 + 0x1p-1074; }

}  // namespace aw::rounding
