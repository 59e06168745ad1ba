/*
 * Sums a curve's ordinates over a range, one function per formula, each handing a lambda to the
 * shared sweep loop. The terms are grouped as in the bench's plotting lambdas, so both sides do
 * the same arithmetic.
 */
#include "bench/bare_loops.h"

#include <cmath>

namespace aw::bench {

namespace {

// The step's sign picks the direction, and both ends count: 0 to 1 by 0.25 evaluates five points.
// The step must not be zero, or x never advances.
template <class G>
double sweep(const Sweep& s, G g) {
    double sum = 0;
    if (s.by >= 0)
        for (double x = s.first; x <= s.last; x += s.by) sum += g(x);
    else
        for (double x = s.first; x >= s.last; x += s.by) sum += g(x);
    return sum;
}

}  // namespace

double bareQuadratic(const Sweep& s, double a, double b, double c) {
    return sweep(s, [=](double x) { return (a * (x * x) + b * x) + c; });
}

double bareHyperbola(const Sweep& s, double k) {
    // Zero is not guarded against; the bench sweeps each side separately, stopping at -s and
    // restarting at s.
    return sweep(s, [=](double x) { return k / x; });
}

double bareCubic(const Sweep& s, double k3, double a, double b, double c) {
    return sweep(s, [=](double x) { return ((k3 * std::pow(x, 3) + a * (x * x)) + b * x) + c; });
}

double bareQuartic(const Sweep& s, double k4, double k3, double a, double b, double c) {
    return sweep(s, [=](double x) {
        return (((k4 * std::pow(x, 4) + k3 * std::pow(x, 3)) + a * (x * x)) + b * x) + c;
    });
}

double bareSine(const Sweep& s, double amplitude, double shift) {
    return sweep(s, [=](double x) { return amplitude * std::sin(x) + shift; });
}

double bareCosine(const Sweep& s, double amplitude, double shift) {
    return sweep(s, [=](double x) { return amplitude * std::cos(x) + shift; });
}

double bareRadical(const Sweep& s, double a, double b, double c) {
    return sweep(s, [=](double x) { return (a * x + b * std::sqrt(x)) + c; });
}

}  // namespace aw::bench
