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

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace aw {

enum class Kind { Empty, Integer, Long, Single, Double, Text, Boolean };

// "empty", "integer", "long", "single", "double", "text" or "boolean".
const char* kindName(Kind kind);

class Value {
public:
    Value() = default;
    Value(int v);  // integral: 16-bit when it fits, else 32-bit
    Value(float v);
    Value(double v);
    Value(bool v);
    Value(const char* s);
    Value(std::string s);

    static Value integer(std::int16_t v);
    static Value longInteger(std::int32_t v);

    Kind kind() const { return static_cast<Kind>(cell_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isText() const { return kind() == Kind::Text; }
    // Integral, single, double and truth values: everything but empty and text.
    bool isNumber() const;

    // The text of a text cell (precondition: isText()).
    const std::string& text() const { return std::get<std::string>(cell_); }
    // The number a numeric cell holds: truth values as -1 and 0, empty as 0.
    // A text is not converted here; see toDouble.
    double numeric() const;

private:
    std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string, bool> cell_;
};

// --- conversions -----------------------------------------------------------

// A cell as a number: empty is 0, a truth value -1 or 0, a text is read by
// textToNumber (a failure when the whole text is not one number).
double toDouble(const Value& v);
// As toDouble, rounded to single precision; beyond that range is a failure.
float toSingle(const Value& v);
float toSingle(double v);
// Below this magnitude a double rounds to a finite single.
inline constexpr double kSingleLimit = 0x1.ffffffp+127;
// Whether toSingle(v) succeeds.
inline bool fitsSingle(double v) { return std::fabs(v) < kSingleLimit; }
// A result computed in doubles as a cell; beyond the double range (or not a
// number at all) it is a failure, as every arithmetic result is.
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
Value absolute(const Value& v);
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
