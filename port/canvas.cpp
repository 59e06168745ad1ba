#include "port/canvas.h"

#include <algorithm>
#include <cfloat>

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
    bits_ = reinterpret_cast<std::uint32_t*>(image_.bits());
    stride_ = static_cast<int>(image_.bytesPerLine() / 4);
    // Until the first setScale, twips from the top-left corner of the inner area.
    setScale(0, 0, kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
    setPenWidth(1);
    clear();
}

void Canvas::setPixelRatio(double ratio) {
    ratio = std::clamp(ratio, 1.0, 4.0);
    if (ratio == ratio_) return;
    ratio_ = ratio;
    width_ = static_cast<int>(std::lround(kWidth * ratio));
    height_ = static_cast<int>(std::lround(kHeight * ratio));
    image_ = image_.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    bits_ = reinterpret_cast<std::uint32_t*>(image_.bits());
    stride_ = static_cast<int>(image_.bytesPerLine() / 4);
    const Scale s = scale_;
    setScale(s.left, s.top, s.right, s.bottom);
    setPenWidth(logicalPen_);
}

void Canvas::clear() {
    image_.fill(toRgb32(kBackground));
    current_ = {0, 0};
    forget();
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

void Canvas::stamp(int left, int top, std::uint32_t rgb32) {
    const int firstRow = std::max(0, -top), lastRow = std::min(pen_, height_ - top);
    for (int row = firstRow; row < lastRow; ++row) {
        const Span& s = disc_[static_cast<std::size_t>(row)];
        const int from = std::max(0, left + s.from), to = std::min(width_, left + s.to);
        std::uint32_t* line = bits_ + static_cast<std::ptrdiff_t>(top + row) * stride_;
        for (int col = from; col < to; ++col) line[col] = rgb32;
    }
}

void Canvas::drawLine(float x1, float y1, float x2, float y2, std::uint32_t colour) {
    current_ = {x2, y2};
    forget();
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

void Canvas::printLine(const std::string& text, std::uint32_t colour) {
    forget();
    const double px = pixelX(current_.x), py = pixelY(current_.y);
    if (!text.empty() && px < width_ && py < height_ && py > -kLineHeight * ratio_ && px > -1e6) {
        if (!fontReady_) {
            font_ = QFont(QStringLiteral("DejaVu Sans"));
            font_.setStyleHint(QFont::SansSerif);
            font_.setPixelSize(12);
            fontReady_ = true;
        }
        QPainter painter(&image_);  // in logical pixels, by the image's ratio
        painter.setFont(font_);
        painter.setPen(QColor::fromRgb(toRgb32(colour)));
        const QRectF box(std::floor(px) / ratio_, std::floor(py) / ratio_, 1 << 20, kLineHeight);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(text));
    }
    const double down = kLineHeight * (static_cast<double>(scale_.bottom) - scale_.top) / kHeight;
    const double next =
        std::clamp(current_.y + down, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
    current_ = {scale_.left, static_cast<float>(next)};
}

std::uint32_t Canvas::pixel(int x, int y) const {
    const QRgb p = image_.pixel(x, y);
    return static_cast<std::uint32_t>(qRed(p)) | (static_cast<std::uint32_t>(qGreen(p)) << 8) |
           (static_cast<std::uint32_t>(qBlue(p)) << 16);
}

}  // namespace aw
