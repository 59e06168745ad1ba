#include "commands/equations/trig_irrational.h"

#include "commands/equations/back_substitution.h"
#include "commands/equations/reduced.h"
#include "commands/shell/coefficients.h"

namespace aw {

namespace {

// Whether t solves √(a·t² + b·t + c) = m. A root of the squared equation makes
// the radicand m² only up to rounding, and may leave it a hair below 0 when
// m = 0, so the radicand is compared with m² and never put under the root.
bool fitsUnderRoot(const Value& a, const Value& b, const Value& c, const Value& m, const Value& t) {
    if (m < 0) return false;  // a square root is never negative
    return a * (t * t) + b * t + c == m * m;
}

}  // namespace

// a·t² + b·t + c = 0 with t an angle in radians: the sine of each root.
void solveTrigonometricEquation(Form1& f, UiPort& ui) {
    BackSubstitution how;
    how.back = sine;
    how.noRoot = "нет действительных корней";
    how.oneRoot = "данное уравнение имеет одно решение";
    how.twoRoots = "два действительных корня";
    solveThroughBackSubstitution(f, ui, how);
}

// √(a·x² + b·x + c) = m, squared into a·x² + b·x + (c − m²) = 0; the roots of
// the square are then checked against the equation as entered.
void solveIrrationalEquation(Form1& f, UiPort& ui) {
    enterCoefficients(f, ui);
    // Kept as users know it: "выражен".
    const Value m = readNumber(ui.askText("значение выражен под корнем =", "1"));
    const Value entered = f.c;
    f.c = f.c - m * m;
    const QuadraticSolution roots = presentQuadratic(f, ui);
    if (roots.kind == QuadraticSolution::Kind::NotQuadratic) return;
    if (f.d < 0) {
        ui.setCaption(Label::Label15, "дискриминант меньше нуля; нет действительных корней");
        return;
    }
    const auto fits = [&](const Value& t) { return fitsUnderRoot(f.a, f.b, entered, m, t); };
    if (f.d == 0) {
        ui.showMessage(fits(f.x) ? "Корень подходит" : "Корень не подходит");
        return;
    }
    // Both roots positive, taken as a check takes them: the formula may have
    // lost the smaller one to cancellation.
    if (roots.checked1 * roots.checked2 > 0 && roots.checked1 + roots.checked2 > 0) {
        const bool first = fits(roots.checked1);
        const bool second = fits(roots.checked2);
        ui.showMessage(first ? "первый корень подходит" : "первый корень не подходит");
        ui.showMessage(second ? "второй корень подходит" : "второй корень не подходит");
    }
}

}  // namespace aw
