#include "port/axis_cells.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(AW_CHECK_FAST_PATH)
#include <cstdio>
#include <cstdlib>
#endif

namespace aw {

void AxisCells::set(double scale, double origin, int first, int endPixel) {
    firstPixel_ = first;
    endPixel_ = endPixel;
    ready_ = false;
    perPixel_ = 1 / scale;
    from_ = origin;
    // Rounding in the mapping: a few units in the last place of its larger term.
    slack_ = 1e-9 + (std::abs(first) + std::abs(endPixel) + 2 * std::fabs(origin)) * 0x1p-45;
    const Interval all = user(first - slack_, endPixel + slack_);
    sure_ = std::max(std::fabs(all.low), std::fabs(all.high)) < 1e37 && slack_ < 0.25;
    onCanvas_ = sure_ ? Interval{singleBelow(all.low), singleAbove(all.high)} : Interval{-HUGE_VAL, HUGE_VAL};
}

void AxisCells::workCells() const {
    const int n = std::max(0, endPixel_ - firstPixel_);
    cells_.resize(static_cast<std::size_t>(n));
    int i = 0;
#if defined(__SSE2__)
    // Two pixels at a time, by the same operations as workCell, lane by lane.
    if (sure_) i = workCellsInPairs(n, cells_.data());
#endif
    for (; i < n; ++i) cells_[static_cast<std::size_t>(i)] = workCell(firstPixel_ + i);
#if defined(AW_CHECK_FAST_PATH)
    for (i = 0; i < n; ++i) {
        const Interval fast = cells_[static_cast<std::size_t>(i)], exact = workCell(firstPixel_ + i);
        if (std::memcmp(&fast, &exact, sizeof fast) != 0) {
            std::fprintf(stderr, "axis cells: the cell of pixel %d differs when worked out two at a time\n",
                         firstPixel_ + i);
            std::abort();
        }
    }
#endif
    ready_ = true;
}

#if defined(__SSE2__)
namespace {

// singleAbove of both lanes: the rounded singles where they lie above v (or
// are +∞), else the singles after them.
__m128d singlesAbove(__m128d v) {
    const __m128 f = _mm_cvtpd_ps(v);
    const __m128d rounded = _mm_cvtps_pd(f);
    const __m128i bits = _mm_castps_si128(f);
    // The single after f: one step of its bits away from zero for a positive
    // f, towards it for a negative one; from ±0 the least positive single.
    const __m128i negative = _mm_srli_epi32(bits, 31);
    const __m128i stepped =
        _mm_sub_epi32(_mm_add_epi32(bits, _mm_set1_epi32(1)), _mm_slli_epi32(negative, 1));
    const __m128i zero = _mm_cmpeq_epi32(_mm_slli_epi32(bits, 1), _mm_setzero_si128());
    const __m128i next =
        _mm_or_si128(_mm_and_si128(zero, _mm_set1_epi32(1)), _mm_andnot_si128(zero, stepped));
    const __m128d after = _mm_cvtps_pd(_mm_castsi128_ps(next));
    const __m128d keep = _mm_or_pd(_mm_cmpgt_pd(rounded, v), _mm_cmpeq_pd(rounded, _mm_set1_pd(HUGE_VAL)));
    return _mm_or_pd(_mm_and_pd(keep, rounded), _mm_andnot_pd(keep, after));
}

}  // namespace

int AxisCells::workCellsInPairs(int n, Interval* cells) const {
    const __m128d scale = _mm_set1_pd(perPixel_), origin = _mm_set1_pd(from_), slack = _mm_set1_pd(slack_);
    const __m128d sign = _mm_set1_pd(-0.0), two = _mm_set1_pd(2);
    __m128d at = _mm_setr_pd(firstPixel_, firstPixel_ + 1),
            after = _mm_setr_pd(firstPixel_ + 1, firstPixel_ + 2);
    int i = 0;
    for (; i + 2 <= n; i += 2, at = _mm_add_pd(at, two), after = _mm_add_pd(after, two)) {
        // user(pixel + slack, pixel + 1 − slack), its ends in order as min and max order them.
        const __m128d a = _mm_mul_pd(_mm_sub_pd(_mm_add_pd(at, slack), origin), scale);
        const __m128d b = _mm_mul_pd(_mm_sub_pd(_mm_sub_pd(after, slack), origin), scale);
        const __m128d low = _mm_min_pd(a, b), high = _mm_max_pd(b, a);
        // singleBelow(v) is −singleAbove(−v).
        const __m128d lows = singlesAbove(low),
                      highs = _mm_xor_pd(singlesAbove(_mm_xor_pd(high, sign)), sign);
        _mm_storeu_pd(&cells[i].low, _mm_unpacklo_pd(lows, highs));
        _mm_storeu_pd(&cells[i + 1].low, _mm_unpackhi_pd(lows, highs));
    }
    return i;
}
#endif

}  // namespace aw
