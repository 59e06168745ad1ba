#pragma once
// The dots of a canvas: where a point's dot lands on the image, the pixels it
// covers, and the boxes of the points that would change nothing. The canvas
// plots its points with this, and a plotting run takes it over for a stretch
// of points, so that their dots are drawn inside the run's own loop by the
// same code.

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "port/axis_cells.h"
#include "port/double_pair.h"
#include "port/point_sieve.h"

// The dots are placed on both axes at once where the processor has the vector
// instructions for it; the plain code gives the same results.
#if defined(__SSE2__)
#include <emmintrin.h>
#if !defined(AW_PLAIN_DOTS)
#define AW_VECTOR_DOTS 1
#endif
#endif

namespace aw {

struct DotRaster {
    struct Span {
        int from, to;  // columns [from, to) relative to the dot's left column
    };
    // What plotting a point does: the dot's left column and top row when it draws.
    struct Placement {
        enum What { SameDot, OffCanvas, NotFinite, Draws } what;
        int left, top;
    };
    static constexpr int kNoDot = INT_MIN;

    // The image's pixels, row by row, in image pixels.
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0;  // pixels per row
    int width = 0, height = 0;
    // The round dot of the pen: pen rows of pixels.
    int pen = 1;
    const Span* disc = nullptr;
    // User → a dot's left column and top row: one multiply-add per axis.
    double sx = 0, sy = 0, dotX = 0, dotY = 0;
    // The same mapping worked back, for the sieve: ready whenever the canvas hands the dots to a run.
    const AxisCells* cellsX = nullptr;
    const AxisCells* cellsY = nullptr;
    // The colour of the dots, and the last dot drawn in it when nothing else
    // was drawn since: a dot at the same pixels changes nothing.
    std::uint32_t ink = 0;
    int lastX = kNoDot, lastY = 0;

    void forget() { lastX = kNoDot; }
    void setInk(std::uint32_t rgb32) {
        if (rgb32 != ink) forget();
        ink = rgb32;
    }

    // Each is built into the loop that calls it: a call in a plotting run's
    // loop would have it save every register it keeps its numbers in.
    [[gnu::always_inline]] Placement place(float x, float y) const;
    // The pixels of plotting (x, y) in the ink: its dot, unless that changes
    // nothing. False, with nothing done, for a point that is not finite.
    [[gnu::always_inline]] bool plot(float x, float y) {
        const Placement p = place(x, y);
        if (p.what == Placement::Draws) {
            stamp(p.left, p.top, ink);
            lastX = p.left;
            lastY = p.top;
        }
        return p.what != Placement::NotFinite;
    }
    // A dot with its left column and top row here, clipped to the image.
    [[gnu::always_inline]] void stamp(int left, int top, std::uint32_t rgb32) const;
    // Boxes of the points that surely change nothing now.
    [[gnu::always_inline]] PointSieve sieve() const {
        PointSieve s;
        if (lastX != kNoDot) {
            const AxisCells::Interval x = cellsX->cell(lastX), y = cellsY->cell(lastY);
            s.sameDot = {x.low, x.high, y.low, y.high};
        }
        const AxisCells::Interval x = cellsX->onCanvas(), y = cellsY->onCanvas();
        s.onCanvas = {x.low, x.high, y.low, y.high};
        return s;
    }
};

inline DotRaster::Placement DotRaster::place(float x, float y) const {
#if AW_VECTOR_DOTS
    // The singles widened by the instruction itself: GCC 12 builds DoublePair{x, y}
    // of singles just rounded from doubles from those doubles, unrounded.
    const DoublePair at = _mm_cvtps_pd(_mm_setr_ps(x, y, 0, 0)) * DoublePair{sx, sy} + DoublePair{dotX, dotY};
    if (lastX != kNoDot) {
        // Less than half a pixel from the middle of the last dot's cell on both
        // axes, a dot covers the same pixels; rounding never the wrong way.
        const DoublePair off = at - DoublePair{lastX + 0.5, lastY + 0.5};
        if (allLanes(lanesBelow(off * off, bothLanes(0.25)))) return {Placement::SameDot, 0, 0};
    }
    // A dot whose left column or top row is outside these has no pixel on the canvas.
    const DoublePair low = bothLanes(1.0 - pen),
                     high{static_cast<double>(width), static_cast<double>(height)};
    const bool on = allLanes(bothOf(lanesAtMost(low, at), lanesBelow(at, high)));
    const double atX = at[0], atY = at[1];
#else
    const double atX = x * sx + dotX, atY = y * sy + dotY;
    if (lastX != kNoDot) {
        const double offX = atX - (lastX + 0.5), offY = atY - (lastY + 0.5);
        if (offX * offX < 0.25 && offY * offY < 0.25) return {Placement::SameDot, 0, 0};
    }
    const bool on = atX >= 1.0 - pen && atX < width && atY >= 1.0 - pen && atY < height;
#endif
    if (!on)
        return {std::isfinite(x) && std::isfinite(y) ? Placement::OffCanvas : Placement::NotFinite, 0, 0};
    // floor, for the small values left here
    int left = static_cast<int>(atX), top = static_cast<int>(atY);
    left -= atX < left;
    top -= atY < top;
    return {Placement::Draws, left, top};
}

inline void DotRaster::stamp(int left, int top, std::uint32_t rgb32) const {
    if (left >= 0 && top >= 0 && left <= width - pen && top <= height - pen) {
        // Wholly on the canvas, as nearly every dot: the rows as they are.
        // The spans read before the row is written, as a pixel might be one of them to the compiler.
        std::uint32_t* line = bits + top * stride + left;
        for (const Span* s = disc; s != disc + pen; ++s, line += stride) {
            const Span span = *s;
            for (int col = span.from; col < span.to; ++col) line[col] = rgb32;
        }
        return;
    }
    const int firstRow = top < 0 ? -top : 0, lastRow = pen < height - top ? pen : height - top;
    for (int row = firstRow; row < lastRow; ++row) {
        const Span& s = disc[row];
        const int from = left + s.from > 0 ? left + s.from : 0;
        const int to = left + s.to < width ? left + s.to : width;
        std::uint32_t* line = bits + (top + row) * stride;
        for (int col = from; col < to; ++col) line[col] = rgb32;
    }
}

}  // namespace aw
