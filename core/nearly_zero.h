#pragma once
// The one rule by which commands decide on computed values: a difference that
// lies within the rounding its terms carry is 0.
//
// The bound. A double read from a decimal text is within 2^-53 of it, relative
// to its own size, and every operation adds at most another 2^-53 relative to
// its result; a single carries 2^-24; an integral cell is exact. So the
// computed difference of a few terms is within a few units of
//     scale = Σ unit(term) · |term|
// of the exact difference of the numbers typed, and the rule takes
//     |difference| ≤ 32 · scale
// as 0. The verdict formulas of the commands are a handful of operations deep
// (b·b − 4·a·c rounds its three inputs and three operations: at most 6 units),
// which leaves room for coefficients a command worked out before the test.
//
// Why it is safe. A nonzero exact difference of numbers with a few decimals is
// a multiple of their last decimal place, some 10^-4 of the scale for school
// numbers, eleven orders of magnitude above the bound. Integers give
// differences of at least 1, so as long as the terms stay below 2^48 (about
// 2.8e14) every integral case is decided exactly as an exact comparison would.

#include <initializer_list>

#include "core/value.h"

namespace aw {

// How many units of rounding a difference may be off and still count as 0.
inline constexpr double kRoundingUnits = 32;

// The rounding a computed term carries: 2^-53 of a double (or a text read as
// one), 2^-24 of a single, nothing for an integral cell.
double roundingOf(const Value& term);

// The sign of x − y, or 0 when the difference lies within the rounding of the
// terms that produced x and y. Overflowing differences have the sign of their
// infinity; nothing here fails.
int settledSign(const Value& x, const Value& y, std::initializer_list<Value> terms);
inline int settledSign(const Value& difference, std::initializer_list<Value> terms) {
    return settledSign(difference, Value(), terms);
}

// Whether a computed value is 0 within the rounding of its terms.
inline bool nearlyZero(const Value& difference, std::initializer_list<Value> terms) {
    return settledSign(difference, terms) == 0;
}

// A computed value as the commands keep it: the value itself, or 0 of its own
// kind when it is 0 within the rounding of its terms, so that what is decided
// 0 is also stored and shown as 0.
Value settled(const Value& difference, std::initializer_list<Value> terms);

}  // namespace aw
