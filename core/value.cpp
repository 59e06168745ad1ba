#include "core/value.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/arithmetic_failure.h"
#include "core/number_text.h"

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

Value::Value(int v) {
    if (v >= INT16_MIN && v <= INT16_MAX)
        cell_ = static_cast<std::int16_t>(v);
    else
        cell_ = static_cast<std::int32_t>(v);
}
Value::Value(float v) : cell_(v) {}
Value::Value(double v) : cell_(v) {}
Value::Value(bool v) : cell_(v) {}
Value::Value(const char* s) : cell_(std::string(s)) {}
Value::Value(std::string s) : cell_(std::move(s)) {}

Value Value::integer(std::int16_t v) {
    Value r;
    r.cell_ = v;
    return r;
}
Value Value::longInteger(std::int32_t v) {
    Value r;
    r.cell_ = v;
    return r;
}

bool Value::isNumber() const { return !isEmpty() && !isText(); }

double Value::numeric() const {
    switch (kind()) {
        case Kind::Integer: return std::get<std::int16_t>(cell_);
        case Kind::Long: return std::get<std::int32_t>(cell_);
        case Kind::Single: return std::get<float>(cell_);
        case Kind::Double: return std::get<double>(cell_);
        case Kind::Boolean: return std::get<bool>(cell_) ? -1 : 0;
        case Kind::Empty:
        case Kind::Text: return 0;
    }
    return 0;
}

// --- conversions -------------------------------------------------------------

double toDouble(const Value& v) {
    if (!v.isText()) return v.numeric();
    if (auto n = textToNumber(v.text())) return *n;
    throw ArithmeticFailure(reason::kNotANumber);
}

float toSingle(double v) {
    if (!fitsSingle(v)) throw ArithmeticFailure(reason::kSingleRange);
    return static_cast<float>(v);
}

float toSingle(const Value& v) { return toSingle(toDouble(v)); }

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

namespace {

// The numeric kinds in widening order.
enum class Rank { Integer, Long, Single, Double };

struct Operand {
    Rank rank;
    double value;
};

// An operand as arithmetic sees it: empty and truth values are 16-bit
// integers, a text is converted to a double.
Operand operand(const Value& v) {
    switch (v.kind()) {
        case Kind::Empty:
        case Kind::Integer:
        case Kind::Boolean: return {Rank::Integer, v.numeric()};
        case Kind::Long: return {Rank::Long, v.numeric()};
        case Kind::Single: return {Rank::Single, v.numeric()};
        case Kind::Double: return {Rank::Double, v.numeric()};
        case Kind::Text: return {Rank::Double, toDouble(v)};
    }
    return {Rank::Integer, 0};
}

// A result of the given kind, widened when it leaves that kind's range.
Value ofRank(Rank rank, double r) {
    switch (rank) {
        case Rank::Integer:
            if (r >= INT16_MIN && r <= INT16_MAX) return Value::integer(static_cast<std::int16_t>(r));
            [[fallthrough]];
        case Rank::Long:
            if (r >= INT32_MIN && r <= INT32_MAX) return Value::longInteger(static_cast<std::int32_t>(r));
            return finiteDouble(r);
        case Rank::Single: {
            const float f = static_cast<float>(r);
            if (std::isfinite(f) && (f != 0 || r == 0)) return Value(f);
            return finiteDouble(r);  // beyond the single range, above or below
        }
        case Rank::Double: return finiteDouble(r);
    }
    return finiteDouble(r);
}

Rank wider(Rank a, Rank b) { return a > b ? a : b; }

// Integral operands are at most 32-bit, so their sums, differences and
// products are exact in a double; single operands are exact too, and a double
// result rounded to float equals the float operation.
template <class Op>
Value arithmetic(const Value& a, const Value& b, Op op) {
    const Operand x = operand(a), y = operand(b);
    return ofRank(wider(x.rank, y.rank), op(x.value, y.value));
}

}  // namespace

Value operator+(const Value& a, const Value& b) {
    if (a.isText() && b.isText()) return Value(a.text() + b.text());
    if (a.isText() && b.isEmpty()) return a;
    if (a.isEmpty() && b.isText()) return b;
    return arithmetic(a, b, [](double x, double y) { return x + y; });
}

Value operator-(const Value& a, const Value& b) {
    return arithmetic(a, b, [](double x, double y) { return x - y; });
}

namespace {

// A product or quotient of nonzero numbers that comes out as 0 has left the
// range below, as one that comes out infinite has left it above.
double checkedUnderflow(double x, double y, double r) {
    if (r == 0 && x != 0 && y != 0) throw ArithmeticFailure(reason::kOutOfRange);
    return r;
}

}  // namespace

Value operator*(const Value& a, const Value& b) {
    return arithmetic(a, b, [](double x, double y) { return checkedUnderflow(x, y, x * y); });
}

Value operator/(const Value& a, const Value& b) {
    const Operand x = operand(a), y = operand(b);
    if (y.value == 0) throw ArithmeticFailure(reason::kDivisionByZero);
    const bool narrow = (x.rank == Rank::Integer || x.rank == Rank::Single) &&
                        (y.rank == Rank::Integer || y.rank == Rank::Single);
    return ofRank(narrow ? Rank::Single : Rank::Double,
                  checkedUnderflow(x.value, y.value, x.value / y.value));
}

Value operator-(const Value& a) {
    const Operand x = operand(a);
    return ofRank(x.rank, -x.value);
}

Value absolute(const Value& a) {
    const Operand x = operand(a);
    return ofRank(x.rank, std::fabs(x.value));
}

Value power(const Value& base, const Value& exponent) {
    const double x = operand(base).value, y = operand(exponent).value;
    if (x < 0 && y != std::floor(y)) throw ArithmeticFailure(reason::kNegativePower);
    if (x == 0 && y < 0) throw ArithmeticFailure(reason::kDivisionByZero);
    const double r = std::pow(x, y);
    if (r == 0 && x != 0) throw ArithmeticFailure(reason::kOutOfRange);  // below the range
    return finiteDouble(r);
}

Value squareRoot(const Value& v) {
    const double x = operand(v).value;
    if (x < 0) throw ArithmeticFailure(reason::kNegativeRoot);
    return Value(std::sqrt(x));
}

Value join(const Value& a, const Value& b) { return Value(numberText(a) + numberText(b)); }

// --- comparisons ---------------------------------------------------------------

namespace {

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
    const double x = a.numeric(), y = b.numeric();
    return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

bool operator==(const Value& a, const Value& b) { return compareCells(a, b) == 0; }
bool operator!=(const Value& a, const Value& b) { return compareCells(a, b) != 0; }
bool operator<(const Value& a, const Value& b) { return compareCells(a, b) < 0; }
bool operator>(const Value& a, const Value& b) { return compareCells(a, b) > 0; }
bool operator<=(const Value& a, const Value& b) { return compareCells(a, b) <= 0; }
bool operator>=(const Value& a, const Value& b) { return compareCells(a, b) >= 0; }

bool operator==(const Value& a, double constant) { return toDouble(a) == constant; }
bool operator!=(const Value& a, double constant) { return toDouble(a) != constant; }
bool operator<(const Value& a, double constant) { return toDouble(a) < constant; }
bool operator>(const Value& a, double constant) { return toDouble(a) > constant; }
bool operator<=(const Value& a, double constant) { return toDouble(a) <= constant; }
bool operator>=(const Value& a, double constant) { return toDouble(a) >= constant; }

bool equalsText(const Value& a, std::string_view constant) { return numberText(a) == constant; }

// --- logic -------------------------------------------------------------------

namespace {

// 16-bit operands give a 16-bit result, anything wider a 32-bit one.
Rank logicRank(const Value& v) { return operand(v).rank == Rank::Integer ? Rank::Integer : Rank::Long; }

template <class Op>
Value logic(const Value& a, const Value& b, Op op) {
    const std::int64_t r = op(toIntegral(a), toIntegral(b));
    if (a.kind() == Kind::Boolean && b.kind() == Kind::Boolean) return Value(r != 0);
    return ofRank(wider(logicRank(a), logicRank(b)), static_cast<double>(r));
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
    return ofRank(logicRank(a), static_cast<double>(r));
}

bool holds(const Value& v) { return toDouble(v) != 0; }

}  // namespace aw
