#include "commands/graphs/cubic_parabola.h"

#include "commands/plotting/frames.h"
#include "commands/quadratic/solver.h"

namespace aw {

namespace {

// k3·x³ + a·x² + b·x + c, worked out term by term from the left.
struct Cubic {
    double k3;
    Quadratic f;
    double operator()(double x) const { return ((k3 * std::pow(x, 3) + f.a * (x * x)) + f.b * x) + f.c; }
};

// Prompts kept as users know them: "коэффицент", "в кубу".
double askK3(UiPort& ui) { return toDouble(readNumber(ui.askText("введите коэффицент при x в кубе", "1"))); }

void askAndPlot(Form1& f, UiPort& ui, const Cubic& g) {
    const std::string answer = ui.askText("Хотите ли построить график только для x в кубу");
    plotByAnswer(f, ui, answer, g, [k3 = g.k3](double x) { return k3 * std::pow(x, 3); });
}

}  // namespace

void plotCubicParabola(Form1& f, UiPort& ui) {
    solveQuadraticEquation(f, ui);
    if (f.d > 0) {
        frameFromRoots(f, ui);
        const Cubic g{askK3(ui), Quadratic(f)};
        // The window again, from the cubic at the right end; the pen is still 7.
        const Value p3 = finiteDouble(g(toDouble(f.xRight)));
        scaleInParts(f, ui, p3, p3, 3);
        drawRangeAxis(f, ui);
        drawYAxis(ui, p3, p3);
        askAndPlot(f, ui, g);
        return;
    }
    VertexOptions around;
    around.dot = false;
    frameFromVertex(f, ui, around);
    askAndPlot(f, ui, Cubic{askK3(ui), Quadratic(f)});
}

}  // namespace aw
