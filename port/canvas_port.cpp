/*
 * Turns the doubles a command hands over into single precision, draws with them on the one
 * canvas_, and then calls a hook with the same rounded values, so a front end hears exactly what
 * was drawn. Points are counted in points_, and only those given a colour reach a hook. A plotting
 * run bypasses this path: it draws on the DotRaster it is lent, and dotsReturned settles the count
 * and the current point afterwards.
 */
#include "port/canvas_port.h"

#include "port/command_entry.h"

namespace aw {

void CanvasPort::clearCanvas() {
    canvas_.clear();
    canvasCleared();
}

void CanvasPort::setScale(double left, double top, double right, double bottom) {
    // Converting first means that a value that fails leaves the scale as it was and the hook
    // uncalled.
    const float l = toSingle(left), t = toSingle(top), r = toSingle(right), b = toSingle(bottom);
    canvas_.setScale(l, t, r, b);
    scaleSet(l, t, r, b);
}

void CanvasPort::setPenWidth(int pixels) {
    canvas_.setPenWidth(pixels);
    penSet(pixels);
}

void CanvasPort::drawLine(double x1, double y1, double x2, double y2, std::optional<Colour> colour) {
    const float ax = toSingle(x1), ay = toSingle(y1), bx = toSingle(x2), by = toSingle(y2);
    canvas_.drawLine(ax, ay, bx, by, colour.value_or(kDrawingColour));
    lineDrawn(ax, ay, bx, by, colour);
}

void CanvasPort::plotPoint(double x, double y, std::optional<Colour> colour) {
    const float px = toSingle(x), py = toSingle(y);
    canvas_.plotPoint(px, py, colour.value_or(kDrawingColour));
    ++points_;
    if (colour) colouredPointPlotted(px, py, *colour);
}

void CanvasPort::plotPoints(const double* xy, int n) {
    const int plotted = canvas_.plotPoints(xy, n, kDrawingColour);
    points_ += plotted;
    if (plotted == n) return;
    // A point beyond single precision fails as it would alone.
    plotPoint(xy[2 * plotted], xy[2 * plotted + 1], std::nullopt);
    // With n = 5 and 2 points plotted, the point at xy[4] was just tried alone; once that returns
    // normally, the 2 points from xy[6] on follow.
    plotPoints(xy + 2 * plotted + 2, n - plotted - 1);
}

void CanvasPort::drawCircle(double cx, double cy, double r) {
    const float x = toSingle(cx), y = toSingle(cy), radius = toSingle(r);
    canvas_.drawCircle(x, y, radius, kDrawingColour);
    circleDrawn(x, y, radius);
}

void CanvasPort::printLine(const Value& value) { print(value, false); }

void CanvasPort::printLabel(const Value& value) { print(value, true); }

void CanvasPort::print(const Value& value, bool label) {
    const bool hears = label ? hearsPrintedLabels() : hearsPrintedLines();
    if (!hears && !canvas_.lineShows()) {
        canvas_.printLine(std::string(), kDrawingColour);  // an empty line draws nothing and moves on
        return;
    }
    const std::string text = printedText(value);
    // Taken before printing, because printLine moves the current point to the next line.
    const PointF at = canvas_.currentPoint();
    canvas_.printLine(text, kDrawingColour);
    if (!hears) return;
    if (label)
        labelPrinted(text, at);
    else
        linePrinted(text, at);
}

DotRaster* CanvasPort::dotsForRun() { return &canvas_.dotsForRun(kDrawingColour); }

void CanvasPort::dotsReturned(long long count, float x, float y) {
    points_ += count;
    canvas_.moveTo(x, y);
}

}  // namespace aw
