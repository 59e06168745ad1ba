/*
 * Shows the solution of a quadratic in the window's labels and copies it into the form's fields.
 * presentQuadratic does both from a, b and c; its callers drop the result, reduce it to a yes or
 * no, or add the linear case and pack the roots for a further step.
 */
#include "commands/quadratic/solver.h"

#include "core/number_text.h"

namespace aw {

QuadraticSolution presentQuadratic(Form1& f, UiPort& ui) {
    using Verdict = QuadraticSolution::Kind;
    const QuadraticSolution s = solveQuadraticCoefficients(f.a, f.b, f.c);
    if (s.kind == Verdict::NotQuadratic) {
        // Kept as users know it: "коэффицентом".
        ui.setCaption(Label::Label15, "нуль не может быть первым коэффицентом уравнения");
        return s;
    }
    f.d = s.d;
    ui.setCaption(Label::Label16, "дискриминант =" + numberText(f.d));
    if (s.kind == Verdict::NoRealRoots) {
        ui.setCaption(Label::Label15, "нет действительных корней");
        return s;
    }
    if (s.kind == Verdict::DoubleRoot) {
        ui.setCaption(Label::Label15, "1 корень двойной кратности");
        f.x = s.x;
        ui.setCaption(Label::Label19, "Корень уравнения =" + numberText(f.x));
        return s;
    }
    ui.showMessage("2 корня");
    // Thrown before x1 and x2 are assigned: on failure both keep their former values, though d is
    // already the new one.
    if (s.rootsFailure) throw *s.rootsFailure;
    f.x1 = s.x1;
    f.x2 = s.x2;
    ui.setCaption(Label::Label19, "x1 =" + formatNumber(f.x1, Decimals::OneOrTwo));
    ui.setCaption(Label::Label20, "x2 =" + formatNumber(f.x2, Decimals::OneOrTwo));
    return s;
}

void solveQuadraticEquation(Form1& f, UiPort& ui) { presentQuadratic(f, ui); }

void emptyQuadraticEntry(Form1&, UiPort&) {}

bool solveQuadratic(Form1& f, UiPort& ui) {
    solveQuadraticEquation(f, ui);
    return f.a != 0;
}

Roots solveOrLinear(Form1& f, UiPort& ui) {
    Roots roots;
    const QuadraticSolution s = presentQuadratic(f, ui);
    if (s.kind == QuadraticSolution::Kind::NotQuadratic) {
        if (f.b != 0) {
            // With a = 0, b = 2 and c = -6 this gives x = 3, while Label15 still shows the
            // refusal.
            f.x = -f.c / f.b;
            roots.count = Roots::Count::One;
            roots.first = f.x;
            roots.firstChecked = f.x;
            roots.unshown = true;
        } else {
            // With a and b both zero only c = 0 is left, which holds for every x or for none.
            roots.count = f.c == 0 ? Roots::Count::Every : Roots::Count::None;
        }
        return roots;
    }
    if (f.d < 0) return roots;
    if (f.d == 0) {
        roots.count = Roots::Count::One;
        roots.first = f.x;
        roots.firstChecked = f.x;
        return roots;
    }
    roots.count = Roots::Count::Two;
    roots.first = f.x1;
    roots.second = f.x2;
    // For x² − 5x + 6, d = 1, x1 = 3 and x2 = 2; as b < 0, checked1 is x1 itself and checked2 is
    // 2·6 / (5 + 1) = 2.
    roots.firstChecked = s.checked1;
    roots.secondChecked = s.checked2;
    return roots;
}

}  // namespace aw
