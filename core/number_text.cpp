#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "core/arithmetic_failure.h"
#include "core/rounding.h"
#include "core/value.h"

// Every conversion here goes through std::from_chars and std::to_chars, which
// never look at the C locale: the window's toolkit sets the user's locale at
// start, and with it strtod and printf would read and write a decimal comma.

namespace aw {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The significant digits a cell is written with: those its kind holds.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr double kPowersOfTen[kDoubleDigits + 1] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
int digitsOf(const Value& v) { return v.kind() == Kind::Single ? kSingleDigits : kDoubleDigits; }

// A decimal number at the start of s: [sign] digits with at most one point
// [E or D, sign, digits]; a comma between two digits is the point too. Gives how many characters it takes (0
// when no number starts there), the number, and how far that double may be from the decimal.
struct Decimal {
    std::size_t length = 0;
    double value = 0;
    double bound = 0;
};

// Whether the decimal digits × 10^exponent, the digits without leading or
// trailing zeros, is exactly a double. A whole number M·10^e is M·5^e·2^e,
// exact when the odd part of M·5^e has at most 53 bits; M / 10^k is
// (M / 5^k) / 2^k, exact when 5^k divides M and the odd part of the quotient
// has at most 53 bits. Digits beyond what 64 bits hold are taken as inexact,
// which only makes the bound larger than it need be.
bool exactInBinary(std::string_view digits, long long exponent) {
    if (digits.size() > 19) return false;
    unsigned long long m = 0;
    for (char c : digits) m = m * 10 + static_cast<unsigned>(c - '0');
    const auto oddPart = [](unsigned long long n) {
        while (n % 2 == 0) n /= 2;
        return n;
    };
    constexpr unsigned long long k53Bits = 1ull << 53;
    if (exponent >= 0) {
        unsigned long long n = oddPart(m);
        for (long long i = 0; i < exponent && n < k53Bits; ++i) n *= 5;  // n < 2^53 before: no overflow
        return n < k53Bits;
    }
    unsigned long long n = m;
    for (long long i = 0; i < -exponent; ++i) {
        if (n % 5 != 0) return false;
        n /= 5;
    }
    return oddPart(n) < k53Bits;
}

Decimal scanDecimal(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    std::string mantissa;          // digits and the point, as from_chars reads them
    std::string digits;            // the digits alone
    long long wholeDigits = 0;     // digits before the point
    long long firstWhole = -1;     // index among them of the first nonzero one
    long long firstFraction = -1;  // index after the point of the first nonzero one
    long long fractionDigits = 0;
    bool seenPoint = false, seenDigit = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            seenDigit = true;
            if (!seenPoint) {
                if (c != '0' && firstWhole < 0) firstWhole = wholeDigits;
                ++wholeDigits;
            } else {
                if (c != '0' && firstFraction < 0) firstFraction = fractionDigits;
                ++fractionDigits;
            }
            mantissa += c;
            digits += c;
        } else if (!seenPoint &&
                   (c == '.' || (c == ',' && seenDigit && i + 1 < s.size() && isDigit(s[i + 1])))) {
            seenPoint = true;
            mantissa += '.';
        } else {
            break;
        }
    }
    const bool seenSignificant = firstWhole >= 0 || firstFraction >= 0;
    // Decimal exponent of the first significant digit, before the E part.
    const long long magnitude = firstWhole >= 0 ? wholeDigits - firstWhole - 1 : -firstFraction - 1;
    if (!seenDigit) return {};

    long long exponent = 0;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < s.size() && isDigit(s[j])) {
            for (; j < s.size() && isDigit(s[j]); ++j)
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[j] - '0');
            if (expNegative) exponent = -exponent;
            end = j;
        }
    }

    Decimal result;
    result.length = end;
    if (!seenSignificant) return result;  // all zeros

    std::string text = mantissa + "e" + std::to_string(exponent);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (magnitude + exponent > 0) throw ArithmeticFailure(reason::kOutOfRange);
        value = 0;  // too small to tell from 0
    } else if (ec != std::errc() || !std::isfinite(value)) {
        throw ArithmeticFailure(reason::kOutOfRange);
    }
    result.value = negative ? -value : value;
    // from_chars rounds correctly: the double is within half its spacing of
    // the decimal, or of 0 for a decimal too small to tell from it.
    std::string_view significant(digits);
    significant.remove_prefix(std::min(significant.find_first_not_of('0'), significant.size()));
    const std::size_t last = significant.find_last_not_of('0');
    const long long trailingZeros = static_cast<long long>(significant.size() - last - 1);
    significant = significant.substr(0, last + 1);
    const bool exact = value != 0 && exactInBinary(significant, exponent - fractionDigits + trailingZeros);
    result.bound = exact ? 0 : rounding::halfUlp(value);
    return result;
}

int digitOf(char c, int base) {
    int d = -1;
    if (isDigit(c))
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d < base ? d : -1;
}

// The mantissa digits and decimal exponent of v to the given number of
// significant digits, trailing zeros dropped.
struct Significant {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Significant significant(double v, int count) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, count - 1);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    Significant out;
    std::size_t i = 0;
    if (s[i] == '-') {
        out.negative = true;
        ++i;
    }
    const std::size_t e = s.find('e');
    for (; i < e; ++i)
        if (s[i] != '.') out.digits += s[i];
    out.exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

std::string generalText(double v, int count) {
    if (v == 0) return "0";
    if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v < 0 ? "-Inf" : "Inf");  // never in a cell
    // A whole number of at most `count` digits is written as it is, as below;
    // counters print thousands of them.
    if (std::fabs(v) < kPowersOfTen[count] && v == std::trunc(v))
        return std::to_string(static_cast<long long>(v));
    const Significant s = significant(v, count);
    std::string out = s.negative ? "-" : "";
    const int e = s.exponent;
    if (e < -5 || e >= count) {
        out += s.digits[0];
        if (s.digits.size() > 1) out += "." + s.digits.substr(1);
        const int magnitude = std::abs(e);
        out += e < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        return out + std::to_string(magnitude);
    }
    if (e < 0) return out + "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + s.digits;
    std::string whole = s.digits.substr(0, std::min<std::size_t>(s.digits.size(), e + 1));
    whole.append(static_cast<std::size_t>(e + 1) - whole.size(), '0');
    out += whole;
    if (s.digits.size() > static_cast<std::size_t>(e + 1)) out += "." + s.digits.substr(e + 1);
    return out;
}

}  // namespace

Value readNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;

    if (s.size() >= 2 && s[0] == '&') {
        const char kind = s[1];
        const int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
        if (base != 0) {
            // value·base is exact (a power of two); adding the digit rounds
            // beyond 2^53, by the two-sum's error, and the errors before are
            // multiplied by the base.
            double value = 0, bound = 0;
            for (std::size_t i = 2; i < s.size(); ++i) {
                const int d = digitOf(s[i], base);
                if (d < 0) break;
                const double shifted = value * base, next = shifted + d;
                if (!std::isfinite(next)) throw ArithmeticFailure(reason::kOutOfRange);
                const double own = std::fabs(rounding::sumError(shifted, d, next));
                if (bound != 0 || own != 0) bound = rounding::up(bound * base + own);
                value = next;
            }
            return Value::within(value, bound);
        }
    }
    const Decimal d = scanDecimal(s);
    return Value::within(d.value, d.bound);
}

std::optional<Value> textToNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const Decimal d = scanDecimal(text);
    if (d.length == 0 || d.length != text.size()) return std::nullopt;
    return Value::within(d.value, d.bound);
}

std::string numberText(const Value& v) {
    switch (v.kind()) {
        case Kind::Empty: return "";
        case Kind::Text: return v.text();
        case Kind::Boolean: return v.numeric() != 0 ? "True" : "False";
        case Kind::Integer:
        case Kind::Long: return std::to_string(static_cast<std::int32_t>(v.numeric()));
        case Kind::Single:
        case Kind::Double: return generalText(v.numeric(), digitsOf(v));
    }
    return "";
}

std::string formatNumber(const Value& v, Decimals pattern) {
    const int decimals = pattern == Decimals::OneOrTwo ? 2 : 1;

    double n = 0;
    if (v.isText()) {
        const auto parsed = textToNumber(v.text());
        if (!parsed) return v.text();
        n = parsed->numeric();
    } else {
        n = v.numeric();
    }
    // The decimal rounded is the one numberText writes, so that 1.005 gives
    // 1.01 although the double below it is 1.00499999999999989...
    const int precision = digitsOf(v);

    if (std::fabs(n) >= 1e15) {  // no fraction left to round: the 15 digits, then zeros
        const Significant s = significant(n, kDoubleDigits);
        std::string whole = s.digits;
        whole.append(static_cast<std::size_t>(s.exponent + 1) - whole.size(), '0');
        return (s.negative ? "-" : "") + whole + (decimals == 2 ? ".0" : ".");
    }

    // units = |n| in steps of the last decimal kept, from the digits shown,
    // halves away from 0.
    std::int64_t units = 0;
    bool negative = false;
    if (n != 0) {
        const Significant s = significant(n, precision);
        negative = s.negative;
        const long long kept = static_cast<long long>(s.exponent) + decimals + 1;  // digits before the cut
        const long long count = static_cast<long long>(s.digits.size());
        for (long long i = 0; i < kept; ++i) units = units * 10 + (i < count ? s.digits[i] - '0' : 0);
        if (kept >= 0 && kept < count && s.digits[kept] >= '5') ++units;
    }
    const std::int64_t scale = decimals == 2 ? 100 : 10;
    const std::int64_t whole = units / scale, fraction = units % scale;
    std::string out = (negative && units != 0 ? "-" : "") + std::to_string(whole) + ".";
    if (decimals == 2) {
        out += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
    } else if (fraction != 0) {
        out += static_cast<char>('0' + fraction);
    }
    return out;
}

}  // namespace aw
