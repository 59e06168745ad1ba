// The bound a number carries on its distance from exact arithmetic on the
// typed decimals, and the verdicts it decides: where the exact numbers are
// equal a comparison is a tie, and where it is not a tie its sign is exact.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/arithmetic_failure.h"
#include "core/number_text.h"
#include "core/value.h"

namespace aw {
namespace {

Value typed(const std::string& text) { return readNumber(text); }
Value typed(long long n) { return readNumber(std::to_string(n)); }

int verdict(const Value& x, const Value& y) { return x == y ? 0 : (x < y ? -1 : 1); }

// The promise: an exact tie is never missed, and a sign given is the exact one.
void expectSound(const Value& x, const Value& y, int exactSign, const std::string& what) {
    const int v = verdict(x, y);
    if (exactSign == 0)
        EXPECT_EQ(v, 0) << what << ": exactly equal, decided " << v;
    else
        EXPECT_TRUE(v == 0 || v == exactSign) << what << ": exact sign " << exactSign << ", decided " << v;
}

int sign(long long d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

TEST(Bound, TypedNumbersCarryTheirConversion) {
    // Exact in binary: whole numbers below 2^53 and fractions over powers of two.
    for (const char* text :
         {"0", "12", "-7", "0.5", "0.25", "-3.75", "1e3", "2.5e-1", "1,5", "9007199254740992",
          "1152921504606846976", "0.000030517578125", "&HFF", "&O777", "1e22"})
        EXPECT_EQ(typed(text).bound(), 0) << text;
    // Otherwise half the spacing of the doubles there.
    const struct {
        const char* text;
        double bound;
    } inexact[] = {
        {"0.1", 0x1p-57},        {"0.3", 0x1p-55}, {"-2.39", 0x1p-52},    {"52.19", 0x1p-48},
        {"9007199254740993", 1}, {"1e23", 0x1p23}, {"1e-400", 0x1p-1074},
    };
    for (const auto& c : inexact) EXPECT_EQ(typed(c.text).bound(), c.bound) << c.text;
    // Beyond 2^53 a hexadecimal number rounds as it is read: 2^53 + 1 is 2^53.
    EXPECT_EQ(toDouble(typed("&H20000000000001")), 0x1p53);
    EXPECT_GE(typed("&H20000000000001").bound(), 1);
    // Computing with exact numbers adds nothing; integral cells carry nothing.
    const Value exact = (typed("0.5") + typed("0.25")) * typed("12") - squareRoot(typed("9")) / typed("0.75");
    EXPECT_EQ(exact.bound(), 0);
    EXPECT_EQ(toDouble(exact), 5);
    EXPECT_EQ(power(typed("2.5"), Value(3)).bound(), 0);
    EXPECT_EQ((Value(46341) * Value(46341)).bound(), 0);
}

// Cases where the tie holds with the whole bound and with nothing less: the
// computed difference is exactly the sum of the worst cases of the terms
// (halves of the spacing of the numbers read, the rounding of a sum, of a
// product, of a single). A bound one unit too small in any term, or a term
// left out, decides them unequal although the numbers typed are equal.
TEST(Bound, OneUnitTooSmallFlipsTheVerdict) {
    const struct {
        const char* what;
        Value x, y;
    } cases[] = {
        {"three conversions: (2^53 + 1) + (2^53 + 5) against 2^54 + 6",
         typed("9007199254740993") + typed("9007199254740997"), typed("18014398509481990")},
        {"three conversions: (2^54 + 6) - (2^53 + 1) against 2^53 + 5",
         typed("18014398509481990") - typed("9007199254740993"), typed("9007199254740997")},
        {"two sums' rounding: (2^53 + 1) + 1 against 2^53 + 2", (typed("9007199254740992") + 1) + 1,
         typed("9007199254740994")},
        {"a product's rounding: (2^27 + 1)^2 - 2^54 against 2^28 + 1",
         typed("134217729") * typed("134217729") - typed("18014398509481984"), typed("268435457")},
        {"a single's rounding: 2^24 + 1 in single precision against 2^24 + 1", asSingle(typed("16777217")),
         typed("16777217")},
        {"a product with a bound of its own, a single's rounding: 3 * (2^24 + 1) as a single against 3 * "
         "2^24 + 3",
         asSingle(typed("16777217")) * Value(3.0f), typed("50331651")},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.x == c.y) << c.what;
        // With any less bound the doubles' difference would be taken as certain.
        const auto less = [](const Value& v) {
            return Value::within(toDouble(v), v.bound() * (1 - 0x1p-30));
        };
        EXPECT_FALSE(less(c.x) == less(c.y)) << c.what << " is not decided by the whole bound";
    }
}

// Grids of whole numbers beyond 2^53, where every operation rounds by whole
// units, against exact integer arithmetic.
TEST(Bound, VerdictsAgainstExactIntegers) {
    const long long p53 = 1LL << 53, p54 = 1LL << 54;
    for (long long i = 0; i <= 8; ++i)
        for (long long j = 0; j <= 8; ++j)
            for (long long k = 0; k <= 24; ++k) {
                const long long A = p53 + i, B = p53 + j, C = p54 + k;
                const std::string what =
                    std::to_string(A) + " " + std::to_string(B) + " " + std::to_string(C);
                expectSound(typed(A) + typed(B), typed(C), sign(A + B - C), "sum " + what);
                expectSound(typed(C) - typed(A), typed(B), sign(C - A - B), "difference " + what);
            }
    // Products: exact factors whose products round, and inexact ones.
    for (long long i = 0; i <= 6; ++i)
        for (long long j = 0; j <= 6; ++j)
            for (long long k = -6; k <= 6; ++k) {
                const long long A = (1LL << 26) + i, B = (1LL << 27) + 3 * j + 1, C = A * B + k;
                expectSound(typed(A) * typed(B), typed(C), sign(A * B - C), "product " + std::to_string(C));
                const long long D = p53 + 2 * i + 1, m = 2 * j + 3, E = D * m + k;
                expectSound(typed(D) * Value(static_cast<int>(m)), typed(E), sign(D * m - E),
                            "product " + std::to_string(E));
            }
    // Quotients: A / B against C, by A against B·C.
    for (long long i = 0; i <= 12; ++i)
        for (long long B : {3LL, 7LL, 10LL})
            for (long long k = -4; k <= 4; ++k) {
                const long long A = 3 * p53 + i, C = A / B + k;
                expectSound(typed(A) / typed(B), typed(C), sign(A - B * C), "quotient " + std::to_string(A));
            }
    // Square roots: √A against C, by A against C².
    for (long long base : {1LL << 26, 1LL << 27})
        for (long long i = 0; i <= 4; ++i)
            for (long long k = -9; k <= 9; ++k) {
                const long long C = base + i, A = C * C + k;
                expectSound(squareRoot(typed(A)), typed(C), sign(A - C * C), "root " + std::to_string(A));
            }
    // Singles: A rounded to single precision against B.
    for (long long base : {1LL << 24, 1LL << 25})
        for (long long i = 0; i <= 9; ++i)
            for (long long j = 0; j <= 9; ++j) {
                const long long A = base + i, B = base + j;
                expectSound(asSingle(typed(A)), typed(B), sign(A - B), "single " + std::to_string(A));
                expectSound(asSingle(typed(A)) + asSingle(typed(B)), typed(A + B), 0,
                            "singles " + std::to_string(A));
            }
}

// Identities of exact arithmetic hold as ties however the steps round, which
// needs every step's rounding in the bound: the quotient's, the root's, the
// library's.
TEST(Bound, IdentitiesHoldAsTies) {
    const long long p53 = 1LL << 53;
    for (long long A : {1LL, 2LL, 10LL, 12345LL, 99991LL, p53 - 1, p53 + 1, 3 * p53 + 7, 1LL << 60})
        for (const char* B : {"3", "7", "0.1", "2.39", "1e-7", "123456.789"}) {
            const std::string what = std::to_string(A) + " and " + B;
            expectSound((typed(A) / typed(B)) * typed(B), typed(A), 0, "(A / B)·B " + what);
            expectSound((typed(A) * typed(B)) / typed(B), typed(A), 0, "(A·B) / B " + what);
            expectSound(squareRoot(typed(A) * typed(B)) * squareRoot(typed(A) * typed(B)),
                        typed(A) * typed(B), 0, "√(AB)·√(AB) " + what);
            expectSound(squareRoot(typed(A) / typed(B)) * squareRoot(typed(B)), squareRoot(typed(A)), 0,
                        "√(A/B)·√B " + what);
        }
    for (const char* text : {"0.1", "1", "2.5", "-3.3", "100.7", "31415.9"}) {
        const Value s = sine(typed(text)), c = cosine(typed(text));
        expectSound(s * s + c * c, Value(1), 0, std::string("sin² + cos² of ") + text);
        expectSound(power(cubeRoot(typed(text)), Value(3)), typed(text), 0,
                    std::string("cube of cube root of ") + text);
        expectSound(power(typed(text), Value(2)), typed(text) * typed(text), 0,
                    std::string("square of ") + text);
    }
}

// A whole number of units of 10^-places as a decimal text.
std::string decimalText(long long units, int places) {
    long long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const long long a = std::llabs(units);
    return (units < 0 ? "-" : "") + std::to_string(a / scale) + "." +
           std::to_string(scale + a % scale).substr(1);
}

// A number worked out by cancelling large ones carries their rounding, and
// every operation after it carries that on: against the decimals typed, each
// result is a tie, where its own rounding alone would not cover the
// difference, and a hundredth off is still certain.
TEST(Bound, CarriedThroughEveryOperation) {
    const Value big = typed("1000000.1");
    const auto near = [&](const char* t) {
        const Value v = (typed(t) + big) - big;  // t, with the rounding of sums near a million
        EXPECT_NE(toDouble(v), toDouble(typed(t))) << t << " is worked out exactly: pick another";
        return v;
    };
    const struct {
        const char* what;
        Value x;
        const char* exact;
        const char* off;  // a hundredth or so above
    } cases[] = {
        {"√0.49", squareRoot(near("0.49")), "0.7", "0.71"},
        {"0.7³", power(near("0.7"), Value(3)), "0.343", "0.353"},
        {"1 / 0.8", Value(1) / near("0.8"), "1.25", "1.26"},
        {"0.6 · 0.7", near("0.6") * near("0.7"), "0.42", "0.43"},
        {"∛0.343", cubeRoot(near("0.343")), "0.7", "0.71"},
        {"0.3 as a single", asSingle(near("0.3")), "0.3", "0.31"},
        {"0.3 − 0.1", near("0.3") - typed("0.1"), "0.2", "0.21"},
    };
    for (const auto& c : cases) {
        expectSound(c.x, typed(c.exact), 0, c.what);
        EXPECT_TRUE(c.x < typed(c.off)) << c.what;
    }
    expectSound(sine(near("0.7")), sine(typed("0.7")), 0, "sin 0.7");
    expectSound(cosine(near("0.7")), cosine(typed("0.7")), 0, "cos 0.7");
}

// School decimals: every exact equality is a tie, and every inequality in the
// last decimal place typed is certain.
TEST(Bound, DecimalsAgainstExactHundredths) {
    const auto text = [](long long hundredths) { return decimalText(hundredths, 2); };
    for (long long a = -995; a <= 995; a += 37)
        for (long long b = -995; b <= 995; b += 41)
            for (long long k = -1; k <= 1; ++k) {
                const long long c = a + b + k;
                const std::string what = text(a) + " + " + text(b) + " against " + text(c);
                EXPECT_EQ(verdict(typed(text(a)) + typed(text(b)), typed(text(c))), sign(a + b - c)) << what;
                // a·b in ten-thousandths against a·b + k, and back: (a·b) / b against a + k
                const long long product = a * b, d = product + k;
                const std::string dText = decimalText(d, 4), productText = decimalText(product, 4);
                EXPECT_EQ(verdict(typed(text(a)) * typed(text(b)), typed(dText)), sign(product - d))
                    << text(a) << " * " << text(b) << " against " << dText;
                if (b != 0) {
                    EXPECT_EQ(verdict(typed(productText) / typed(text(b)), typed(text(a + k))), -sign(k))
                        << productText << " / " << text(b) << " against " << text(a + k);
                }
            }
    // Roots and cubes of tenths: √(a²) against a, a³ against its decimal.
    for (long long a = 1; a <= 999; a += 7)
        for (long long k = -1; k <= 1; ++k) {
            const std::string root = decimalText(a, 1), square = decimalText(a * a, 2);
            EXPECT_EQ(verdict(squareRoot(typed(square)), typed(decimalText(a + k, 1))), -sign(k))
                << "√" << square << " against " << decimalText(a + k, 1);
            EXPECT_EQ(verdict(power(typed(root), Value(3)), typed(decimalText(a * a * a + k, 3))), -sign(k))
                << root << "^3 against " << decimalText(a * a * a + k, 3);
        }
}

// Library functions: the sine, cosine and cube root against long double.
TEST(Bound, LibraryFunctionsStayWithinTheirBound) {
    for (const char* text : {"0.1", "1", "3.14159265358979", "-2.5", "100.7", "1e-5", "12345.678"}) {
        const Value x = typed(text);
        const long double exact = std::strtold(text, nullptr);
        const Value s = sine(x), c = cosine(x), r = cubeRoot(x);
        EXPECT_LE(std::fabs(toDouble(s) - std::sin(exact)), s.bound()) << text;
        EXPECT_LE(std::fabs(toDouble(c) - std::cos(exact)), c.bound()) << text;
        EXPECT_LE(std::fabs(toDouble(r) - std::cbrt(exact)), r.bound()) << text;
        // no more than the argument's bound and a few ulps of the result
        EXPECT_LE(s.bound(), x.bound() * 1.01 + std::fabs(toDouble(s)) * 0x1p-47) << text;
    }
    EXPECT_EQ(sine(Value(0)).bound(), 0);
    EXPECT_EQ(toDouble(cosine(Value(0.0))), 1);
}

// What is decided 0 is kept as 0 of its kind, with the distance it may have
// from the exact result; the counted loop's counter alone keeps its sum.
TEST(Bound, ResultsWhoseBoundCoversZeroAreZero) {
    const Value d = typed("-1.4") * typed("-1.4") - Value(4) * typed("0.49");
    EXPECT_EQ(kindName(d.kind()), std::string("double"));
    EXPECT_EQ(numberText(d), "0");
    EXPECT_GT(d.bound(), 0);
    const Value k = typed("1.8") + typed("-0.6") * (Value(2) * typed("1.5"));  // nm's slope: 0
    EXPECT_EQ(numberText(k), "0");
    const Value single = Value(0.2f) - asSingle(typed("0.2"));
    EXPECT_EQ(kindName(single.kind()), std::string("single"));
    const Value q = asSingle(typed("0.1")) + Value(2) * typed("-0.05");
    EXPECT_EQ(numberText(q), "0");
    EXPECT_EQ(numberText(advance(typed("0.3"), typed("-0.1") - typed("0.2"))), "-5.55111512312578E-17");
    EXPECT_EQ(numberText(typed("0.3") + (typed("-0.1") - typed("0.2"))), "0");
    // A radicand within its bound of 0 is 0; one certainly below 0 fails.
    EXPECT_EQ(numberText(squareRoot(typed("0.3") - typed("0.1") - typed("0.2"))), "0");
    EXPECT_THROW(squareRoot(typed("0.3") - typed("0.31")), ArithmeticFailure);
}

// The single range at its limit: the largest double below it rounds to the
// largest single, the limit itself fails, and no cell ever holds an infinity.
TEST(Bound, SingleRangeAtItsLimit) {
    const double below = std::nextafter(kSingleLimit, 0.0);
    EXPECT_TRUE(fitsSingle(below));
    EXPECT_EQ(toSingle(below), FLT_MAX);
    EXPECT_FALSE(fitsSingle(kSingleLimit));
    EXPECT_THROW(toSingle(kSingleLimit), ArithmeticFailure);
    EXPECT_THROW(toSingle(-kSingleLimit), ArithmeticFailure);
    EXPECT_THROW(asSingle(Value(kSingleLimit)), ArithmeticFailure);
    EXPECT_EQ(toDouble(asSingle(Value(below))), FLT_MAX);
    // Results of single kind that would round to an infinity are doubles instead.
    const Value max(FLT_MAX);
    const std::vector<Value> results = {max + Value(0x1p103f),
                                        max * Value(1.0f),
                                        max + Value(0x1p102f),
                                        max / Value(0.5f),
                                        -max - Value(0x1p103f),
                                        max * max * 1e-300,
                                        asSingle(Value(below)) + asSingle(Value(below))};
    for (const Value& r : results) {
        EXPECT_TRUE(std::isfinite(toDouble(r))) << numberText(r);
        EXPECT_TRUE(r.kind() == Kind::Single ? std::fabs(toDouble(r)) <= FLT_MAX : true) << numberText(r);
    }
    EXPECT_EQ(kindName(results[0].kind()), std::string("double"));
    EXPECT_EQ(kindName(results[2].kind()), std::string("single"));
    EXPECT_EQ(kindName(results[3].kind()), std::string("double"));
}

}  // namespace
}  // namespace aw
