#include "port/canvas.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <QPainter>

// The dots map both axes at once where the processor has the vector
// instructions for it; the plain code gives the same results.
#if defined(__SSE2__) && !defined(AW_PLAIN_DOTS)
#define AW_VECTOR_DOTS 1
#include <emmintrin.h>
#endif

namespace aw {

namespace {

constexpr int kMaxPen = 1000;

// A point's two coordinates side by side, and the tests a dot makes on both.
#if AW_VECTOR_DOTS
class Axes {
public:
    Axes(double x, double y) : v_(_mm_setr_pd(x, y)) {}
    static Axes ofSingles(float x, float y) { return Axes(_mm_cvtps_pd(_mm_setr_ps(x, y, 0, 0))); }
    Axes operator*(Axes o) const { return Axes(_mm_mul_pd(v_, o.v_)); }
    Axes operator+(Axes o) const { return Axes(_mm_add_pd(v_, o.v_)); }
    Axes operator-(Axes o) const { return Axes(_mm_sub_pd(v_, o.v_)); }
    bool bothBelow(Axes o) const { return _mm_movemask_pd(_mm_cmplt_pd(v_, o.v_)) == 3; }
    // low ≤ this < high on both axes
    bool bothWithin(Axes low, Axes high) const {
        return _mm_movemask_pd(_mm_and_pd(_mm_cmpge_pd(v_, low.v_), _mm_cmplt_pd(v_, high.v_))) == 3;
    }
    double x() const { return _mm_cvtsd_f64(v_); }
    double y() const { return _mm_cvtsd_f64(_mm_unpackhi_pd(v_, v_)); }

private:
    explicit Axes(__m128d v) : v_(v) {}
    __m128d v_;
};
#else
class Axes {
public:
    Axes(double x, double y) : x_(x), y_(y) {}
    static Axes ofSingles(float x, float y) { return Axes(x, y); }
    Axes operator*(Axes o) const { return Axes(x_ * o.x_, y_ * o.y_); }
    Axes operator+(Axes o) const { return Axes(x_ + o.x_, y_ + o.y_); }
    Axes operator-(Axes o) const { return Axes(x_ - o.x_, y_ - o.y_); }
    bool bothBelow(Axes o) const { return x_ < o.x_ && y_ < o.y_; }
    bool bothWithin(Axes low, Axes high) const {
        return x_ >= low.x_ && x_ < high.x_ && y_ >= low.y_ && y_ < high.y_;
    }
    double x() const { return x_; }
    double y() const { return y_; }

private:
    double x_, y_;
};
#endif

}  // namespace

// The way back from pixels to user coordinates on one axis, with the
// allowances that make its boxes sure: a point's pixel position is its
// single-precision coordinate · scale + origin, rounded.
void Canvas::AxisBack::set(double scale, double origin, int first, int endPixel) {
    firstPixel = first;
    ++generation;
    const std::size_t cells = static_cast<std::size_t>(endPixel - first);
    if (known.size() < cells) known.resize(cells);
    perPixel = 1 / scale;
    from = origin;
    // Rounding in the mapping: a few units in the last place of its larger term.
    slack = 1e-9 + (std::abs(first) + std::abs(endPixel) + 2 * std::fabs(origin)) * 0x1p-45;
    const Interval all = user(first - slack, endPixel + slack);
    sure = std::max(std::fabs(all.low), std::fabs(all.high)) < 1e37 && slack < 0.25;
    onCanvas = sure ? Interval{singleBelow(all.low), singleAbove(all.high)} : Interval{-HUGE_VAL, HUGE_VAL};
}

Canvas::Interval Canvas::AxisBack::user(double fromPixel, double toPixel) const {
    const double a = (fromPixel - from) * perPixel, b = (toPixel - from) * perPixel;
    return a < b ? Interval{a, b} : Interval{b, a};
}

Canvas::Interval Canvas::AxisBack::cell(int pixel) const {
    Known& k = known[static_cast<std::size_t>(pixel - firstPixel)];
    if (k.generation != generation) k = {workCell(pixel), generation};
    return k.cell;
}

Canvas::Interval Canvas::AxisBack::workCell(int pixel) const {
    if (!sure) return {0, 0};
    const Interval u = user(pixel + slack, pixel + 1 - slack);
    return {singleAbove(u.low), singleBelow(u.high)};
}

// Rounding to single precision never passes a single: a double beyond the
// single next to v rounds to a single beyond v, or to that single itself.
double Canvas::AxisBack::singleAbove(double v) {
    const float f = static_cast<float>(v);
    return f > v ? f : std::nextafter(f, HUGE_VALF);
}

double Canvas::AxisBack::singleBelow(double v) {
    const float f = static_cast<float>(v);
    return f < v ? f : std::nextafter(f, -HUGE_VALF);
}

namespace {

// Liang–Barsky: clips the segment to [x0, x1] × [y0, y1]; false when nothing is left.
bool clipSegment(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1, double y1) {
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double sx = ax, sy = ay;
    ax = sx + t0 * dx;
    ay = sy + t0 * dy;
    bx = sx + t1 * dx;
    by = sy + t1 * dy;
    return true;
}

// An axis of no length spans the value − 1 to + 1 so that drawing goes on.
void widen(float& low, float& high) {
    if (low != high) return;
    const float v = low;
    low = v - 1;
    high = v + 1;
    if (low == high) {  // a value so large that 1 is lost in it
        low = std::nextafter(v, -FLT_MAX);
        high = std::nextafter(v, FLT_MAX);
    }
}

}  // namespace

Canvas::Canvas()
    : image_(kWidth, kHeight, QImage::Format_RGB32), width_(image_.width()), height_(image_.height()) {
    stride_ = static_cast<int>(image_.bytesPerLine() / 4);
    // Until the first setScale, twips from the top-left corner of the inner area.
    setScale(0, 0, kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
    setPenWidth(1);
    clear();
}

Canvas::~Canvas() = default;

const QImage& Canvas::image() const {
    text_.finish();
    return image_;
}

void Canvas::beginDrawing() {
    // The image is shared only after image() has let the text's painter go;
    // then the pixels move to a copy of their own here.
    bits_ = reinterpret_cast<std::uint32_t*>(image_.bits());
}

void Canvas::clear() {
    text_.finish();
    image_.fill(toRgb32(kBackground));
    current_ = {0, 0};
    forget();
}

void Canvas::setPixelRatio(double ratio) {
    ratio = std::clamp(ratio, 1.0, 4.0);
    if (ratio == ratio_) return;
    text_.finish();  // its painter holds the old image
    ratio_ = ratio;
    width_ = static_cast<int>(std::lround(kWidth * ratio));
    height_ = static_cast<int>(std::lround(kHeight * ratio));
    image_ = image_.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    stride_ = static_cast<int>(image_.bytesPerLine() / 4);
    const Scale s = scale_;
    setScale(s.left, s.top, s.right, s.bottom);
    setPenWidth(logicalPen_);
}

void Canvas::setScale(float left, float top, float right, float bottom) {
    widen(left, right);
    if (top == bottom) {  // y up, as every plot has it
        widen(bottom, top);
    }
    scale_ = {left, top, right, bottom};
    sx_ = width_ / (static_cast<double>(right) - left);
    ox_ = -static_cast<double>(left) * sx_;
    sy_ = height_ / (static_cast<double>(bottom) - top);
    oy_ = -static_cast<double>(top) * sy_;
    placeDots();
    forget();
}

void Canvas::placeDots() {
    dotX_ = ox_ + dotOffset_;
    dotY_ = oy_ + dotOffset_;
    // A dot whose left column or top row is outside [1 − pen, size) has no pixel on the canvas.
    backX_.set(sx_, dotX_, 1 - pen_, width_);
    backY_.set(sy_, dotY_, 1 - pen_, height_);
}

void Canvas::setPenWidth(int pixels) {
    logicalPen_ = std::clamp(pixels, 1, kMaxPen);
    pen_ = std::max(1, static_cast<int>(std::lround(logicalPen_ * ratio_)));
    // A round dot pen_ pixels across: the pixels whose centres lie within
    // pen_/2 of the dot's centre.
    disc_.clear();
    const double r = pen_ / 2.0;
    for (int row = 0; row < pen_; ++row) {
        const double dy = row + 0.5 - r;
        int from = pen_, to = 0;
        for (int col = 0; col < pen_; ++col) {
            const double dx = col + 0.5 - r;
            if (dx * dx + dy * dy <= r * r) {
                from = std::min(from, col);
                to = std::max(to, col + 1);
            }
        }
        disc_.push_back({from, to});
    }
    dotOffset_ = 0.5 - r;
    placeDots();
    forget();
}

Canvas::Placement Canvas::place(float x, float y, std::uint32_t rgb32) const {
    const Axes at = Axes::ofSingles(x, y) * Axes(sx_, sy_) + Axes(dotX_, dotY_);
    if (lastX_ != kNoDot && rgb32 == lastRgb_) {
        // Less than half a pixel from the middle of the last dot's cell on both
        // axes, a dot covers the same pixels; rounding never the wrong way.
        const Axes off = at - Axes(lastX_ + 0.5, lastY_ + 0.5);
        if ((off * off).bothBelow(Axes(0.25, 0.25))) return {Placement::SameDot, 0, 0};
    }
    // A dot whose left column or top row is outside these has no pixel on the canvas.
    if (!at.bothWithin(Axes(1.0 - pen_, 1.0 - pen_), Axes(width_, height_)))
        return {std::isfinite(x) && std::isfinite(y) ? Placement::OffCanvas : Placement::NotFinite, 0, 0};
    // floor, for the small values left here
    int left = static_cast<int>(at.x()), top = static_cast<int>(at.y());
    left -= at.x() < left;
    top -= at.y() < top;
    return {Placement::Draws, left, top};
}

void Canvas::plotPoint(float x, float y, std::uint32_t colour) {
    const std::uint32_t rgb32 = toRgb32(colour);
    if (rgb32 != lastRgb_) forget();
    lastRgb_ = rgb32;
    const Placement p = place(x, y, rgb32);
    if (p.what == Placement::NotFinite) return;  // as plotPoints, which stops before such a point
    current_ = {x, y};
    if (p.what != Placement::Draws) return;
    text_.beforeDot(rgb32);
    beginDrawing();
    stamp(p.left, p.top, rgb32);
    lastX_ = p.left;
    lastY_ = p.top;
}

int Canvas::plotPoints(const double* xy, int n, std::uint32_t colour) {
    if (n <= 0) return 0;
    const std::uint32_t rgb32 = toRgb32(colour);
    text_.beforeDot(rgb32);
    beginDrawing();
    if (rgb32 != lastRgb_) forget();
    lastRgb_ = rgb32;
    int i = 0;
    for (; i < n; ++i) {
        const Placement p = place(static_cast<float>(xy[2 * i]), static_cast<float>(xy[2 * i + 1]), rgb32);
        if (p.what == Placement::NotFinite) break;
        if (p.what != Placement::Draws) continue;
        stamp(p.left, p.top, rgb32);
        lastX_ = p.left;
        lastY_ = p.top;
    }
    if (i > 0) current_ = {static_cast<float>(xy[2 * i - 2]), static_cast<float>(xy[2 * i - 1])};
    return i;
}

bool Canvas::changesPixels(float x, float y, std::uint32_t colour) const {
    return place(x, y, toRgb32(colour)).what == Placement::Draws;
}

PointSieve Canvas::sieve(std::uint32_t colour) const {
    PointSieve s;
    if (lastX_ != kNoDot && toRgb32(colour) == lastRgb_) {
        const Interval x = backX_.cell(lastX_), y = backY_.cell(lastY_);
        s.sameDot = {x.low, x.high, y.low, y.high};
    }
    s.onCanvas = {backX_.onCanvas.low, backX_.onCanvas.high, backY_.onCanvas.low, backY_.onCanvas.high};
    return s;
}

void Canvas::stamp(int left, int top, std::uint32_t rgb32) {
    if (left >= 0 && top >= 0 && left <= width_ - pen_ && top <= height_ - pen_) {
        // Wholly on the canvas, as nearly every dot: the rows as they are.
        std::uint32_t* line = bits_ + static_cast<std::ptrdiff_t>(top) * stride_ + left;
        for (const Span& s : disc_) {
            std::fill(line + s.from, line + s.to, rgb32);
            line += stride_;
        }
        return;
    }
    const int width = width_;
    const int firstRow = std::max(0, -top), lastRow = std::min(pen_, height_ - top);
    for (int row = firstRow; row < lastRow; ++row) {
        const Span& s = disc_[static_cast<std::size_t>(row)];
        const int from = std::max(0, left + s.from), to = std::min(width, left + s.to);
        std::uint32_t* line = bits_ + static_cast<std::ptrdiff_t>(top + row) * stride_;
        for (int col = from; col < to; ++col) line[col] = rgb32;
    }
}

void Canvas::drawLine(float x1, float y1, float x2, float y2, std::uint32_t colour) {
    current_ = {x2, y2};
    forget();
    text_.finish();
    beginDrawing();
    // In the dots' pixel space, clipped to the canvas widened by a dot.
    double ax = x1 * sx_ + dotX_, ay = y1 * sy_ + dotY_;
    double bx = x2 * sx_ + dotX_, by = y2 * sy_ + dotY_;
    const double margin = pen_ + 1;
    const double left = -margin, top = -margin, right = width_ + margin, bottom = height_ + margin;
    if (ax == bx || ay == by) {
        // Axes and other straight runs, however far their ends: clamped exactly.
        if (std::max(ax, bx) < left || std::min(ax, bx) > right || std::max(ay, by) < top ||
            std::min(ay, by) > bottom)
            return;
    } else if (!clipSegment(ax, ay, bx, by, left, top, right, bottom)) {
        return;
    }
    // A slanted line with ends far off the canvas is placed to the precision
    // of a double; keep its ends on the widened canvas whatever that leaves.
    ax = std::clamp(ax, left, right), bx = std::clamp(bx, left, right);
    ay = std::clamp(ay, top, bottom), by = std::clamp(by, top, bottom);

    // Bresenham from one end to the other, a dot at every step.
    int x = static_cast<int>(std::floor(ax)), y = static_cast<int>(std::floor(ay));
    const int xEnd = static_cast<int>(std::floor(bx)), yEnd = static_cast<int>(std::floor(by));
    const int dx = std::abs(xEnd - x), dy = -std::abs(yEnd - y);
    const int stepX = x < xEnd ? 1 : -1, stepY = y < yEnd ? 1 : -1;
    const std::uint32_t rgb32 = toRgb32(colour);
    int err = dx + dy;
    for (;;) {
        stamp(x, y, rgb32);
        if (x == xEnd && y == yEnd) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

void Canvas::fillRow(int row, double from, double to, std::uint32_t rgb32) {
    // Pixels whose centres lie in [from, to].
    const double first = std::max(0.0, std::ceil(from - 0.5));
    const double last = std::min(width_ - 1.0, std::floor(to - 0.5));
    if (first > last) return;
    std::uint32_t* line = bits_ + static_cast<std::ptrdiff_t>(row) * stride_;
    for (int col = static_cast<int>(first); col <= static_cast<int>(last); ++col) line[col] = rgb32;
}

void Canvas::drawCircle(float cx, float cy, float r, std::uint32_t colour) {
    current_ = {cx, cy};
    forget();
    text_.finish();
    beginDrawing();
    // A ring pen_ pixels wide about the circle, round in pixels, its radius
    // measured on the x axis. Row by row, so a huge circle costs no more.
    const double centreX = pixelX(cx), centreY = pixelY(cy);
    const double radius = std::fabs(static_cast<double>(r) * sx_);
    const double outer = radius + pen_ / 2.0, inner = radius - pen_ / 2.0;
    const std::uint32_t rgb32 = toRgb32(colour);
    for (int row = 0; row < height_; ++row) {
        const double dy = row + 0.5 - centreY;
        if (std::fabs(dy) > outer) continue;
        const double wide = std::sqrt(std::max(0.0, outer * outer - dy * dy));
        if (inner <= std::fabs(dy)) {
            fillRow(row, centreX - wide, centreX + wide, rgb32);
        } else {
            const double narrow = std::sqrt(std::max(0.0, inner * inner - dy * dy));
            fillRow(row, centreX - wide, centreX - narrow, rgb32);
            fillRow(row, centreX + narrow, centreX + wide, rgb32);
        }
    }
}

bool Canvas::lineShows() const {
    // A line starting further left than this is far wider than any text.
    const double px = pixelX(current_.x), py = pixelY(current_.y);
    return px < width_ && py < height_ && py > -kLineHeight * ratio_ && px > -1e6;
}

void Canvas::printLine(const std::string& text, std::uint32_t colour) {
    forget();
    if (!text.empty() && lineShows()) {
        // In logical pixels, by the image's ratio; the glyph table is laid out at ratio 1.
        const QPointF at(std::floor(pixelX(current_.x)) / ratio_, std::floor(pixelY(current_.y)) / ratio_);
        text_.print(at, text, toRgb32(colour), ratio_ == 1);
    }
    const double down = kLineHeight * (static_cast<double>(scale_.bottom) - scale_.top) / kHeight;
    const double next =
        std::clamp(current_.y + down, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
    current_ = {scale_.left, static_cast<float>(next)};
}

std::uint32_t Canvas::pixel(int x, int y) const {
    const QRgb p = image().pixel(x, y);
    return static_cast<std::uint32_t>(qRed(p)) | (static_cast<std::uint32_t>(qGreen(p)) << 8) |
           (static_cast<std::uint32_t>(qBlue(p)) << 16);
}

}  // namespace aw
