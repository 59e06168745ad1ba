#include "commands/quadratic/quadratic_roots.h"

namespace aw {

namespace {

// 2c / (−b ∓ √d), the root with no cancellation in its quotient; the formula's
// root where this cannot be worked out in range.
Value rootByProduct(const Value& c, const Value& root, const Value& denominator) {
    try {
        return (2 * c) / denominator;
    } catch (const ArithmeticFailure&) {
        return root;
    }
}

}  // namespace

Value discriminantOf(const Value& a, const Value& b, const Value& c) { return (b * b) - ((4 * a) * c); }

QuadraticSolution solveQuadraticCoefficients(const Value& a, const Value& b, const Value& c) {
    QuadraticSolution s;
    if (a == 0) return s;  // compared with the constant 0: an empty a counts as 0
    s.d = discriminantOf(a, b, c);
    if (s.d < 0) {
        s.kind = QuadraticSolution::Kind::NoRealRoots;
        return s;
    }
    if (s.d == 0) {
        s.kind = QuadraticSolution::Kind::DoubleRoot;
        s.x = -b / (2 * a);
        return s;
    }
    s.kind = QuadraticSolution::Kind::TwoRoots;
    try {
        const Value t = 2 * a;
        const Value root = squareRoot(s.d);
        const Value plus = -b + root, minus = -b - root;
        s.x1 = plus / t;
        s.x2 = minus / t;
        // −b ± √d cancels where its two terms have opposite signs.
        s.checked1 = b > 0 ? rootByProduct(c, s.x1, minus) : s.x1;
        s.checked2 = b < 0 ? rootByProduct(c, s.x2, plus) : s.x2;
    } catch (const ArithmeticFailure& failure) {
        s.rootsFailure = failure;
    }
    return s;
}

}  // namespace aw
