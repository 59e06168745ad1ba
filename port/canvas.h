#pragma once
// The raster of the canvas: its image, coordinate system, pen width and
// current point. Every front end draws through one of these, so the screen,
// the replay and the saved picture show the same pixels.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QFont>
#include <QImage>

#include "port/colours.h"
#include "port/twips.h"

namespace aw {

struct PointF {
    float x = 0, y = 0;
};

struct Scale {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Canvas {
public:
    // The inner area: the canvas's 9975 × 7920 twips less a border of 2 pixels.
    static constexpr int kWidth = 661;
    static constexpr int kHeight = 524;
    static constexpr int kLineHeight = 15;  // pixels, so that printed lines are the same everywhere
    static constexpr Colour kBackground = kFaceColour;

    Canvas();

    // Colours are 24-bit values with red in the low byte.
    void clear();
    // left = right (top = bottom) spans that axis from the value − 1 to + 1.
    void setScale(float left, float top, float right, float bottom);
    void setPenWidth(int pixels);
    void drawLine(float x1, float y1, float x2, float y2, std::uint32_t colour);
    void plotPoint(float x, float y, std::uint32_t colour);
    // plotPoint for each point (xy[2i], xy[2i + 1]) in order, each coordinate
    // rounded to single precision, up to the first point that is then not
    // finite; gives the number of points plotted.
    template <class T>
    int plotPoints(const T* xy, int n, std::uint32_t colour);
    void drawCircle(float cx, float cy, float r, std::uint32_t colour);
    // Writes one line with its top-left corner at the current point, then moves
    // the current point to the start of the next line at the left edge.
    void printLine(const std::string& text, std::uint32_t colour);

    Scale scale() const { return scale_; }
    int penWidth() const { return pen_; }
    PointF currentPoint() const { return current_; }
    const QImage& image() const { return image_; }
    std::uint32_t pixel(int x, int y) const;  // 24-bit colour

    // The pixel column and row of a point, as the dots place it.
    double pixelX(float x) const { return x * sx_ + ox_; }
    double pixelY(float y) const { return y * sy_ + oy_; }

private:
    struct Span {
        int from, to;  // columns [from, to) relative to the dot's left column
    };
    void stamp(int left, int top, std::uint32_t rgb32);
    void fillRow(int row, double from, double to, std::uint32_t rgb32);
    void forget() { lastX_ = kNoDot; }
    void placeDots();
    static std::uint32_t toRgb32(std::uint32_t colour);

    QImage image_;
    std::uint32_t* bits_ = nullptr;
    int stride_ = 0;  // pixels per row
    Scale scale_;
    double sx_ = 0, ox_ = 0, sy_ = 0, oy_ = 0;  // user → pixel: one multiply-add per axis
    int pen_ = 1;
    std::vector<Span> disc_;      // rows of the dot of the current pen width
    double dotOffset_ = 0;        // from a point's pixel position to its dot's left column
    double dotX_ = 0, dotY_ = 0;  // ox_ and oy_ + dotOffset_: user → a dot's left column and top row
    PointF current_;
    QFont font_;
    bool fontReady_ = false;

    // The last dot drawn, when nothing else was drawn since: a dot at the same
    // pixels in the same colour changes nothing.
    static constexpr int kNoDot = INT32_MIN;
    int lastX_ = kNoDot, lastY_ = 0;
    std::uint32_t lastRgb_ = 0;
};

// The hot path of every plotted curve, so it is inline.
inline void Canvas::plotPoint(float x, float y, std::uint32_t colour) {
    const float xy[2] = {x, y};
    plotPoints(xy, 1, colour);
}

template <class T>
int Canvas::plotPoints(const T* xy, int n, std::uint32_t colour) {
    // x and y of a point side by side, so that both axes map at once.
    using Pair = double __attribute__((vector_size(16)));
    using SinglePair = float __attribute__((vector_size(8)));
    using Mask = std::int64_t __attribute__((vector_size(16)));
    // Whether a comparison holds on both axes.
    const auto both = [](Mask m) {
#if defined(__SSE2__)
        return _mm_movemask_pd(reinterpret_cast<__m128d>(m)) == 3;
#else
        return m[0] && m[1];
#endif
    };
    if (n <= 0) return 0;
    const std::uint32_t rgb32 = toRgb32(colour);
    if (rgb32 != lastRgb_) forget();
    const Pair scale = {sx_, sy_}, origin = {dotX_, dotY_};
    // A dot whose left column or top row is outside these has no pixel on the canvas.
    const Pair low = {1.0 - pen_, 1.0 - pen_}, high = {kWidth, kHeight};
    // The middle of the pixel cell of the last dot drawn: a dot placed less
    // than half a pixel from it on both axes covers the same pixels and
    // changes nothing. No point is near the cell of no dot.
    const Pair quarter = {0.25, 0.25};
    Pair middle = {HUGE_VAL, HUGE_VAL};
    if (lastX_ != kNoDot) middle = Pair{lastX_ + 0.5, lastY_ + 0.5};
    int i = 0;
    for (; i < n; ++i) {
        SinglePair single;
        if constexpr (std::is_same_v<T, float>) {
            std::memcpy(&single, xy + 2 * i, sizeof single);
        } else {
            Pair given;
            std::memcpy(&given, xy + 2 * i, sizeof given);
            single = __builtin_convertvector(given, SinglePair);
        }
        const Pair at = __builtin_convertvector(single, Pair) * scale + origin;
        const Pair off = at - middle;
        if (both(off * off < quarter)) continue;  // |off| < 1/2, rounding never the wrong way
        if (!both((at >= low) & (at < high))) {
            if (std::isfinite(single[0]) && std::isfinite(single[1])) continue;
            break;
        }
        // floor, for the small values left here
        int left = static_cast<int>(at[0]), top = static_cast<int>(at[1]);
        left -= at[0] < left;
        top -= at[1] < top;
        stamp(left, top, rgb32);
        lastX_ = left;
        lastY_ = top;
        middle = Pair{left + 0.5, top + 0.5};
    }
    if (i > 0) current_ = {static_cast<float>(xy[2 * i - 2]), static_cast<float>(xy[2 * i - 1])};
    lastRgb_ = rgb32;
    return i;
}

inline std::uint32_t Canvas::toRgb32(std::uint32_t c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

}  // namespace aw
