#pragma once
// The roots of a·x² + b·x + c = 0 worked out from three numbers, without the
// window: what sq shows and leaves in the fields.

#include <optional>

#include "core/arithmetic_failure.h"
#include "core/value.h"

namespace aw {

struct QuadraticSolution {
    enum class Kind { NotQuadratic, NoRealRoots, DoubleRoot, TwoRoots };
    Kind kind = Kind::NotQuadratic;  // NotQuadratic: a = 0, nothing else is set
    // b·b − 4·a·c (0 when its bound covers 0, as every computed value).
    Value d;
    Value x;       // DoubleRoot: −b / (2a)
    Value x1, x2;  // TwoRoots: (−b + √d) / (2a) and (−b − √d) / (2a), as shown
    // TwoRoots: the same roots for a check on them. The formula loses the
    // smaller root to cancellation when 4·a·c is small beside b·b; here that
    // root is c / (a · the other), as exact as the other one.
    Value checked1, checked2;
    // TwoRoots: a failure met while working out the roots, after d; the
    // command shows d and its message before it stops.
    std::optional<ArithmeticFailure> rootsFailure;
};

// b·b − 4·a·c; a failure (numbers out of range) is thrown.
Value discriminantOf(const Value& a, const Value& b, const Value& c);

// A failure in working out d (numbers out of range) is thrown.
QuadraticSolution solveQuadraticCoefficients(const Value& a, const Value& b, const Value& c);

}  // namespace aw
