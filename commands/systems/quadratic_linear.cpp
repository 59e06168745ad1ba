/*
 * Intersects a parabola with a line, or two parabolas, by leaving the first equation less the
 * second in f.a, f.b and f.c. The roots of that difference are the common x values. Each ordinate
 * is then taken from an equation of the system, not from the difference.
 */
#include "commands/systems/quadratic_linear.h"

#include "commands/shell/coefficients.h"
#include "commands/systems/solutions.h"
#include "core/number_text.h"

namespace aw {

void solveQuadraticLinearSystem(Form1& f, UiPort& ui) {
    enterCoefficients(f, ui);
    // English, as users know it.
    ui.showMessage("coefficients for the first equation are accepted");
    f.aText = ui.askText("введите k", "1");
    const Value k = readNumber(f.aText.text());
    f.bText = ui.askText("введите u", "1");
    const Value u = readNumber(f.bText.text());
    // x² − 3x + 2 with y = x + 2 becomes x² − 4x + 0, whose roots 0 and 4 give y = 2 and 6.
    f.b = f.b - k;
    f.c = f.c - u;
    const Roots roots = solveOrLinear(f, ui);
    const auto y = [&](const Value& x) { return x * k + u; };
    reportSolutions(ui, roots, Report::english().labelGap(" ").offerEachAs(Decimals::OneOrTwo), y, y);
}

void solveTwoQuadraticsSystem(Form1& f, UiPort& ui) {
    const Trinomial first = enterTrinomial(f, ui);
    ui.showMessage("coefficients for the first equation are accepted");
    // This entry reuses f.a, f.b and f.c, so the first trinomial must already be held apart from
    // them.
    const Trinomial second = enterTrinomial(f, ui);
    ui.showMessage("coefficients for the second equation are accepted");
    f.a = first.a - second.a;
    f.b = first.b - second.b;
    f.c = first.c - second.c;
    const Roots roots = solveOrLinear(f, ui);
    reportSolutions(
        ui, roots, Report::english().labelGap(" "), [&](const Value& x) { return first.at(x); },
        [&](const Value& x) { return second.at(x); });
}

}  // namespace aw
