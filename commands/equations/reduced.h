#pragma once
// Steps shared by the commands that reduce an equation to the quadratic of the
// fields and work back from its roots.

#include <string>

#include "commands/quadratic/solver.h"
#include "core/nearly_zero.h"
#include "core/number_text.h"

namespace aw {

// A root as the window shows roots: two decimals at most.
inline std::string rootText(const Value& root) { return formatNumber(root, Decimals::OneOrTwo); }

// The terms a·t³, b·t² and c·t of a cubic at t. The cube is a power, rounded
// once, so that a whole-number root of a whole-number cubic gives exactly 0.
struct CubicTerms {
    Value cube, square, linear;
    CubicTerms(const Value& a, const Value& b, const Value& c, const Value& t)
        : cube(a * power(t, 3)), square(b * (t * t)), linear(c * t) {}
    // ((a·t³ + b·t²) + c·t) + e.
    Value plus(const Value& e) const { return ((cube + square) + linear) + e; }
};

// ((a·t³ + b·t²) + c·t) + e.
inline Value cubicAt(const Value& a, const Value& b, const Value& c, const Value& e, const Value& t) {
    return CubicTerms(a, b, c, t).plus(e);
}

// Whether t is a root of a·t³ + b·t² + c·t + e: the value there is 0 within
// the rounding of its terms.
inline bool cubicVanishesAt(const Value& a, const Value& b, const Value& c, const Value& e, const Value& t) {
    const CubicTerms terms(a, b, c, t);
    return nearlyZero(terms.plus(e), {terms.cube, terms.square, terms.linear, e});
}

}  // namespace aw
