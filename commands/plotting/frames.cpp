/*
 * Prepares the canvas for a curve: two frame functions fix the plotted range in the form's fields,
 * derive the window from the quadratic's value at the range's ends, then draw axes and marks. The
 * range comes first, because window, axes and the later signedStep all read xLeft and xRight from
 * the form. The frame from the vertex is centred on xVertex, computed here or taken as the field
 * holds it.
 */
#include "commands/plotting/frames.h"

#include "commands/plotting/marks.h"
#include "commands/plotting/pens.h"
#include "core/number_text.h"

namespace aw {

Quadratic::Quadratic(const Form1& f) : a(toDouble(f.a)), b(toDouble(f.b)), c(toDouble(f.c)) {}

Value quadraticAt(const Form1& f, const Value& u) { return finiteDouble(Quadratic(f)(toDouble(u))); }

Value unitFromRoots(const Form1& f) {
    Value t = absolute(f.x1 - f.x2);
    if (t > 1) t = t / 5;
    return t;
}

// Roots x1 = 4 and x2 = 1 give a unit of 0.6 and a range from −0.8 to 5.8; with the roots swapped
// it runs from 5.8 down to −0.8.
void rangeFromRoots(Form1& f, const Value& unit) {
    // The roots' order is sq's: x1 > x2 just when a > 0, once d > 0 is
    // certain, and rounding, which never reverses an order, keeps it in the
    // doubles; where they are equal the unit is 0 and both branches agree.
    if (toDouble(f.x1) > toDouble(f.x2)) {
        f.xRight = f.x1 + 3 * unit;
        f.xLeft = f.x2 - 3 * unit;
    } else {
        f.xRight = f.x1 - 3 * unit;
        f.xLeft = f.x2 + 3 * unit;
    }
}

WindowAcross windowAcross(const Form1& f, Across across) {
    // The range's ends decide where the picture goes; they are compared as
    // the run that plots over them compares them, as doubles.
    const bool reversed = across == Across::RangeInOrder && toDouble(f.xLeft) > toDouble(f.xRight);
    const Value& smaller = reversed ? f.xRight : f.xLeft;
    const Value& larger = reversed ? f.xLeft : f.xRight;
    // A range from 5.8 down to −0.8 gives −0.8 … 5.8, and one from 2 to 8 gives −2 … 8, which
    // keeps 0 in view.
    return {-absolute(smaller), absolute(larger)};
}

void scaleInParts(const Form1& f, UiPort& ui, const Value& top, const Value& bottom, int parts,
                  Across across) {
    const WindowAcross w = windowAcross(f, across);
    ui.setScale(toDouble(w.left), toDouble(absolute(top) / parts), toDouble(w.right),
                toDouble(-absolute(bottom) / parts));
}

void scaleOverRange(const Form1& f, UiPort& ui, const Value& p) {
    ui.setScale(toDouble(f.xLeft), toDouble(absolute(p)), toDouble(f.xRight), toDouble(-absolute(p)));
}

void drawRangeAxis(const Form1& f, UiPort& ui) { ui.drawLine(toDouble(f.xLeft), 0, toDouble(f.xRight), 0); }

void drawYAxis(UiPort& ui, const Value& top, const Value& bottom) {
    ui.drawLine(0, toDouble(absolute(top)), 0, toDouble(-absolute(bottom)));
}

void markRoots(const Form1& f, UiPort& ui) {
    ui.setPenWidth(kDotPen);
    ui.plotPoint(toDouble(f.x1), 0);
    markOnXAxis(ui, PlotMark::Kind::Root, "x1", f.x1);
    ui.printLabel(formatNumber(f.x1, Decimals::OneOrTwo));
    ui.plotPoint(toDouble(f.x2), 0);
    markOnXAxis(ui, PlotMark::Kind::Root, "x2", f.x2);
    ui.printLabel(formatNumber(f.x2, Decimals::OneOrTwo));
}

void announceVertex(Form1& f, UiPort& ui, Colour colour, Announcement text) {
    f.xVertex = f.a == 0 ? 0.0f : toSingle(-f.b / (2 * f.a));
    ui.plotPoint(f.xVertex, 0, colour);
    markOnXAxis(ui, PlotMark::Kind::Vertex, "x", Value(f.xVertex));
    ui.printLabel(text == Announcement::Number ? Value(f.xVertex)
                                               : Value(formatNumber(Value(f.xVertex), Decimals::OneOrTwo)));
}

void rangeFromVertex(Form1& f) {
    f.xLeft = toSingle(Value(f.xVertex) - 3);
    f.xRight = toSingle(Value(f.xVertex) + 3);
}

void vertexDot(const Form1& f, UiPort& ui) {
    ui.setPenWidth(kDotPen);
    ui.plotPoint(f.xVertex, 0);
    markOnXAxis(ui, PlotMark::Kind::Vertex, "x", Value(f.xVertex));
}

Frame frameFromRoots(Form1& f, UiPort& ui) {
    rangeFromRoots(f, unitFromRoots(f));
    // Both ends lie equally far from the parabola's axis, so f(xLeft) equals p apart from
    // rounding, and p serves for top and bottom alike.
    const Value p = quadraticAt(f, f.xRight);
    scaleInParts(f, ui, p, p, 3);
    ui.setPenWidth(kLinePen);
    drawRangeAxis(f, ui);
    drawYAxis(ui, p, p);
    markAxesCrossing(ui, f.xLeft, f.xRight);
    markRoots(f, ui);
    return {p, Value()};
}

Frame frameFromVertex(Form1& f, UiPort& ui, const VertexOptions& options) {
    using O = VertexOptions;
    // Comes before the range, which needs xVertex, and before the new window, so this dot lands in
    // the previous scale; vertexDot marks the point again in the new one.
    if (options.vertex == O::Vertex::Computed)
        announceVertex(f, ui, options.announcementColour, options.announcement);
    rangeFromVertex(f);
    // The two differ when xVertex is taken and is not the parabola's own: u² + 1 with xVertex = 1
    // gives p = f(4) = 17 and q = f(−2) = 5.
    const Value p = quadraticAt(f, f.xRight), q = quadraticAt(f, f.xLeft);
    switch (options.window) {
        case O::Window::Thirds: scaleInParts(f, ui, p, p, 3); break;
        case O::Window::ThirdsBottomFromQ: scaleInParts(f, ui, p, q, 3); break;
        case O::Window::Plain: scaleOverRange(f, ui, p); break;
    }
    ui.setPenWidth(kLinePen);
    drawRangeAxis(f, ui);
    drawYAxis(ui, p, options.axisEnd == O::AxisEnd::MinusQ ? q : p);
    markAxesCrossing(ui, f.xLeft, f.xRight);
    if (options.dot) vertexDot(f, ui);
    return {p, q};
}

// The run's direction, from its ends as the run compares them: as doubles.
Value signedStep(const Form1& f, double h) {
    // Equal ends keep the positive step, with which plotRun still draws its one point.
    return toDouble(f.xLeft) > toDouble(f.xRight) ? Value(-h) : Value(h);
}

}  // namespace aw
