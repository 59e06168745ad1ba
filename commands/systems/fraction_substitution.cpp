#include "commands/systems/fraction_substitution.h"

#include "commands/shell/coefficients.h"
#include "commands/systems/solutions.h"
#include "core/number_text.h"

namespace aw {

namespace {

// The fraction m / (x + n) has no value at x = −n, so a root there is none of
// the system's, although it solves the multiplied-out quadratic. The root is
// taken as a check takes it, so that rounding neither hides the pole nor
// makes one.
Roots withoutPole(Roots roots, const Value& pole) {
    using Count = Roots::Count;
    const auto atPole = [&](const Value& root) { return root == pole; };
    if (roots.count == Count::One && atPole(roots.firstChecked)) return {};
    if (roots.count == Count::Two && (atPole(roots.firstChecked) || atPole(roots.secondChecked))) {
        if (atPole(roots.firstChecked)) {
            roots.first = roots.second;
            roots.firstChecked = roots.secondChecked;
        }
        roots.second = Value();
        roots.secondChecked = Value();
        roots.count = Count::One;
        roots.unshown = true;
    }
    return roots;
}

}  // namespace

void solveFractionLinearSystem(Form1& f, UiPort& ui) {
    const AskOptions leftEdge{std::nullopt, 1, std::nullopt};
    // English prompts and messages, their trailing and double blanks included, as users know them.
    const Value m = readNumber(ui.askText("input the numerator of the fraction", leftEdge));
    const Value n = readNumber(ui.askText("input the number added to the denominator ", leftEdge));
    ui.showMessage("coefficients for the first equation are accepted ");
    const Value k = readNumber(ui.askText("k =", "1"));
    const Value u = readNumber(ui.askText("u =", "1"));
    ui.showMessage("coefficients  for the second equation are accepted ");
    f.a = k;
    f.b = k * n + u;
    f.c = n * u - m;
    const Roots roots = withoutPole(solveOrLinear(f, ui), -n);
    const auto y = [&](const Value& x) { return (x * k) + u; };
    reportSolutions(ui, roots, Report::english().labelGap("").offerOneAs(Decimals::OneOrTwo), y, y);
}

void solveSubstitutionSystem(Form1& f, UiPort& ui) {
    enterCoefficients(f, ui);
    const Value d1 = readNumber(ui.askText("d1 ="));
    // English, with its double blank, as users know it.
    const Value m = readNumber(ui.askText("the coefficient of the second equation  =", "1"));
    // 0 where the three cancel, as exact arithmetic on them gives: the equation is then linear.
    f.a = (f.a + f.c) + f.b;
    f.b = 0;
    f.c = -d1;
    const Roots roots = solveOrLinear(f, ui);
    const auto y = [&](const Value& x) { return x * m; };
    reportSolutions(ui, roots, Report::english().offerEachAs(Decimals::OneOrTwo), y, y);
}

}  // namespace aw
