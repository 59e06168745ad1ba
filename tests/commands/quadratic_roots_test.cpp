// The quadratic's roots worked out alone, against exact rational arithmetic
// on the decimal texts a pupil types.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>

#include "commands/quadratic/quadratic_roots.h"
#include "core/number_text.h"

namespace aw {
namespace {

using Kind = QuadraticSolution::Kind;

// Coefficients are whole numbers of ten-thousandths, which every product below
// is, so their decimal texts are exact.
constexpr long long kUnit = 10000;

std::string decimalText(long long units) {
    const long long whole = std::llabs(units) / kUnit, fraction = std::llabs(units) % kUnit;
    std::string text = (units < 0 ? "-" : "") + std::to_string(whole);
    if (fraction == 0) return text;
    std::string digits = std::to_string(kUnit + fraction).substr(1);
    while (digits.back() == '0') digits.pop_back();
    return text + "." + digits;
}

// An exact root p / q, q > 0, in lowest terms.
struct Fraction {
    long long p, q;
};

Fraction fraction(long long p, long long q) {
    if (q < 0) p = -p, q = -q;
    const long long g = std::gcd(std::llabs(p), q);
    return {p / g, q / g};
}

// The root as numberText writes it: these roots end within a few decimals.
std::string generalText(Fraction f) {
    long long scale = 1;
    while (scale < kUnit && (f.p * scale) % f.q != 0) scale *= 10;
    EXPECT_EQ((f.p * scale) % f.q, 0) << f.p << "/" << f.q;
    const long long units = f.p * scale / f.q * (kUnit / scale);
    return decimalText(units);
}

// The root as "#0.0#" shows it: two decimals, halves away from 0.
std::string oneOrTwoText(Fraction f) {
    const long long hundredths = (2 * std::llabs(f.p) * 100 + f.q) / (2 * f.q);
    std::string text = (f.p < 0 && hundredths != 0 ? "-" : "") + std::to_string(hundredths / 100) + "." +
                       std::to_string(hundredths / 10 % 10);
    if (hundredths % 10 != 0) text += std::to_string(hundredths % 10);
    return text;
}

long long exactSquareRoot(long long n) {
    long long r = static_cast<long long>(std::sqrt(static_cast<double>(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

// a·(x − r)², a·(x − r)(x − s) and a·((x − p)² + q), expanded and typed as
// decimals: r, s, p of one decimal in [−9.9; 9.9], q of two in [0.01; 0.99].
TEST(QuadraticRoots, DecimalTrinomialsAsExactArithmeticDecides) {
    const long long leading[] = {10000, 20000, 30000, 50000, 100000, -10000, -20000, 5000, 2500, 15000};
    std::mt19937 random(20240611);
    const auto tenths = [&] { return std::uniform_int_distribution<long long>(-99, 99)(random); };
    for (int i = 0; i < 3000; ++i) {
        const long long a = leading[random() % 10];  // in units
        long long sum = 0, product = 0;              // of the roots, in tenths and hundredths
        switch (i % 3) {
            case 0: {
                const long long r = tenths();
                sum = 2 * r, product = r * r;
                break;
            }
            case 1: {
                const long long r = tenths(), s = tenths();
                sum = r + s, product = r * s;
                break;
            }
            case 2: {
                const long long p = tenths(), q = std::uniform_int_distribution<long long>(1, 99)(random);
                sum = 2 * p, product = p * p + q;
                break;
            }
        }
        // a·x² − a·sum·x + a·product, each a whole number of units.
        const long long A = a, B = -a * sum / 10, C = a * product / 100;
        ASSERT_EQ(a * sum % 10, 0);
        ASSERT_EQ(a * product % 100, 0);
        const std::string texts[] = {decimalText(A), decimalText(B), decimalText(C)};
        const QuadraticSolution s = solveQuadraticCoefficients(
            Value(readNumber(texts[0])), Value(readNumber(texts[1])), Value(readNumber(texts[2])));
        const std::string equation = texts[0] + " " + texts[1] + " " + texts[2];

        const long long d = B * B - 4 * A * C;  // in units², below 1e13
        if (d < 0) {
            EXPECT_EQ(s.kind, Kind::NoRealRoots) << equation;
        } else if (d == 0) {
            ASSERT_EQ(s.kind, Kind::DoubleRoot) << equation;
            EXPECT_EQ(numberText(s.d), "0") << equation;
            EXPECT_EQ(numberText(s.x), generalText(fraction(-B, 2 * A))) << equation;
        } else {
            ASSERT_EQ(s.kind, Kind::TwoRoots) << equation;
            const long long root = exactSquareRoot(d);
            ASSERT_EQ(root * root, d) << equation;
            EXPECT_EQ(formatNumber(s.x1, Decimals::OneOrTwo), oneOrTwoText(fraction(-B + root, 2 * A)))
                << equation;
            EXPECT_EQ(formatNumber(s.x2, Decimals::OneOrTwo), oneOrTwoText(fraction(-B - root, 2 * A)))
                << equation;
        }
    }
}

// The smaller root, lost by the formula to cancellation, is exact for a check.
TEST(QuadraticRoots, CheckedRootsSurviveCancellation) {
    const QuadraticSolution s = solveQuadraticCoefficients(Value(1.0), Value(-10000.0), Value(1.0));
    ASSERT_EQ(s.kind, Kind::TwoRoots);
    const double small = toDouble(s.checked2), large = toDouble(s.checked1);
    EXPECT_NEAR(small * large, 1.0, 1e-15);
    EXPECT_NEAR(small * small - 10000 * small + 1, 0.0, 1e-15);
    EXPECT_EQ(toDouble(s.checked1), toDouble(s.x1));  // the large root is the formula's
}

}  // namespace
}  // namespace aw
