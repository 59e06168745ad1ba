#pragma once
// Two doubles in one register, worked out side by side: a formula written for
// any number type (operators only) gives in each lane exactly what it gives
// for that double alone, as the vector instructions round every lane as the
// scalar ones do. Comparisons give a mask per lane, combined and read here.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace aw {

using DoublePair = double __attribute__((vector_size(16)));
inline DoublePair bothLanes(double v) { return DoublePair{v, v}; }

#if defined(__SSE2__)
// Masks as the instructions give them, so that they stay in registers and one
// instruction reads both lanes.
using PairMask = DoublePair;
inline PairMask lanesBelow(DoublePair a, DoublePair b) { return _mm_cmplt_pd(a, b); }
inline PairMask lanesAtMost(DoublePair a, DoublePair b) { return _mm_cmple_pd(a, b); }
inline PairMask bothOf(PairMask a, PairMask b) { return _mm_and_pd(a, b); }
inline bool allLanes(PairMask m) { return _mm_movemask_pd(m) == 3; }
// Lane by lane a < b ? a : b, and a > b ? a : b: b where either is NaN.
inline DoublePair lesserOr(DoublePair a, DoublePair b) { return _mm_min_pd(a, b); }
inline DoublePair greaterOr(DoublePair a, DoublePair b) { return _mm_max_pd(a, b); }
// Bit 0 for the first lane, bit 1 for the second.
inline int laneBits(PairMask m) { return _mm_movemask_pd(m); }
#else
using PairMask = decltype(DoublePair{} < DoublePair{});
inline PairMask lanesBelow(DoublePair a, DoublePair b) { return a < b; }
inline PairMask lanesAtMost(DoublePair a, DoublePair b) { return a <= b; }
inline PairMask bothOf(PairMask a, PairMask b) { return a & b; }
inline bool allLanes(PairMask m) { return (m[0] & m[1]) != 0; }
inline DoublePair lesserOr(DoublePair a, DoublePair b) { return a < b ? a : b; }
inline DoublePair greaterOr(DoublePair a, DoublePair b) { return a > b ? a : b; }
inline int laneBits(PairMask m) { return (m[0] != 0) | (m[1] != 0) << 1; }
#endif

}  // namespace aw
