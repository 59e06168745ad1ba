#include "commands/graphs/radicals.h"

#include "commands/plotting/frames.h"
#include "commands/plotting/pens.h"
#include "commands/quadratic/solver.h"

namespace aw {

namespace {

double root(double x) { return std::sqrt(x); }

// Each curve from x = 0 to the right end of the range, always upward, so x is
// never negative.
void askAndPlot(Form1& f, UiPort& ui) {
    // English, as users know it.
    const Value n = readNumber(ui.askText("do you want to construct the graph of the full trinomial"));
    const Quadratic q(f);
    if (n == 1)
        plotRun(f, ui, 0, f.xRight, 0.0005, [q](double x) { return (q.a * x + q.b * root(x)) + q.c; });
    else if (n == 0)
        plotRun(f, ui, 0, f.xRight, 0.0005, root);
}

}  // namespace

void plotRadicalFunction(Form1& f, UiPort& ui) {
    solveQuadraticEquation(f, ui);
    if (f.d > 0) {
        frameFromRoots(f, ui);
    } else {
        VertexOptions around;
        around.announcementColour = paletteColor(Palette::Cyan);
        around.announcement = Announcement::Formatted;
        around.window = VertexOptions::Window::ThirdsBottomFromQ;
        frameFromVertex(f, ui, around);
    }
    ui.setPenWidth(kLinePen);
    askAndPlot(f, ui);
}

}  // namespace aw
