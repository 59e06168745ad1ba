#pragma once
// The yardstick of the plotting bench: each curve's formula evaluated in
// doubles by a plain loop that only advances x by the step, with no batches,
// no checks and no drawing. Built at -O2 in a file of its own, so the program
// cannot fold a loop into the code it is measured against.

namespace aw::bench {

struct Sweep {
    double first, last, by;  // x from first by repeated addition while it has not passed last
};

// Each gives the sum of its ordinates, so that no evaluation can be dropped.
double bareQuadratic(const Sweep& s, double a, double b, double c);
double bareHyperbola(const Sweep& s, double k);
double bareCubic(const Sweep& s, double k3, double a, double b, double c);
double bareQuartic(const Sweep& s, double k4, double k3, double a, double b, double c);
double bareSine(const Sweep& s, double amplitude, double shift);
double bareCosine(const Sweep& s, double amplitude, double shift);
double bareRadical(const Sweep& s, double a, double b, double c);

}  // namespace aw::bench
