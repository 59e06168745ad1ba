#pragma once
// One axis of the canvas's dots worked back from pixels to user coordinates,
// with the allowances that make its answers sure: a point's pixel position is
// its single-precision coordinate · scale + origin, rounded. The sieve's
// boxes come from here.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace aw {

class AxisCells {
public:
    struct Interval {
        double low, high;
    };

    // The mapping pixel = coordinate · scale + origin, for dots whose first
    // pixel lies in [first, endPixel) when they reach the canvas.
    void set(double scale, double origin, int first, int endPixel);

    // Coordinates whose dots may reach the canvas.
    Interval onCanvas() const { return onCanvas_; }
    // Works out the cells below for the mapping set last, unless done: once
    // for a scale and pen, when a plotting run or the sieve first needs them (for
    // both axes about 7 µs, two pixels at a time; 11 one by one, and some 35
    // for working them out as a parabola's run of 1 425 dots meets them).
    void ready() const {
        if (!ready_) workCells();
    }
    // Coordinates surely placing a dot at this pixel, first ≤ pixel < endPixel,
    // once ready.
    Interval cell(int pixel) const { return cells_[static_cast<std::size_t>(pixel - firstPixel_)]; }

private:
    void workCells() const;
#if defined(__SSE2__)
    // The cells of the first pixels, two at a time by the same operations as
    // workCell lane by lane: how many it worked out (all but an odd last one).
    int workCellsInPairs(int n, Interval* cells) const;
#endif
    Interval user(double fromPixel, double toPixel) const {
        const double a = (fromPixel - from_) * perPixel_, b = (toPixel - from_) * perPixel_;
        return a < b ? Interval{a, b} : Interval{b, a};
    }
    Interval workCell(int pixel) const {
        if (!sure_) return {0, 0};
        const Interval u = user(pixel + slack_, pixel + 1 - slack_);
        return {singleAbove(u.low), singleBelow(u.high)};
    }
    // Rounding to single precision never passes a single: a double beyond the
    // single next to v rounds to a single beyond v, or to that single itself.
    static double singleAbove(double v) {  // the least single above v
        const float f = static_cast<float>(v);
        return f > v || f == HUGE_VALF ? f : nextSingle(f, true);
    }
    static double singleBelow(double v) {
        const float f = static_cast<float>(v);
        return f < v || f == -HUGE_VALF ? f : nextSingle(f, false);
    }
    // The single next to f towards +∞ (up) or −∞, for a finite f or the
    // infinity on the other side, without a library call: the bits of a
    // single count up with its magnitude.
    static float nextSingle(float f, bool up) {
        if (f == 0) return up ? FLT_TRUE_MIN : -FLT_TRUE_MIN;
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        bits += (f > 0) == up ? 1 : -1;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }

    double perPixel_ = 0, from_ = 0, slack_ = 0;
    bool sure_ = false;
    Interval onCanvas_{-HUGE_VAL, HUGE_VAL};
    // From firstPixel_ to endPixel_, worked out when first needed.
    mutable std::vector<Interval> cells_;
    mutable bool ready_ = false;
    int endPixel_ = 0;
    int firstPixel_ = 0;
};

}  // namespace aw
