#pragma once
// Steps shared by the commands that reduce an equation to the quadratic of the
// fields and work back from its roots.

#include <string>

#include "commands/quadratic/solver.h"
#include "core/number_text.h"

namespace aw {

// A root as the window shows roots: two decimals at most.
inline std::string rootText(const Value& root) { return formatNumber(root, Decimals::OneOrTwo); }

// ((a·t³ + b·t²) + c·t) + e. The cube is a power, so that a whole-number
// root of a whole-number cubic gives exactly 0.
inline Value cubicAt(const Value& a, const Value& b, const Value& c, const Value& e, const Value& t) {
    return ((a * power(t, 3) + b * (t * t)) + c * t) + e;
}

// Whether t is a root of a·t³ + b·t² + c·t + e: the value there may be 0.
inline bool cubicVanishesAt(const Value& a, const Value& b, const Value& c, const Value& e, const Value& t) {
    return cubicAt(a, b, c, e, t) == 0;
}

}  // namespace aw
