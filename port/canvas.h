#pragma once
// The raster of the canvas: its image, coordinate system, pen width and
// current point. Every front end draws through one of these, so the screen,
// the replay and the saved picture show the same pixels.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "port/axis_cells.h"
#include "port/canvas_text.h"
#include "port/colours.h"
#include "port/dot_raster.h"
#include "port/point_sieve.h"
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
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Image pixels per logical pixel (1 to 4): the image holds that many more
    // pixels each way, drawn in the same user coordinates, with pens and dots
    // as wide in logical pixels. What is drawn already is rescaled.
    void setPixelRatio(double ratio);
    double pixelRatio() const { return ratio_; }

    // Colours are 24-bit values with red in the low byte; the image holds them
    // as 32-bit pixels with blue in the low byte.
    static constexpr std::uint32_t toRgb32(Colour colour) {
        return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
    }

    void clear();
    // As the canvas starts: cleared, in twips, with a pen of one pixel.
    void reset();
    // left = right (top = bottom) spans that axis from the value − 1 to + 1.
    void setScale(float left, float top, float right, float bottom);
    void setPenWidth(int pixels);
    void drawLine(float x1, float y1, float x2, float y2, std::uint32_t colour);
    void plotPoint(float x, float y, std::uint32_t colour);
    // plotPoint for each point (xy[2i], xy[2i + 1]) in order, each coordinate
    // rounded to single precision, up to the first point that is then not
    // finite; gives the number of points plotted.
    int plotPoints(const double* xy, int n, std::uint32_t colour);
    void drawCircle(float cx, float cy, float r, std::uint32_t colour);
    // Writes one line with its top-left corner at the current point, then moves
    // the current point to the start of the next line at the left edge.
    void printLine(const std::string& text, std::uint32_t colour);

    // --- what a plotting run asks before it draws ---------------------------
    // Whether plotPoint(x, y, colour) would change a pixel; false also for a
    // point that is not finite.
    bool changesPixels(float x, float y, std::uint32_t colour) const;
    // Boxes of the points that surely change nothing now (see PointSieve).
    PointSieve sieve(std::uint32_t colour) const;
    // The dots in a colour, ready to draw and to sieve with: what a plotting
    // run draws with directly until it moves the current point to its last
    // point, nothing else drawing meanwhile.
    DotRaster& dotsForRun(std::uint32_t colour);
    // The current point of plotting runs and of points that changed no pixel.
    void moveTo(float x, float y) { current_ = {x, y}; }
    // Whether a line printed now could reach the canvas; when not, printLine
    // only moves the current point.
    bool lineShows() const;

    Scale scale() const { return scale_; }
    int penWidth() const { return logicalPen_; }
    PointF currentPoint() const { return current_; }
    const QImage& image() const;
    std::uint32_t pixel(int x, int y) const;  // 24-bit colour, in image pixels

    // The image pixel column and row of a point, as the dots place it.
    double pixelX(float x) const { return x * dots_.sx + ox_; }
    double pixelY(float y) const { return y * dots_.sy + oy_; }

private:
    void beginDrawing();  // before pixels are written directly
    void fillRow(int row, double from, double to, std::uint32_t rgb32);
    void placeDots();
    // The dots in a colour, ready to draw: what plotPoint draws with.
    DotRaster& dotsFor(std::uint32_t colour);
    void readyCells() const;  // before the dots' sieve is used

    QImage image_;
    // The image's size and pixels, the pen's dot, the mapping and the last
    // dot. The pixels are read again before each drawing: another holder of
    // the image (a copy taken for saving) keeps the pixels it had.
    DotRaster dots_;
    Scale scale_;
    double ox_ = 0, oy_ = 0;             // user → pixel position: coordinate · dots_.sx + ox_
    std::vector<DotRaster::Span> disc_;  // rows of the dot of the current pen width
    double dotOffset_ = 0;               // from a point's pixel position to its dot's left column
    AxisCells backX_, backY_;  // the mapping worked back: set with the scale and the pen, ready for the dots
    PointF current_;
    // The printed lines; reading the image draws those still waiting.
    mutable CanvasText text_{image_, kLineHeight};

    // The dots' pen and every pixel above are the image's; the pen as set is logical.
    double ratio_ = 1;
    int logicalPen_ = 1;
};

}  // namespace aw
