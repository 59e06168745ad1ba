/*
 * Decides whether a computed difference counts as zero by weighing it against the rounding its
 * terms carry. settledSign adds up roundingOf over the terms, and settled uses that verdict to
 * replace a negligible difference by zero.
 */
#include "core/nearly_zero.h"

#include <cmath>

namespace aw {

double roundingOf(const Value& term) {
    switch (term.kind()) {
        case Kind::Single: return 0x1p-24 * std::fabs(term.numeric());
        case Kind::Double:
        case Kind::Text: return 0x1p-53 * std::fabs(toDouble(term));
        case Kind::Empty:
        case Kind::Integer:
        case Kind::Long:
        case Kind::Boolean: return 0;
    }
    return 0;
}

int settledSign(const Value& x, const Value& y, std::initializer_list<Value> terms) {
    const double difference = toDouble(x) - toDouble(y);
    double scale = 0;
    for (const Value& term : terms) scale += roundingOf(term);
    // 0.1 + 0.2 − 0.3 leaves about 5.6e-17, under the bound of about 2.1e-15, so it is 0. With
    // integral terms the scale is 0, and <= still accepts an exact 0.
    if (std::fabs(difference) <= kRoundingUnits * scale) return 0;
    return difference < 0 ? -1 : 1;
}

Value settled(const Value& difference, std::initializer_list<Value> terms) {
    if (!nearlyZero(difference, terms)) return difference;
    switch (difference.kind()) {
        case Kind::Single: return Value(0.0f);
        case Kind::Double: return Value(0.0);
        default: return difference;  // integral: exact, so already 0
    }
}

}  // namespace aw
