#include "commands/quadratic/house.h"

#include "commands/plotting/frames.h"
#include "commands/plotting/marks.h"
#include "commands/plotting/pens.h"
#include "commands/quadratic/solver.h"
#include "commands/shell/coefficients.h"
#include "core/number_text.h"

namespace aw {

namespace {

// The figure's segments, in units of the radius.
struct Segment {
    int x1, y1, x2, y2;
};
constexpr Segment kHouse[] = {
    {-1, -1, -2, 0}, {-2, 0, -1, 1},  {-1, 1, 0, 2}, {0, 2, 1, 1},    {1, 1, 2, 0},     {2, 0, 0, -2},
    {0, -2, -2, 0},  {2, -2, 2, 2},   {2, 2, 2, -2}, {2, -2, -2, -2}, {-2, 2, 2, 2},    {-2, -2, -2, 2},
    {-2, 2, -3, 3},  {2, 2, 1, 3},    {1, 3, -3, 3}, {-3, 3, -3, -1}, {-2, -2, -3, -1}, {1, 3, 1, -1},
    {2, -2, 1, -1},  {1, -1, -3, -1}, {-3, 3, 0, 4}, {-2, 2, 0, 4},   {2, 2, 0, 4},     {1, 3, 0, 4},
};

// A circle of radius r about the origin, a diamond, a square front, a box in
// oblique projection and a pyramid roof, in the pen width in force.
void drawFigure(Form1& f, UiPort& ui) {
    f.xVertex = toSingle(readNumber(ui.askText("введите радиус окружности")));
    const double r = f.xVertex;
    ui.drawCircle(0, 0, r);
    // r is single and the multipliers small integers: each product, rounded to
    // single precision by the canvas, is the single-precision product.
    for (const Segment& s : kHouse) ui.drawLine(r * s.x1, r * s.y1, r * s.x2, r * s.y2);
}

}  // namespace

// The house uses the plotting frames' steps with constants of its own (a tenth
// of the roots' distance, halves, y axes to squares): it is a figure drawn in
// the window it has always had, not a plot, and its picture stays as users know it.
void drawHouse(Form1& f, UiPort& ui) {
    ui.clearCanvas();
    readCoefficientBoxes(f, ui);  // the coefficients from the text boxes
    solveQuadraticEquation(f, ui);
    if (f.d > 0) {
        // A tenth of the roots' distance always, where the graph frames take a fifth when it exceeds 1.
        rangeFromRoots(f, absolute(f.x1 - f.x2) / 10);
        const Value yR = quadraticAt(f, f.xRight);
        scaleInParts(f, ui, yR, yR, 2, Across::EndsAsSet);  // halves, where the parabola's frames take thirds
        // For a < 0 this window replaces the first at once: x grows from right to left.
        if (f.a < 0) scaleOverRange(f, ui, yR);
        ui.setPenWidth(kLinePen);
        drawRangeAxis(f, ui);
        // The y axis runs down to minus the square of |yR|, not to −|yR|.
        ui.drawLine(0, toDouble(absolute(yR)), 0, toDouble(-(yR * yR)));
        markAxesCrossing(ui, f.xLeft, f.xRight);
        drawFigure(f, ui);
        return;
    }
    announceVertex(f, ui, kVertexAnnouncementColour, Announcement::Number);
    rangeFromVertex(f);
    const Value yR = quadraticAt(f, f.xRight), yL = quadraticAt(f, f.xLeft);
    scaleInParts(f, ui, yR, yR, 2);
    ui.setPenWidth(kLinePen);
    drawRangeAxis(f, ui);
    // The y axis from yR² down to −yL², where the graph frames take |p| and |q|.
    ui.drawLine(0, toDouble(yR * yR), 0, toDouble(-(yL * yL)));
    markAxesCrossing(ui, f.xLeft, f.xRight);
    vertexDot(f, ui);
    if (f.d == 0) {
        ui.plotPoint(toDouble(f.x), 0);
        markOnXAxis(ui, PlotMark::Kind::DoubleRoot, "x", f.x);
    }
    drawFigure(f, ui);
}

}  // namespace aw
