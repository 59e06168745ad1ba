#include "commands/graphs/waves.h"

#include "commands/plotting/frames.h"
#include "commands/plotting/pens.h"
#include "commands/quadratic/solver.h"

namespace aw {

namespace {

// y = A·wave(x) + B over the range of the frame, the coefficients asked for
// once the axes are drawn. The wave is a type of its own, so that each point
// calls the sine or cosine directly.
template <class Wave>
void plotWave(Form1& f, UiPort& ui, const char* prompt, Wave wave) {
    solveQuadraticEquation(f, ui);
    if (f.d > 0)
        frameFromRoots(f, ui);
    else
        frameFromVertex(f, ui, VertexOptions{});
    ui.setPenWidth(kLinePen);
    const Value s = signedStep(f, 0.00005);
    const double A = toDouble(readNumber(ui.askText(prompt, "1")));
    const double B = toDouble(readNumber(ui.askText("введите свободный член данной функции")));
    plotRun(f, ui, f.xLeft, f.xRight, s, [A, B, wave](double x) { return A * wave(x) + B; });
}

}  // namespace

// Prompts kept as users know them: "коэффицент".
void plotSine(Form1& f, UiPort& ui) {
    plotWave(f, ui, "введите коэффицент для синуса угла", [](double x) { return std::sin(x); });
}

void plotCosine(Form1& f, UiPort& ui) {
    plotWave(f, ui, "введите коэффицент для косинуса угла", [](double x) { return std::cos(x); });
}

}  // namespace aw
