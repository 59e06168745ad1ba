#include "port/canvas.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <QPainter>

namespace aw {

namespace {

constexpr int kMaxPen = 1000;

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

Canvas::Canvas() : image_(kWidth, kHeight, QImage::Format_RGB32) {
    dots_.width = image_.width();
    dots_.height = image_.height();
    dots_.stride = image_.bytesPerLine() / 4;
    dots_.cellsX = &backX_;
    dots_.cellsY = &backY_;
    reset();
}

void Canvas::reset() {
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
    dots_.bits = reinterpret_cast<std::uint32_t*>(image_.bits());
}

void Canvas::clear() {
    text_.finish();
    image_.fill(toRgb32(kBackground));
    current_ = {0, 0};
    dots_.forget();
}

void Canvas::setPixelRatio(double ratio) {
    ratio = std::clamp(ratio, 1.0, 4.0);
    if (ratio == ratio_) return;
    text_.finish();  // its painter holds the old image
    ratio_ = ratio;
    dots_.width = static_cast<int>(std::lround(kWidth * ratio));
    dots_.height = static_cast<int>(std::lround(kHeight * ratio));
    image_ = image_.scaled(dots_.width, dots_.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    dots_.stride = image_.bytesPerLine() / 4;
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
    dots_.sx = dots_.width / (static_cast<double>(right) - left);
    ox_ = -static_cast<double>(left) * dots_.sx;
    dots_.sy = dots_.height / (static_cast<double>(bottom) - top);
    oy_ = -static_cast<double>(top) * dots_.sy;
    placeDots();
    dots_.forget();
}

void Canvas::placeDots() {
    dots_.dotX = ox_ + dotOffset_;
    dots_.dotY = oy_ + dotOffset_;
    // A dot whose left column or top row is outside [1 − pen, size) has no pixel on the canvas.
    backX_.set(dots_.sx, dots_.dotX, 1 - dots_.pen, dots_.width);
    backY_.set(dots_.sy, dots_.dotY, 1 - dots_.pen, dots_.height);
}

void Canvas::setPenWidth(int pixels) {
    logicalPen_ = std::clamp(pixels, 1, kMaxPen);
    const int pen = std::max(1, static_cast<int>(std::lround(logicalPen_ * ratio_)));
    if (pen == dots_.pen && !disc_.empty()) {  // the same dots, and their cells as they are
        dots_.forget();
        return;
    }
    // A round dot pen pixels across: the pixels whose centres lie within
    // pen/2 of the dot's centre.
    disc_.clear();
    const double r = pen / 2.0;
    for (int row = 0; row < pen; ++row) {
        const double dy = row + 0.5 - r;
        int from = pen, to = 0;
        for (int col = 0; col < pen; ++col) {
            const double dx = col + 0.5 - r;
            if (dx * dx + dy * dy <= r * r) {
                from = std::min(from, col);
                to = std::max(to, col + 1);
            }
        }
        disc_.push_back({from, to});
    }
    dots_.pen = pen;
    dots_.disc = disc_.data();
    dotOffset_ = 0.5 - r;
    placeDots();
    dots_.forget();
}

void Canvas::plotPoint(float x, float y, std::uint32_t colour) {
    if (dotsFor(colour).plot(x, y))
        current_ = {x, y};  // a point not finite is left out, as plotPoints stops before it
}

int Canvas::plotPoints(const double* xy, int n, std::uint32_t colour) {
    if (n <= 0) return 0;
    DotRaster& dots = dotsFor(colour);
    int i = 0;
    while (i < n && dots.plot(static_cast<float>(xy[2 * i]), static_cast<float>(xy[2 * i + 1]))) ++i;
    if (i > 0) current_ = {static_cast<float>(xy[2 * i - 2]), static_cast<float>(xy[2 * i - 1])};
    return i;
}

bool Canvas::changesPixels(float x, float y, std::uint32_t colour) const {
    DotRaster d = dots_;
    d.setInk(toRgb32(colour));
    return d.place(x, y).what == DotRaster::Placement::Draws;
}

PointSieve Canvas::sieve(std::uint32_t colour) const {
    readyCells();
    DotRaster d = dots_;
    d.setInk(toRgb32(colour));
    return d.sieve();
}

DotRaster& Canvas::dotsFor(std::uint32_t colour) {
    const std::uint32_t rgb32 = toRgb32(colour);
    text_.beforeDot(rgb32);
    beginDrawing();
    dots_.setInk(rgb32);
    return dots_;
}

DotRaster& Canvas::dotsForRun(std::uint32_t colour) {
    readyCells();
    return dotsFor(colour);
}

void Canvas::readyCells() const {
    backX_.ready();
    backY_.ready();
}

void Canvas::drawLine(float x1, float y1, float x2, float y2, std::uint32_t colour) {
    current_ = {x2, y2};
    dots_.forget();
    text_.finish();
    beginDrawing();
    // In the dots' pixel space, clipped to the canvas widened by a dot.
    double ax = x1 * dots_.sx + dots_.dotX, ay = y1 * dots_.sy + dots_.dotY;
    double bx = x2 * dots_.sx + dots_.dotX, by = y2 * dots_.sy + dots_.dotY;
    const double margin = dots_.pen + 1;
    const double left = -margin, top = -margin, right = dots_.width + margin, bottom = dots_.height + margin;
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
        dots_.stamp(x, y, rgb32);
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
    const double last = std::min(dots_.width - 1.0, std::floor(to - 0.5));
    if (first > last) return;
    std::uint32_t* line = dots_.bits + row * dots_.stride;
    for (int col = static_cast<int>(first); col <= static_cast<int>(last); ++col) line[col] = rgb32;
}

void Canvas::drawCircle(float cx, float cy, float r, std::uint32_t colour) {
    current_ = {cx, cy};
    dots_.forget();
    text_.finish();
    beginDrawing();
    // A ring pen pixels wide about the circle, round in pixels, its radius
    // measured on the x axis. Row by row, so a huge circle costs no more.
    const double centreX = pixelX(cx), centreY = pixelY(cy);
    const double radius = std::fabs(static_cast<double>(r) * dots_.sx);
    const double outer = radius + dots_.pen / 2.0, inner = radius - dots_.pen / 2.0;
    const std::uint32_t rgb32 = toRgb32(colour);
    for (int row = 0; row < dots_.height; ++row) {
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
    return px < dots_.width && py < dots_.height && py > -kLineHeight * ratio_ && px > -1e6;
}

void Canvas::printLine(const std::string& text, std::uint32_t colour) {
    dots_.forget();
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
