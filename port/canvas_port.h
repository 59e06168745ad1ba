#pragma once
// The canvas half of a UiPort, shared by the window and the replay: converts
// what commands hand over to single precision and draws on one Canvas. The
// front ends hear of each drawing through the protected hooks.

#include <optional>

#include "port/canvas.h"
#include "port/ui_port.h"

namespace aw {

class CanvasPort : public UiPort {
public:
    void clearCanvas() override;
    void setScale(double left, double top, double right, double bottom) override;
    void setPenWidth(int pixels) override;
    void drawLine(double x1, double y1, double x2, double y2, std::optional<Colour> colour) override;
    void plotPoint(double x, double y, std::optional<Colour> colour) override;
    void plotPoints(const double* xy, int n) override;
    void drawCircle(double cx, double cy, double r) override;
    void printLine(const Value& value) override;
    void printLabel(const Value& value) override;
    DotRaster* dotsForRun() override;
    void dotsReturned(long long count, float x, float y) override;

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    // plotPoint calls since the last reset, with or without colour.
    long long pointsPlotted() const { return points_; }
    void resetPointCount() { points_ = 0; }

    static constexpr Colour kDrawingColour = 0x000000;

protected:
    virtual void canvasCleared() {}
    virtual void scaleSet(float, float, float, float) {}
    virtual void penSet(int) {}
    virtual void lineDrawn(float, float, float, float, std::optional<Colour>) {}
    virtual void circleDrawn(float, float, float) {}
    virtual void colouredPointPlotted(float, float, Colour) {}
    // Only a front end that hears of the lines has the texts of lines outside
    // the canvas written out; the others move the current point only.
    virtual bool hearsPrintedLines() const { return false; }
    virtual void linePrinted(const std::string&, PointF) {}
    // The same for the labels of marks; by default as for other lines.
    virtual bool hearsPrintedLabels() const { return hearsPrintedLines(); }
    virtual void labelPrinted(const std::string& text, PointF at) { linePrinted(text, at); }

private:
    void print(const Value& value, bool label);

    Canvas canvas_;
    long long points_ = 0;
};

}  // namespace aw
