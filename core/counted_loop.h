#pragma once
// The counted loop: a counter cell running from start to end by step.

#include <cmath>

#include "core/arithmetic_failure.h"
#include "core/value.h"

namespace aw {

// More passes than this would keep the window busy for minutes; such a loop
// stops before its first pass.
inline constexpr double kMaxLoopPasses = 100e6;

// start, end and step are fixed before the first pass; the counter advances by
// repeated addition and keeps the first value that failed the test. A loop that
// could not end (a zero step, a counter too large to move) or that would run
// more than maxPasses times is an arithmetic failure.
template <class Body>
void countedLoop(Value& counter, const Value& start, const Value& end, const Value& step,
                 Body&& body, double maxPasses = kMaxLoopPasses) {
    const Value stepValue = step;
    const double last = toDouble(end);
    const double by = toDouble(stepValue);
    const auto inRange = [&](double at) { return by >= 0 ? at <= last : at >= last; };

    counter = start;
    const double first = toDouble(counter);
    if (!inRange(first)) return;
    if (by == 0 || std::floor((last - first) / by) + 1 > maxPasses)
        throw ArithmeticFailure(reason::kRangeTooWide);
    for (double at = first; inRange(at);) {
        body();
        const double before = toDouble(counter);  // the body may have moved it
        counter = counter + stepValue;
        at = toDouble(counter);
        if (at == before && inRange(at)) throw ArithmeticFailure(reason::kRangeTooWide);
    }
}

}  // namespace aw
