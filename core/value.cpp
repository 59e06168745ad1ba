#include "core/value.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "core/arithmetic_failure.h"
#include "core/number_text.h"
#include "core/rounding.h"

namespace aw {

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Empty: return "empty";
        case Kind::Integer: return "integer";
        case Kind::Long: return "long";
        case Kind::Single: return "single";
        case Kind::Double: return "double";
        case Kind::Text: return "text";
        case Kind::Boolean: return "boolean";
    }
    return "empty";
}

Value::Value(int v)
    : cell_(v >= INT16_MIN && v <= INT16_MAX ? Cell(std::in_place_index<1>, static_cast<std::int16_t>(v))
                                             : Cell(std::in_place_index<2>, static_cast<std::int32_t>(v))) {}
Value::Value(float v) : cell_(Rounded<float>{v, 0}) {}
Value::Value(double v) : cell_(Rounded<double>{v, 0}) {}
Value::Value(bool v) : cell_(v) {}
Value::Value(const char* s) : cell_(std::string(s)) {}
Value::Value(std::string s) : cell_(std::move(s)) {}

Value Value::integer(std::int16_t v) { return Value(Cell(std::in_place_index<1>, v)); }
Value Value::longInteger(std::int32_t v) { return Value(Cell(std::in_place_index<2>, v)); }
bool Value::isNumber() const { return !isEmpty() && !isText(); }

// --- conversions -------------------------------------------------------------

namespace {

// A cell as a number with its bound: a text is read by textToNumber.
struct Number {
    double value, bound;
};

Number numberOf(const Value& v) {
    if (!v.isText()) return {v.numeric(), v.bound()};
    if (auto n = textToNumber(v.text())) return {n->numeric(), n->bound()};
    throw ArithmeticFailure(reason::kNotANumber);
}

}  // namespace

double detail::textAsDouble(const Value& text) { return numberOf(text).value; }

float toSingle(double v) {
    if (!fitsSingle(v)) throw ArithmeticFailure(reason::kSingleRange);
    return static_cast<float>(v);
}

float toSingle(const Value& v) { return toSingle(toDouble(v)); }

Value asSingle(const Value& v) {
    const Number n = numberOf(v);
    const float f = toSingle(n.value);
    // The rounding to single precision is n.value − f, exact in a double.
    return Value::within(f, rounding::up(n.bound + std::fabs(n.value - f)));
}

std::int64_t toIntegral(const Value& v) {
    const double n = std::nearbyint(toDouble(v));  // rounds halves to even
    if (!(std::fabs(n) < 9.2e18)) throw ArithmeticFailure(reason::kOutOfRange);
    return static_cast<std::int64_t>(n);
}

Value finiteDouble(double r) {
    if (!std::isfinite(r)) throw ArithmeticFailure(reason::kOutOfRange);
    return Value(r);
}

// --- arithmetic --------------------------------------------------------------
//
// Each operation works out its result r in doubles, with the bound of r: the
// operands' bounds carried through, and the rounding of r itself, found
// exactly by an error-free transformation where one exists (sums, products,
// quotients, square roots) and otherwise taken from the library's documented
// error. Then r is given the kind of the result; a single adds the rounding
// to single precision, which is exact in a double. Every step of the bound's
// own arithmetic is rounded upward (rounding::up).

namespace {

using rounding::down;
using rounding::up;

// The numeric kinds in widening order.
enum class Rank { Integer, Long, Single, Double };

struct Operand {
    Rank rank;
    double value;
    double bound;
};

// An operand as arithmetic sees it: empty and truth values are 16-bit
// integers, a text is converted to a double.
Operand operand(const Value& v) {
    switch (v.kind()) {
        case Kind::Empty:
        case Kind::Integer:
        case Kind::Boolean: return {Rank::Integer, v.numeric(), 0};
        case Kind::Long: return {Rank::Long, v.numeric(), 0};
        case Kind::Single: return {Rank::Single, v.numeric(), v.bound()};
        case Kind::Double: return {Rank::Double, v.numeric(), v.bound()};
        case Kind::Text: {
            const Number n = numberOf(v);
            return {Rank::Double, n.value, n.bound};
        }
    }
    return {Rank::Integer, 0, 0};
}

// Whether a result within `bound` of r is kept as 0: the exact result may
// then be 0. A bound that is not finite says nothing, and is never taken as 0.
bool coversZero(double r, double bound) { return std::fabs(r) <= bound && r != 0 && std::isfinite(bound); }

// A double result that is not clear of 0 by more than its bound, or beyond
// the double range, or whose bound is not a number: see doubleResult.
Value doubleResultNearZero(double r, double bound, bool settle) {
    if (!std::isfinite(r)) throw ArithmeticFailure(reason::kOutOfRange);
    if (bound != bound) bound = HUGE_VAL;  // worked out from an infinite one: nothing is known
    // 0 is within |r| of the exact result as r is within bound of it.
    if (settle && coversZero(r, bound)) return Value::within(0.0, up(bound + std::fabs(r)));
    return Value::within(r, bound);
}

// A double result, 0 when its bound covers 0 (unless `settle` is false);
// beyond the double range a failure. One test tells the usual result, a
// finite r clear of 0 by more than its bound, from all the others.
inline Value doubleResult(double r, double bound, bool settle = true) {
    const double magnitude = std::fabs(r);
    if (!(magnitude > bound && magnitude <= DBL_MAX)) [[unlikely]]
        return doubleResultNearZero(r, bound, settle);
    return Value::within(r, bound);
}

// A result of the given kind, widened when it leaves that kind's range, and 0
// of its kind when its bound covers 0 (unless `settle` is false). Integral
// results come from integral operands only, whose sums, differences and
// products are whole numbers; those beyond 2^53 are rounded in the double,
// and that rounding is in `bound`.
Value ofRank(Rank rank, double r, double bound, bool settle = true) {
    switch (rank) {
        case Rank::Integer:
            if (r >= INT16_MIN && r <= INT16_MAX && bound == 0)
                return Value::integer(static_cast<std::int16_t>(r));
            [[fallthrough]];
        case Rank::Long:
            if (r >= INT32_MIN && r <= INT32_MAX && bound == 0)
                return Value::longInteger(static_cast<std::int32_t>(r));
            break;  // widened to double
        case Rank::Single: {
            const float f = static_cast<float>(r);
            if (std::isfinite(f) && (f != 0 || r == 0)) {
                double e = up(bound + std::fabs(r - f));
                if (e != e) [[unlikely]]
                    e = HUGE_VAL;  // worked out from an infinite bound: nothing is known
                if (settle && coversZero(f, e)) [[unlikely]]
                    return Value::within(0.0f, up(e + std::fabs(f)));
                return Value::within(f, e);
            }
            break;  // beyond the single range, above or below: widened to double
        }
        case Rank::Double: break;
    }
    return doubleResult(r, bound, settle);
}

Rank wider(Rank a, Rank b) { return a > b ? a : b; }

// x ± y (sign −1 for −): the operands' bounds add, and the two-sum gives the
// rounding of the sum exactly.
Value sum(const Operand& x, const Operand& y, double sign, bool settle = true) {
    const double b = sign * y.value;
    const double r = x.value + b;
    const Rank rank = wider(x.rank, y.rank);
    if (rank <= Rank::Long) return ofRank(rank, r, 0);  // whole numbers below 2^32: exact
    // (A sum beyond the range fails in doubleResult.)
    const double own = std::fabs(rounding::sumError(x.value, b, r));
    // In this order a bound that follows a loop's counter as the right
    // operand (1 + a) waits for one sum only.
    const double bound = up((x.bound + own) + y.bound);
    if (rank == Rank::Double) return doubleResult(r, bound, settle);
    return ofRank(rank, r, bound, settle);
}

// A product or quotient of nonzero numbers that comes out as 0 has left the
// range below, as one that comes out infinite has left it above.
double checkedUnderflow(double x, double y, double r) {
    if (r == 0 && x != 0 && y != 0) throw ArithmeticFailure(reason::kOutOfRange);
    return r;
}

// The rounding of a result found by an exact remainder, with the margin for
// remainders below the normal range.
double exactRounding(double remainder, double result) {
    return std::fabs(remainder) + (rounding::tinyResult(result) ? rounding::kTinyRemainder : 0);
}

}  // namespace

Value operator+(const Value& a, const Value& b) {
    if (a.isText() && b.isText()) return Value(a.text() + b.text());
    if (a.isText() && b.isEmpty()) return a;
    if (a.isEmpty() && b.isText()) return b;
    return sum(operand(a), operand(b), 1);
}

Value operator-(const Value& a, const Value& b) { return sum(operand(a), operand(b), -1); }

Value advance(const Value& counter, const Value& step) {
    if (counter.isText() || step.isText()) return counter + step;  // texts join as + joins them
    return sum(operand(counter), operand(step), 1, false);
}

// x·y against X·Y with |X − x| ≤ ex and |Y − y| ≤ ey:
//     |X·Y − x·y| ≤ |x|·ey + |y|·ex + ex·ey,
// and fma gives the rounding of x·y exactly.
Value operator*(const Value& a, const Value& b) {
    const Operand x = operand(a), y = operand(b);
    const double r = checkedUnderflow(x.value, y.value, x.value * y.value);
    if (!std::isfinite(r)) throw ArithmeticFailure(reason::kOutOfRange);
    const double own = exactRounding(rounding::productError(x.value, y.value, r), r);
    double bound = own;
    if (x.bound != 0 || y.bound != 0)
        bound = up(rounding::scaled(x.value, y.bound) + rounding::scaled(y.value, x.bound) +
                   rounding::scaled(x.bound, y.bound) + own) +
                rounding::kTinyRemainder;
    return ofRank(wider(x.rank, y.rank), r, bound);
}

// q = x/y against X/Y: fma gives the remainder x − q·y exactly, so the
// rounding of q is |x − q·y| / |y|. Carried through, while the divisor is
// certainly not 0 (|y| > ey):
//     |X/Y − x/y| = |(X − x)·y − x·(Y − y)| / |Y·y| ≤ (ex + |x/y|·ey) / (|y| − ey),
// with |x/y| ≤ |q| + its rounding. A divisor whose bound covers 0 may be 0,
// and a quotient by it may be anything: its bound is infinite, so that every
// verdict on it is a tie.
Value operator/(const Value& a, const Value& b) {
    const Operand x = operand(a), y = operand(b);
    if (y.value == 0) throw ArithmeticFailure(reason::kDivisionByZero);
    const bool narrow = (x.rank == Rank::Integer || x.rank == Rank::Single) &&
                        (y.rank == Rank::Integer || y.rank == Rank::Single);
    const double q = checkedUnderflow(x.value, y.value, x.value / y.value);
    if (!std::isfinite(q)) throw ArithmeticFailure(reason::kOutOfRange);
    const double remainder = std::fma(-q, y.value, x.value);
    const double divisor = std::fabs(y.value);
    const double rest = exactRounding(remainder, x.value);  // the remainder is of the dividend's size
    const double own = rest == 0 ? 0 : up(rest / divisor) + rounding::kTinyRemainder;
    double bound = own;
    if (y.bound != 0) {
        const double margin = down(divisor - y.bound);
        bound = margin > 0 ? up((x.bound + rounding::scaled(std::fabs(q) + own, y.bound)) / margin + own) +
                                 rounding::kTinyRemainder
                           : HUGE_VAL;
    } else if (x.bound != 0) {
        bound = up(x.bound / divisor + own) + rounding::kTinyRemainder;
    }
    return ofRank(narrow ? Rank::Single : Rank::Double, q, bound);
}

Value operator-(const Value& a) {
    const Operand x = operand(a);
    return ofRank(x.rank, -x.value, x.bound, false);
}

Value absolute(const Value& a) {
    const Operand x = operand(a);
    return ofRank(x.rank, std::fabs(x.value), x.bound, false);
}

namespace {

// Whether x^n, n a whole number from 0 to 64, is exactly z: each partial
// product exact and the last one z.
bool exactPower(double x, double n, double z) {
    if (!(n >= 0 && n <= 64 && n == std::floor(n))) return false;
    double p = 1;
    for (int i = 0; i < static_cast<int>(n); ++i) {
        const double next = p * x;
        if (!std::isfinite(next) || rounding::tinyResult(next) || rounding::productError(p, x, next) != 0)
            return false;
        p = next;
    }
    return p == z;
}

// The largest of ξ^η over the corners of [m, M] × [lo, hi], m > 0: the power
// is monotonic in each argument there, so its extremes are at the corners.
double largestAtCorners(double m, double M, double lo, double hi) {
    return std::max({std::pow(m, lo), std::pow(m, hi), std::pow(M, lo), std::pow(M, hi)});
}

// How far x^y may be from X^Y with |X − x| ≤ ex and |Y − y| ≤ ey, by the mean
// value theorem with the largest slopes over that box, from the library's
// pow and log (inexact: 2^-40 added):
// - a whole exponent n with no bound of its own: |d/dξ ξ^n| = |n|·|ξ|^(n−1),
//   largest at |x| + ex for n > 0 and at |x| − ex for n < 0;
// - otherwise, on a box of positive bases: the slopes |η|·ξ^(η−1) and
//   ξ^η·|ln ξ|, largest at the box's corners; where the box reaches 0 with a
//   positive exponent, X^Y lies between 0 and the largest corner.
// Where neither applies (a box reaching 0 with a negative exponent, a
// negative base with an inexact exponent) the bound is infinite.
double powerCarried(double x, double ex, double y, double ey, double z) {
    if (ex == 0 && ey == 0) return 0;
    constexpr double kInexact = 1 + 0x1p-40;
    if (ey == 0 && y == std::floor(y)) {
        if (y == 0) return 0;
        if (y > 0) return up(y * std::pow(up(std::fabs(x) + ex), y - 1) * kInexact * ex);
        const double m = down(std::fabs(x) - ex);
        return m > 0 ? up(-y * std::pow(m, y - 1) * kInexact * ex) : HUGE_VAL;
    }
    if (x < 0) return HUGE_VAL;
    const double m = down(x - ex), M = up(x + ex), lo = y - up(ey), hi = y + up(ey);
    if (!(m > 0))
        return lo > 0 ? up(std::max(std::fabs(z), largestAtCorners(M, M, lo, hi)) * kInexact) : HUGE_VAL;
    const double slopeX = std::max(std::fabs(lo), std::fabs(hi)) * largestAtCorners(m, M, lo - 1, hi - 1);
    const double slopeY =
        largestAtCorners(m, M, lo, hi) * std::max(std::fabs(std::log(m)), std::fabs(std::log(M)));
    return up((slopeX * ex + slopeY * ey) * kInexact);
}

}  // namespace

// pow is not correctly rounded: its own error is the library's, unless the
// result is checked to be exact (a whole power whose partial products are
// all exact, as integer powers within 2^53 are).
Value power(const Value& base, const Value& exponent) {
    const Operand bx = operand(base), by = operand(exponent);
    const double x = bx.value, y = by.value;
    if (x < 0 && y != std::floor(y)) throw ArithmeticFailure(reason::kNegativePower);
    if (x == 0 && y < 0) throw ArithmeticFailure(reason::kDivisionByZero);
    const double z = std::pow(x, y);
    if (z == 0 && x != 0) throw ArithmeticFailure(reason::kOutOfRange);  // below the range
    if (!std::isfinite(z)) throw ArithmeticFailure(reason::kOutOfRange);
    const double own = exactPower(x, y, z) ? 0 : rounding::libraryError(z);
    const double carried = powerCarried(x, bx.bound, y, by.bound, z);
    return ofRank(Rank::Double, z, up(carried + own));
}

// s = √x, correctly rounded, against √X. Carried through, while x > ex:
//     |√X − √x| = |X − x| / (√X + √x) ≤ ex / (√(x − ex) + √x),
// at most ex / √x, and at most ex / (1.866·√x) when x ≥ 4·ex. 1/√x is at most
// 1/s·(1 + 2^-53), and 1/s at most the power of two p read from the exponent
// of s (a division would lengthen the chain of operations through which a
// bound follows a loop's counter, as in the golden-section sequence), so the
// carried part is at most 0.5625·ex·p or ex·p. s itself is within half an
// ulp of √x, at most s·2^-53; s·2^-52 is taken, which also covers what ex·p
// may lose below the normal range. An exact radicand has an exact root when
// fma gives r = x − s² = 0; else √x − s = r / (√x + s), at most |r| / 2s. A
// radicand whose bound covers 0 may be exactly 0: it is decided 0, and the
// root is 0 within √(x + ex); only a radicand certainly below 0 fails.
Value squareRoot(const Value& v) {
    const Operand x = operand(v);
    if (x.value <= x.bound) [[unlikely]] {  // 0, below 0, or within its bound of 0
        if (x.value < -x.bound || (x.value < 0 && x.bound == 0))
            throw ArithmeticFailure(reason::kNegativeRoot);
        if (x.bound > 0) return Value::within(0.0, up(std::sqrt(up(x.value + x.bound))));
    }
    const double s = std::sqrt(x.value);
    if (x.bound == 0) {
        const double r = s == 0 ? 0 : exactRounding(std::fma(-s, s, x.value), s * s);
        return r == 0 ? Value(s) : doubleResult(s, up(r / (2 * s)));
    }
    const double p = rounding::reciprocalAbove(s);
    const double carried = x.value >= 4 * x.bound ? 0.5625 * (x.bound * p) : x.bound * p;
    return doubleResult(s, up(carried + s * 0x1p-52));
}

namespace {

// The sine or cosine of x: |sin X − sin x| ≤ |X − x| as the slope of both is
// at most 1 (and never more than 2), plus the library's error. At 0 both are
// exact.
template <double (*Wave)(double)>
Value wave(const Value& v) {
    const Operand x = operand(v);
    const double z = Wave(x.value);
    if (x.value == 0 && x.bound == 0) return Value(z);
    return ofRank(Rank::Double, z, up(std::min(x.bound, 2.0) + rounding::libraryError(z)));
}

double librarySin(double x) { return std::sin(x); }
double libraryCos(double x) { return std::cos(x); }

}  // namespace

Value sine(const Value& v) { return wave<librarySin>(v); }
Value cosine(const Value& v) { return wave<libraryCos>(v); }

// c = cbrt(x), exact when c·c·c is exactly x; otherwise within the library's
// error. The cube root is increasing, so over [x − ex, x + ex] it stays
// between its values at the ends, each also within the library's error.
Value cubeRoot(const Value& v) {
    const Operand x = operand(v);
    const double c = std::cbrt(x.value);
    const double own = exactPower(c, 3, x.value) ? 0 : rounding::libraryError(c);
    double carried = 0;
    if (x.bound > 0) {
        const double widen =
            up(x.bound) + std::fabs(x.value) * 0x1p-46;  // outward past the rounding of x ± ex
        const double high = std::cbrt(x.value + widen), low = std::cbrt(x.value - widen);
        carried = std::max(high - c, c - low) + rounding::libraryError(high) + rounding::libraryError(low);
    }
    return ofRank(Rank::Double, c, up(carried + own));
}

Value join(const Value& a, const Value& b) { return Value(numberText(a) + numberText(b)); }

// --- comparisons ---------------------------------------------------------------

namespace {

// The sign of x − y, or 0 where the difference lies within ex + ey: the exact
// numbers may then be equal. The two-sum gives x − y = s + err exactly, so
// |x − y| ≤ |s| + |err|; a difference that overflows has its infinity's sign,
// and an infinite bound decides nothing.
int compareNumbers(Number x, Number y) {
    if (x.bound == 0 && y.bound == 0) return x.value < y.value ? -1 : (x.value > y.value ? 1 : 0);
    const double s = x.value - y.value;
    if (std::isinf(s)) return s < 0 ? -1 : 1;
    const double err = std::fabs(rounding::sumError(x.value, -y.value, s));
    if (!(std::fabs(s) > up(x.bound + y.bound + err))) return 0;
    return s < 0 ? -1 : 1;
}

// Between two cells: -1, 0 or 1. A number is less than any text; an empty
// cell is 0 against a number and the empty text against a text.
int compareCells(const Value& a, const Value& b) {
    const bool at = a.isText(), bt = b.isText();
    if (at || bt) {
        if (at && bt) {
            const int c = a.text().compare(b.text());  // byte order is code point order in UTF-8
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        if (at && b.isEmpty()) return a.text().empty() ? 0 : 1;
        if (bt && a.isEmpty()) return b.text().empty() ? 0 : -1;
        return at ? 1 : -1;
    }
    return compareNumbers({a.numeric(), a.bound()}, {b.numeric(), b.bound()});
}

int compareWithConstant(const Value& a, double constant) {
    return compareNumbers(numberOf(a), {constant, 0});
}

}  // namespace

bool operator==(const Value& a, const Value& b) { return compareCells(a, b) == 0; }
bool operator!=(const Value& a, const Value& b) { return compareCells(a, b) != 0; }
bool operator<(const Value& a, const Value& b) { return compareCells(a, b) < 0; }
bool operator>(const Value& a, const Value& b) { return compareCells(a, b) > 0; }
bool operator<=(const Value& a, const Value& b) { return compareCells(a, b) <= 0; }
bool operator>=(const Value& a, const Value& b) { return compareCells(a, b) >= 0; }

bool operator==(const Value& a, double constant) { return compareWithConstant(a, constant) == 0; }
bool operator!=(const Value& a, double constant) { return compareWithConstant(a, constant) != 0; }
bool operator<(const Value& a, double constant) { return compareWithConstant(a, constant) < 0; }
bool operator>(const Value& a, double constant) { return compareWithConstant(a, constant) > 0; }
bool operator<=(const Value& a, double constant) { return compareWithConstant(a, constant) <= 0; }
bool operator>=(const Value& a, double constant) { return compareWithConstant(a, constant) >= 0; }

bool equalsText(const Value& a, std::string_view constant) { return numberText(a) == constant; }

// --- logic -------------------------------------------------------------------

namespace {

// 16-bit operands give a 16-bit result, anything wider a 32-bit one.
Rank logicRank(const Value& v) { return operand(v).rank == Rank::Integer ? Rank::Integer : Rank::Long; }

template <class Op>
Value logic(const Value& a, const Value& b, Op op) {
    const std::int64_t r = op(toIntegral(a), toIntegral(b));
    if (a.kind() == Kind::Boolean && b.kind() == Kind::Boolean) return Value(r != 0);
    return ofRank(wider(logicRank(a), logicRank(b)), static_cast<double>(r), 0);
}

}  // namespace

Value logicAnd(const Value& a, const Value& b) {
    return logic(a, b, [](std::int64_t x, std::int64_t y) { return x & y; });
}
Value logicOr(const Value& a, const Value& b) {
    return logic(a, b, [](std::int64_t x, std::int64_t y) { return x | y; });
}
Value logicXor(const Value& a, const Value& b) {
    return logic(a, b, [](std::int64_t x, std::int64_t y) { return x ^ y; });
}
Value logicEqv(const Value& a, const Value& b) {
    return logic(a, b, [](std::int64_t x, std::int64_t y) { return ~(x ^ y); });
}
Value logicImp(const Value& a, const Value& b) {
    return logic(a, b, [](std::int64_t x, std::int64_t y) { return ~x | y; });
}
Value logicNot(const Value& a) {
    const std::int64_t r = ~toIntegral(a);
    if (a.kind() == Kind::Boolean) return Value(r != 0);
    return ofRank(logicRank(a), static_cast<double>(r), 0);
}

bool holds(const Value& v) { return v != 0.0; }

}  // namespace aw
