#include "commands/equations/cubic.h"

#include "commands/equations/reduced.h"
#include "commands/shell/coefficients.h"
#include "core/number_text.h"

namespace aw {

// a·x³ + b·x² + c·x + e = 0: a root t, named by the user as a divisor of e,
// is checked by substitution and divided out; the quotient is a quadratic.
void solveCubicEquation(Form1& f, UiPort& ui) {
    enterCoefficients(f, ui);
    const Value e = readNumber(ui.askText("e =", "1"));
    if (e == 0) {
        ui.setCaption(Label::Label21, "x3 =0");
        solveQuadraticEquation(f, ui);
        return;
    }
    const Value t = readNumber(ui.askText("введите делитель числа e"));
    if (!cubicVanishesAt(f.a, f.b, f.c, e, t)) {
        // Kept as users know it: "явлается".
        ui.showMessage("Данный делитель не явлается корнем уравнения");
        return;
    }
    ui.showMessage("данный делитель является корнем уравнения");
    ui.setCaption(Label::Label21, "x3 =" + numberText(t));
    const Value q1 = f.b + f.a * t;
    const Value q0 = f.c + q1 * t;
    f.b = q1;
    f.c = q0;
    ui.setText(TextBox::Text5, numberText(f.a));
    ui.setText(TextBox::Text6, numberText(q1));
    ui.setText(TextBox::Text7, numberText(q0));
    solveQuadraticEquation(f, ui);
}

}  // namespace aw
