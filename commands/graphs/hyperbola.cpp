#include "commands/graphs/hyperbola.h"

#include "commands/plotting/frames.h"
#include "commands/plotting/pens.h"
#include "commands/quadratic/solver.h"
#include "core/number_text.h"

namespace aw {

namespace {

// The curve in two runs, one on each side of the pole: from xLeft to one step
// short of 0, and from one step past 0 to xRight, so x is never 0. For k < 0
// the side of xLeft is drawn as |k/x| and the side of xRight as −|k/x|. k/x
// takes a pair of x too, so that the run can work out two points at once.
void bothSides(Form1& f, UiPort& ui, double k, const Value& s, bool skipZeroOnLeft) {
    if (k < 0) {
        plotRun(f, ui, f.xLeft, -s, s, [k](double x) { return std::fabs(k / x); });
        plotRun(f, ui, s, f.xRight, s, [k](double x) { return -std::fabs(k / x); });
        return;
    }
    if (skipZeroOnLeft) {
        plotRun(f, ui, f.xLeft, -s, s, [k](double x) {
            const double y = k / x;
            return y == 0 ? std::nullopt : std::optional<double>(y);
        });
    } else {
        plotRun(f, ui, f.xLeft, -s, s, [k](auto x) { return k / x; });
    }
    plotRun(f, ui, s, f.xRight, s, [k](auto x) { return k / x; });
}

}  // namespace

void plotHyperbola(Form1& f, UiPort& ui) {
    const double k = toDouble(readNumber(ui.askText("числитель дроби =", "1")));
    solveQuadraticEquation(f, ui);
    if (f.d > 0) {
        frameFromRoots(f, ui);
        ui.setPenWidth(kLinePen);
        bothSides(f, ui, k, signedStep(f, 0.00005), false);
        return;
    }
    VertexOptions around;
    around.vertex = VertexOptions::Vertex::Taken;
    around.axisEnd = VertexOptions::AxisEnd::MinusP;
    frameFromVertex(f, ui, around);
    ui.setPenWidth(kLinePen);
    const Value s = signedStep(f, 0.0005);
    ui.setPenWidth(kThinPen);
    bothSides(f, ui, k, s, true);
}

}  // namespace aw
