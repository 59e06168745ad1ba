#pragma once
// The value cell in which every command computes, and the operators on it.
//
// A cell is empty, an integral number (16-bit, widened to 32-bit when a result
// needs it), a single- or double-precision number, a text or a truth value.
// A cell compared with a number written in a command is read as a number
// first (a text that is no number is a failure); compared with a text written
// in a command, it is compared as numberText writes it. Two cells compare as
// numbers when neither is a text; texts compare by code point, and
// every number is less than every text (an empty cell is 0 beside a number and
// the empty text beside a text).
//
// The bound. A single or double cell carries a bound on its distance from the
// number that exact arithmetic on the typed decimal texts would give through
// the same steps: a number read from a text, its conversion error (0 when the
// decimal is exact in binary); every operation, its operands' bounds carried
// through and its own rounding, measured exactly where that is cheap, so that
// exact operations (integer arithmetic within 2^53, 0.5 + 0.25) add nothing.
// Integral cells and truth values are exact. A number a command writes in its
// formulas, or builds with the constructors below, is taken as exact.
//
// What the bound decides:
// - comparisons between numbers: where the difference lies within the sum of
//   the bounds, the exact numbers may be equal, and they compare equal;
//   otherwise the sign of the computed difference is the exact sign;
// - results: a computed result whose bound covers 0 is 0 of its kind, so that
//   what is decided 0 is also kept and shown as 0 (the counted loop's counter
//   alone advances without it, see advance).
// Loops and plotting runs that must keep their exact doubles compare
// toDouble of their cells.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace aw {

enum class Kind { Empty, Integer, Long, Single, Double, Text, Boolean };

// "empty", "integer", "long", "single", "double", "text" or "boolean".
const char* kindName(Kind kind);

class Value {
public:
    Value() = default;
    Value(int v);     // integral: 16-bit when it fits, else 32-bit
    Value(float v);   // taken as exact
    Value(double v);  // taken as exact
    Value(bool v);
    Value(const char* s);
    Value(std::string s);

    static Value integer(std::int16_t v);
    static Value longInteger(std::int32_t v);
    // A double or single known to lie within `bound` of the exact number.
    static Value within(double v, double bound) { return Value(Rounded<double>{v, bound}); }
    static Value within(float v, double bound) { return Value(Rounded<float>{v, bound}); }

    Kind kind() const { return static_cast<Kind>(cell_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isText() const { return kind() == Kind::Text; }
    // Integral, single, double and truth values: everything but empty and text.
    bool isNumber() const;

    // The text of a text cell (precondition: isText()).
    const std::string& text() const { return std::get<std::string>(cell_); }
    // The number a numeric cell holds: truth values as -1 and 0, empty as 0.
    // A text is not converted here; see toDouble.
    double numeric() const {
        switch (kind()) {
            case Kind::Integer: return *std::get_if<std::int16_t>(&cell_);
            case Kind::Long: return *std::get_if<std::int32_t>(&cell_);
            case Kind::Single: return std::get_if<Rounded<float>>(&cell_)->value;
            case Kind::Double: return std::get_if<Rounded<double>>(&cell_)->value;
            case Kind::Boolean: return *std::get_if<bool>(&cell_) ? -1 : 0;
            case Kind::Empty:
            case Kind::Text: return 0;
        }
        return 0;
    }
    // How far the number may be from the exact one: 0 for every cell but a
    // single or double that carries some rounding.
    double bound() const {
        switch (kind()) {
            case Kind::Single: return std::get_if<Rounded<float>>(&cell_)->bound;
            case Kind::Double: return std::get_if<Rounded<double>>(&cell_)->bound;
            default: return 0;
        }
    }

private:
    template <class T>
    struct Rounded {
        T value;
        double bound;
    };
    using Cell = std::variant<std::monostate, std::int16_t, std::int32_t, Rounded<float>, Rounded<double>,
                              std::string, bool>;
    template <class T>
    explicit Value(Rounded<T> v) : cell_(v) {}
    explicit Value(Cell cell) : cell_(std::move(cell)) {}

    Cell cell_;
};

// --- conversions -----------------------------------------------------------

namespace detail {
double textAsDouble(const Value& text);
}  // namespace detail

// A cell as a number: empty is 0, a truth value -1 or 0, a text is read by
// textToNumber (a failure when the whole text is not one number).
inline double toDouble(const Value& v) { return v.isText() ? detail::textAsDouble(v) : v.numeric(); }
// As toDouble, rounded to single precision; beyond that range is a failure.
float toSingle(const Value& v);
float toSingle(double v);
// A number rounded to single precision as a single cell, its rounding added
// to its bound; beyond the single range a failure.
Value asSingle(const Value& v);
// Below this magnitude a double rounds to a finite single.
inline constexpr double kSingleLimit = 0x1.ffffffp+127;
// Whether toSingle(v) succeeds.
inline bool fitsSingle(double v) { return std::fabs(v) < kSingleLimit; }
// A double worked out outside the cells' arithmetic (the window's edges), as
// a cell taken as exact; beyond the double range (or not a number at all) it
// is a failure, as every arithmetic result is.
Value finiteDouble(double r);
// The integral form used by the logic operators (doubles rounded).
std::int64_t toIntegral(const Value& v);

// --- arithmetic --------------------------------------------------------------

Value operator+(const Value& a, const Value& b);
Value operator-(const Value& a, const Value& b);
Value operator*(const Value& a, const Value& b);
Value operator/(const Value& a, const Value& b);
Value operator-(const Value& a);
Value power(const Value& base, const Value& exponent);
Value squareRoot(const Value& v);
// The library's sine and cosine of radians, and the real cube root, as
// double cells.
Value sine(const Value& v);
Value cosine(const Value& v);
Value cubeRoot(const Value& v);
Value absolute(const Value& v);
// counter + step as the counted loop advances its counter: the sum as it
// rounds, with its bound, and never made 0, so that a loop's counter takes
// the values repeated addition gives.
Value advance(const Value& counter, const Value& step);
// The & operator: both sides written as texts and joined.
Value join(const Value& a, const Value& b);

// --- comparisons -------------------------------------------------------------

// Between two cells.
bool operator==(const Value& a, const Value& b);
bool operator!=(const Value& a, const Value& b);
bool operator<(const Value& a, const Value& b);
bool operator>(const Value& a, const Value& b);
bool operator<=(const Value& a, const Value& b);
bool operator>=(const Value& a, const Value& b);

// Against a numeric constant of a command: the cell is converted to a number.
bool operator==(const Value& a, double constant);
bool operator!=(const Value& a, double constant);
bool operator<(const Value& a, double constant);
bool operator>(const Value& a, double constant);
bool operator<=(const Value& a, double constant);
bool operator>=(const Value& a, double constant);
// A constant on the left would silently compare as a cell; write it on the right.
bool operator==(double, const Value&) = delete;
bool operator!=(double, const Value&) = delete;
bool operator<(double, const Value&) = delete;
bool operator>(double, const Value&) = delete;
bool operator<=(double, const Value&) = delete;
bool operator>=(double, const Value&) = delete;

// Against a text constant such as ">" or "<": the cell is compared as text.
bool equalsText(const Value& a, std::string_view constant);
template <std::size_t N>
bool operator==(const Value& a, const char (&constant)[N]) {
    return equalsText(a, std::string_view(constant, N - 1));
}
template <std::size_t N>
bool operator!=(const Value& a, const char (&constant)[N]) {
    return !(a == constant);
}

// --- logic -------------------------------------------------------------------

// Bit by bit on the integral forms; on two truth values the result is a truth value.
Value logicAnd(const Value& a, const Value& b);
Value logicOr(const Value& a, const Value& b);
Value logicXor(const Value& a, const Value& b);
Value logicEqv(const Value& a, const Value& b);
Value logicImp(const Value& a, const Value& b);
Value logicNot(const Value& a);
// Whether a condition holds: its value is not 0.
bool holds(const Value& v);

}  // namespace aw
