#include "commands/graphs/quartic.h"

#include "commands/plotting/frames.h"
#include "commands/quadratic/solver.h"

namespace aw {

namespace {

// k4·x⁴ + k3·x³ + a·x² + b·x + c, worked out term by term from the left.
struct Quartic {
    double k3, k4;
    Quadratic f;
    double operator()(double x) const {
        return (((k4 * std::pow(x, 4) + k3 * std::pow(x, 3)) + f.a * (x * x)) + f.b * x) + f.c;
    }
};

void askAndPlot(Form1& f, UiPort& ui) {
    // Prompts kept as users know them: "коэффицент", "введтите".
    const double k3 = toDouble(readNumber(ui.askText("введите коэффицент при x в кубе", "1")));
    const double k4 = toDouble(readNumber(ui.askText("введтите коэффицент при x в четвёртой степени", "1")));
    const std::string answer = ui.askText("Хотите ли построить график только для x в четвертой степени");
    plotByAnswer(f, ui, answer, Quartic{k3, k4, Quadratic(f)},
                 [k4](double x) { return k4 * std::pow(x, 4); });
}

}  // namespace

void plotQuartic(Form1& f, UiPort& ui) {
    solveQuadraticEquation(f, ui);
    if (f.d > 0) {
        frameFromRoots(f, ui);
        askAndPlot(f, ui);
        return;
    }
    VertexOptions around;
    around.window = VertexOptions::Window::Plain;
    around.dot = false;
    frameFromVertex(f, ui, around);
    askAndPlot(f, ui);
}

}  // namespace aw
