#pragma once
// The raster of the canvas: its image, coordinate system, pen width and
// current point. Every front end draws through one of these, so the screen,
// the replay and the saved picture show the same pixels.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <QFont>
#include <QImage>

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
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kLineHeight = 15;  // pixels, so that printed lines are the same everywhere
    static constexpr std::uint32_t kBackground = 0xF0F0F0;  // the face colour, 24-bit

    Canvas();

    // Colours are 24-bit values with red in the low byte.
    void clear();
    // left = right (top = bottom) spans that axis from the value − 1 to + 1.
    void setScale(float left, float top, float right, float bottom);
    void setPenWidth(int pixels);
    void drawLine(float x1, float y1, float x2, float y2, std::uint32_t colour);
    void plotPoint(float x, float y, std::uint32_t colour);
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
    static std::uint32_t toRgb32(std::uint32_t colour);

    QImage image_;
    std::uint32_t* bits_ = nullptr;
    int stride_ = 0;  // pixels per row
    Scale scale_;
    double sx_ = 0, ox_ = 0, sy_ = 0, oy_ = 0;  // user → pixel: one multiply-add per axis
    int pen_ = 1;
    std::vector<Span> disc_;  // rows of the dot of the current pen width
    double dotOffset_ = 0;    // from a point's pixel position to its dot's left column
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
    current_ = {x, y};
    const double px = pixelX(x) + dotOffset_, py = pixelY(y) + dotOffset_;
    // Wholly outside: no pixel of the dot lies on the canvas.
    if (!(px > -pen_ - 1 && px < kWidth + 1 && py > -pen_ - 1 && py < kHeight + 1)) return;
    const int left = static_cast<int>(std::floor(px)), top = static_cast<int>(std::floor(py));
    const std::uint32_t rgb32 = toRgb32(colour);
    if (left == lastX_ && top == lastY_ && rgb32 == lastRgb_) return;
    stamp(left, top, rgb32);
    lastX_ = left;
    lastY_ = top;
    lastRgb_ = rgb32;
}

inline std::uint32_t Canvas::toRgb32(std::uint32_t c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

}  // namespace aw
