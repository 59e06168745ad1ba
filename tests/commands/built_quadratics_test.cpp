// Quadratics that the systems build from differences of typed decimals (the
// two parabolas of rt, the parabola and line of sd) and the frames' unit from
// their roots, against exact arithmetic on the decimal texts, worked out here
// in whole hundredths.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands/plotting/frames.h"
#include "commands/quadratic/quadratic_roots.h"
#include "commands/systems/quadratic_linear.h"
#include "core/number_text.h"
#include "replay/replay.h"

namespace aw {
namespace {

// A whole number of hundredths as the pupil types it: one or two decimals,
// none for a whole number.
std::string typedText(long long hundredths) {
    const long long a = std::llabs(hundredths);
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(a / 100);
    if (a % 100 == 0) return text;
    text += "." + std::to_string(a / 10 % 10);
    if (a % 10 != 0) text += std::to_string(a % 10);
    return text;
}

// p / q, q > 0, as "#0.0#" shows it: two decimals, halves away from 0.
std::string oneOrTwo(long long p, long long q) {
    const long long hundredths = (2 * std::llabs(p) * 100 + q) / (2 * q);
    std::string text = (p < 0 && hundredths != 0 ? "-" : "") + std::to_string(hundredths / 100) + "." +
                       std::to_string(hundredths / 10 % 10);
    if (hundredths % 10 != 0) text += std::to_string(hundredths % 10);
    return text;
}

// The message a system gives for its count of solutions.
std::string countMessage(const std::string& transcript) {
    for (const char* m : {"message \"no solution\"", "message \"1 solution\"", "message \"2 solutions\""})
        if (transcript.find(m) != std::string::npos) return m;
    return "none";
}

const char* expectedMessage(long long d) {
    return d < 0 ? "message \"no solution\"" : d == 0 ? "message \"1 solution\"" : "message \"2 solutions\"";
}

// The difference of the two equations: k·(x − r)·(x − s), in hundredths, from
// a leading coefficient k in hundredths and roots r, s in tenths, with the
// free term shifted by `shift` hundredths; none when a coefficient would need
// more than two decimals.
struct Difference {
    long long a, b, c;
};
std::optional<Difference> difference(long long k, long long r, long long s, long long shift) {
    if ((k * (r + s)) % 10 != 0 || (k * r * s) % 100 != 0) return std::nullopt;
    return Difference{k, -k * (r + s) / 10, k * r * s / 100 + shift};
}

struct Draw {
    std::mt19937 random{20261225};
    long long between(long long low, long long high) {
        return std::uniform_int_distribution<long long>(low, high)(random);
    }
    // A typed coefficient up to 100: whole, one decimal or two.
    long long coefficient() {
        const long long v = between(-10000, 10000);
        switch (between(0, 2)) {
            case 0: return v / 100 * 100;
            case 1: return v / 10 * 10;
            default: return v;
        }
    }
    // A leading coefficient of the difference, not 0.
    long long leading() {
        static const long long choices[] = {100, 200, 300, 500, -100, -200, 25,
                                            50,  150, 250, 10,  20,   -50,  75};
        return choices[between(0, sizeof choices / sizeof *choices - 1)];
    }
    // The i-th difference of a table of verdicts, by i mod 4: a tangent
    // k·(x − r)², a hundredth above or below one, or two roots r and s; r is
    // given back.
    std::optional<Difference> nearTangent(int i, long long& r) {
        r = between(-99, 99);
        const long long s = i % 4 == 3 ? between(-99, 99) : r;
        const long long shift = i % 4 == 1 ? 1 : i % 4 == 2 ? -1 : 0;
        return difference(leading(), r, s, shift);
    }
};

// Runs a system with the typed answers and checks its count of solutions
// against the exact sign of the difference's discriminant, and for a tangent
// (whose double root r is in tenths) the root it shows; whether it was one.
bool decidesAsExactArithmetic(void (*solve)(Form1&, UiPort&), const std::vector<std::string>& texts,
                              const Difference& diff, long long r, const std::string& what) {
    std::ostringstream out;
    ReplayPort port(out);
    for (const std::string& t : texts) port.queueAnswer(t);
    Form1 f;
    solve(f, port);
    const long long d = diff.b * diff.b - 4 * diff.a * diff.c;  // in ten-thousandths
    EXPECT_EQ(countMessage(out.str()), expectedMessage(d)) << what;
    if (d != 0) return false;
    EXPECT_EQ(formatNumber(f.x, Decimals::OneOrTwo), oneOrTwo(r, 10)) << what;
    return true;
}

// rt: the second parabola is the first less a tangent k·(x − r)², or a
// hundredth off one, or two roots; the verdict is the exact sign of d.
TEST(BuiltQuadratics, TwoParabolasAsExactArithmeticDecides) {
    Draw draw;
    int tangents = 0;
    for (int i = 0; i < 1200; ++i) {
        long long r = 0;
        const auto diff = draw.nearTangent(i, r);
        if (!diff) continue;
        const long long a1 = draw.coefficient(), b1 = draw.coefficient(), c1 = draw.coefficient();
        const long long a2 = a1 - diff->a, b2 = b1 - diff->b, c2 = c1 - diff->c;
        const std::vector<std::string> texts = {typedText(a1), typedText(b1), typedText(c1),
                                                typedText(a2), typedText(b2), typedText(c2)};
        const std::string what =
            texts[0] + " " + texts[1] + " " + texts[2] + " and " + texts[3] + " " + texts[4] + " " + texts[5];
        tangents += decidesAsExactArithmetic(solveTwoQuadraticsSystem, texts, *diff, r, what);
    }
    EXPECT_GT(tangents, 150);
}

// sd: the line k·x + u touches the parabola where a·x² + (b − k)·x + (c − u)
// is a·(x − r)², or misses it by a hundredth in u.
TEST(BuiltQuadratics, ParabolaAndLineAsExactArithmeticDecides) {
    Draw draw;
    int tangents = 0;
    for (int i = 0; i < 1200; ++i) {
        long long r = 0;
        const auto diff = draw.nearTangent(i, r);
        if (!diff) continue;
        const long long b = draw.coefficient(), c = draw.coefficient();
        const long long k = b - diff->b, u = c - diff->c;
        const std::vector<std::string> texts = {typedText(diff->a), typedText(b), typedText(c), typedText(k),
                                                typedText(u)};
        const std::string what =
            texts[0] + " " + texts[1] + " " + texts[2] + ", k = " + texts[3] + ", u = " + texts[4];
        tangents += decidesAsExactArithmetic(solveQuadraticLinearSystem, texts, *diff, r, what);
    }
    EXPECT_GT(tangents, 150);
}

// The frames' unit: |x1 − x2|, and a fifth of it when that is more than 1,
// for roots exactly 1 apart and a tenth nearer or further, with coefficients
// typed or built as the difference of two typed trinomials.
TEST(BuiltQuadratics, UnitFromRootsOneApart) {
    Draw draw;
    int ones = 0;
    for (int i = 0; i < 1500; ++i) {
        const long long r = draw.between(-99, 99), apart = 10 + (i % 3 == 0 ? 0 : i % 3 == 1 ? 1 : -1);
        const auto diff = difference(draw.leading(), r, r + apart, 0);
        if (!diff) continue;
        // The second trinomial is 0 for typed coefficients, else random.
        const bool built = i % 2 == 1;
        const long long a2 = built ? draw.coefficient() : 0, b2 = built ? draw.coefficient() : 0,
                        c2 = built ? draw.coefficient() : 0;
        const auto coefficient = [&](long long v, long long second) {
            const Value typed = readNumber(typedText(v + second));
            return built ? typed - readNumber(typedText(second)) : typed;
        };
        const Value a = coefficient(diff->a, a2), b = coefficient(diff->b, b2), c = coefficient(diff->c, c2);
        const QuadraticSolution s = solveQuadraticCoefficients(a, b, c);
        const std::string what =
            typedText(diff->a + a2) + " " + typedText(diff->b + b2) + " " + typedText(diff->c + c2) +
            (built ? " less " + typedText(a2) + " " + typedText(b2) + " " + typedText(c2) : "");
        ASSERT_EQ(s.kind, QuadraticSolution::Kind::TwoRoots) << what;
        Form1 f;
        f.x1 = s.x1;
        f.x2 = s.x2;
        // The distance in tenths; a fifth of it is in fiftieths.
        const std::string expected = apart > 10 ? oneOrTwo(apart, 50) : oneOrTwo(apart, 10);
        EXPECT_EQ(formatNumber(unitFromRoots(f), Decimals::OneOrTwo), expected) << what;
        if (apart == 10) ++ones;
    }
    EXPECT_GT(ones, 150);
}

}  // namespace
}  // namespace aw
