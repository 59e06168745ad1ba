#pragma once
// What a plotting run can tell of a point without asking the canvas. Nearly
// every point of a curve lands on the dot drawn just before it or off the
// canvas, and so changes no pixel; the canvas describes both cases as boxes in
// user coordinates, drawn in a little from the exact edges so that a point
// inside one surely gets the same answer from the canvas's own test. The
// points left over go to the canvas, which decides them exactly.

#include <cmath>

#include "core/value.h"
#include "port/double_pair.h"

namespace aw {

struct PointSieve {
    struct Box {
        double left = 0, right = 0, low = 0, high = 0;  // an empty box as given
        bool holds(double x, double y) const { return x > left && x < right && y > low && y < high; }
        bool leaves(double x, double y) const { return x < left || x > right || y < low || y > high; }
    };
    // Points strictly inside fall on the last dot, in its colour and pen.
    Box sameDot;
    // Points outside, on either axis, have no pixel on the canvas. Everything
    // may be on the canvas until the canvas says otherwise.
    Box onCanvas{-HUGE_VAL, HUGE_VAL, -HUGE_VAL, HUGE_VAL};

    // Whether plotting (x, y) surely changes no pixel. x must be within single
    // precision (a run checks its ends once); a y beyond it goes to the canvas,
    // which fails it. NaN is in no box, so it goes to the canvas too.
    bool changesNothing(double x, double y) const {
        return sameDot.holds(x, y) || (onCanvas.leaves(x, y) && fitsSingle(y));
    }

    // The sieve for the points of a run from x on, while x is before `until`
    // (above it when the run goes down): there the answers on the x axis stay
    // the same, and only y is left to test. A point at x itself may be
    // outside the band (on an edge of a box); it goes to the canvas.
    struct Band {
        double until;
        double sameLow, sameHigh;  // y strictly between: on the last dot
        double onLow, onHigh;      // y outside: off the canvas
        template <bool Up>
        bool holds(double x) const {
            return Up ? x < until : x > until;
        }
        bool changesNothing(double y) const { return (y > sameLow && y < sameHigh) || offCanvas(y); }
        // Whether some y can be on the last dot; if not, changesNothing is offCanvas.
        bool hasLastDot() const { return sameLow < sameHigh; }
        bool offCanvas(double y) const { return (y < onLow || y > onHigh) && fitsSingle(y); }
        // Ordinates strictly between low and high, all of which change
        // nothing here: those on the last dot; or, over one side of the
        // canvas (above it, or below), within single precision. A curve keeps
        // to one side for a stretch, and one interval takes half the
        // comparisons of both sides; a point on the other side goes to the
        // canvas, which decides it.
        struct Passing {
            double low, high;
        };
        Passing onLastDot() const { return {sameLow, sameHigh}; }
        Passing offCanvasOn(bool above) const {
            return above ? Passing{std::fmax(onHigh, -kSingleLimit), kSingleLimit}
                         : Passing{-kSingleLimit, std::fmin(onLow, kSingleLimit)};
        }
        // Whether all four ordinates (two pairs) are in p: the lesser and the
        // greater of each two compared, in an order that keeps a NaN in one of
        // them (the lesser takes b's lane, the greater a's).
        static bool allInside(DoublePair a, DoublePair b, Passing p) {
            return allLanes(bothOf(lanesBelow(bothLanes(p.low), lesserOr(a, b)),
                                   lanesBelow(greaterOr(b, a), bothLanes(p.high))));
        }
        // Of four ordinates (two pairs), a bit each, the first lowest: those in p.
        static int inside(DoublePair a, DoublePair b, Passing p) {
            const DoublePair low = bothLanes(p.low), high = bothLanes(p.high);
            const auto in = [&](DoublePair y) {
                return laneBits(bothOf(lanesBelow(low, y), lanesBelow(y, high)));
            };
            return in(a) | in(b) << 2;
        }
    };
    // The band from x on, up to the run's end `last` at most.
    template <bool Up>
    Band band(double x, double last) const {
        const auto before = [](double a, double b) { return Up ? a < b : a > b; };
        // A run going up meets the left edge of a box first, then the right one.
        const double enter = Up ? sameDot.left : sameDot.right, leave = Up ? sameDot.right : sameDot.left;
        const double reach = Up ? onCanvas.left : onCanvas.right, pass = Up ? onCanvas.right : onCanvas.left;
        // By default no y is on the last dot (the first test fails at once) and every y is off the canvas.
        Band b{last, HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL};
        const auto stopAt = [&](double t) {
            if (before(t, b.until)) b.until = t;
        };
        if (before(x, reach)) {
            stopAt(reach);  // not yet over the canvas's columns
        } else if (before(x, pass)) {
            stopAt(pass);
            b.onLow = onCanvas.low;
            b.onHigh = onCanvas.high;
            if (!before(enter, x)) {
                stopAt(enter);  // not yet over the last dot's columns
            } else if (before(x, leave)) {
                stopAt(leave);
                b.sameLow = sameDot.low;
                b.sameHigh = sameDot.high;
            }
        }
        return b;
    }
};

}  // namespace aw
