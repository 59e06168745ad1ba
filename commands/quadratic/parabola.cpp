#include "commands/quadratic/parabola.h"

#include "commands/plotting/frames.h"
#include "commands/plotting/marks.h"
#include "commands/plotting/pens.h"
#include "commands/quadratic/solver.h"
#include "core/number_text.h"

namespace aw {

void plotParabola(Form1& f, UiPort& ui) {
    solveQuadraticEquation(f, ui);
    if (f.d > 0) {
        rangeFromRoots(f, unitFromRoots(f));
        const Value yR = quadraticAt(f, f.xRight);
        scaleInParts(f, ui, yR, yR, 3);
        ui.setPenWidth(kLinePen);
        // Unlike the graph frames, the x axis spans the whole window, not only the range.
        const WindowAcross across = windowAcross(f);
        ui.drawLine(toDouble(across.left), 0, toDouble(across.right), 0);
        drawYAxis(ui, yR, yR);
        markAxesCrossing(ui, across.left, across.right);
        markRoots(f, ui);
        ui.setPenWidth(kLinePen);
        plotRun(f, ui, f.xLeft, f.xRight, signedStep(f, 0.00005), Quadratic(f));
        return;
    }
    frameFromVertex(f, ui, VertexOptions{});
    // Beyond the graph frames: a second dot at the double root, and the root (or,
    // with no real root, whatever x held) written there and kept in xVertex.
    if (f.d == 0) {
        ui.plotPoint(toDouble(f.x), 0);
        markOnXAxis(ui, PlotMark::Kind::DoubleRoot, "x", f.x);
    }
    f.xVertex = toSingle(f.x);
    ui.printLabel(formatNumber(Value(f.xVertex), Decimals::OneOrTwo));
    ui.setPenWidth(kLinePen);
    // The range runs upward here, so the step is never negated.
    plotRun(f, ui, f.xLeft, f.xRight, 0.0005, Quadratic(f));
}

}  // namespace aw
