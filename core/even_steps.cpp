#include "core/even_steps.h"

namespace aw {

EvenSteps EvenSteps::from(double x, double by) {
    const bool up = by > 0;
    EvenSteps s;
    s.region = regionOf(x);
    if (!std::isnormal(x) || !std::isfinite(by)) return s;
    int exponent;
    std::frexp(std::fabs(x), &exponent);  // 2^(exponent − 1) ≤ |x| < 2^exponent
    const double low = std::ldexp(1.0, exponent - 1), high = std::ldexp(1.0, exponent);
    const double u = std::ldexp(1.0, exponent - 53);  // the spacing of the doubles there
    const double q = by / u;                          // exact: u is a power of two
    const double r = std::nearbyint(q);
    // r < 2^50, so that up to four steps are exact multiples; a step of at
    // least an eighth of the binade gains nothing anyway.
    if (!std::isfinite(q) || r == 0 || std::fabs(q - r) == 0.5 || std::fabs(r) >= 0x1p50) return s;
    s.d = r * u;
    s.twice = 2 * s.d;
    s.thrice = 3 * s.d;
    s.fourTimes = 4 * s.d;
    // Each sum lies within u/2 of the step's result; with the results at
    // least u inside the binade, every sum is inside it too.
    const bool away = (x > 0) == up;  // |x| grows
    const double edge = away ? high - u : low + u, farthest = x > 0 ? edge : -edge;
    s.blocksUntil = farthest - s.d;  // exact: both are multiples of u well inside the binade
    return s;
}

}  // namespace aw
