#pragma once
// The counted loop: a counter cell running from start to end by step.

#include <algorithm>
#include <cmath>

#include "core/arithmetic_failure.h"
#include "core/value.h"

namespace aw {

// More passes than this would keep the window busy for minutes; such a loop
// stops before its first pass.
inline constexpr double kMaxLoopPasses = 100e6;

// Stops a loop from first to last by `by` before its first pass when it could
// not end: a zero step, a step too small to move the counter somewhere in the
// range (near its largest magnitude doubles lie furthest apart), or more than
// maxPasses passes.
inline void checkLoopCanEnd(double first, double last, double by, double maxPasses = kMaxLoopPasses) {
    const double widest = std::max(std::fabs(first), std::fabs(last));
    const double spacing = std::nextafter(widest, HUGE_VAL) - widest;
    if (by == 0 || !(2 * std::fabs(by) > spacing) || std::floor((last - first) / by) + 1 > maxPasses)
        throw ArithmeticFailure(reason::kRangeTooWide);
}

// start, end and step are fixed before the first pass; the counter advances by
// repeated addition (never made 0 by its bound: see advance) and keeps the
// first value that failed the test; the tests compare the doubles themselves. A loop that
// could not end (checkLoopCanEnd) is an arithmetic failure before its first
// pass, and so is a body that moves the counter where the step cannot move it.
template <class Body>
void countedLoop(Value& counter, const Value& start, const Value& end, const Value& step, Body&& body,
                 double maxPasses = kMaxLoopPasses) {
    const Value stepValue = step;
    const double last = toDouble(end);
    const double by = toDouble(stepValue);
    const auto inRange = [&](double at) { return by >= 0 ? at <= last : at >= last; };

    counter = start;
    const double first = toDouble(counter);
    if (!inRange(first)) return;
    checkLoopCanEnd(first, last, by, maxPasses);
    for (double at = first; inRange(at);) {
        body();
        const double before = toDouble(counter);  // the body may have moved it
        counter = advance(counter, stepValue);
        at = toDouble(counter);
        if (at == before && inRange(at)) throw ArithmeticFailure(reason::kRangeTooWide);
    }
}

}  // namespace aw
