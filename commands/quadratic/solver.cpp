#include "commands/quadratic/solver.h"

#include "core/number_text.h"

namespace aw {

void solveQuadraticEquation(Form1& f, UiPort& ui) {
    if (f.a == 0) {
        // Kept as users know it: "коэффицентом".
        ui.setCaption(Label::Label15, "нуль не может быть первым коэффицентом уравнения");
        return;
    }
    f.d = (f.b * f.b) - ((4 * f.a) * f.c);
    ui.setCaption(Label::Label16, "дискриминант =" + numberText(f.d));
    if (f.d < 0) {
        ui.setCaption(Label::Label15, "нет действительных корней");
        return;
    }
    if (f.d == 0) {
        ui.setCaption(Label::Label15, "1 корень двойной кратности");
        f.x = -f.b / (2 * f.a);
        ui.setCaption(Label::Label19, "Корень уравнения =" + numberText(f.x));
        return;
    }
    ui.showMessage("2 корня");
    const Value t = 2 * f.a;
    f.x1 = (-f.b + squareRoot(f.d)) / t;
    f.x2 = (-f.b - squareRoot(f.d)) / t;
    ui.setCaption(Label::Label19, "x1 =" + formatNumber(f.x1, Decimals::OneOrTwo));
    ui.setCaption(Label::Label20, "x2 =" + formatNumber(f.x2, Decimals::OneOrTwo));
}

void emptyQuadraticEntry(Form1&, UiPort&) {}

bool solveQuadratic(Form1& f, UiPort& ui) {
    solveQuadraticEquation(f, ui);
    return f.a != 0;
}

Roots solveOrLinear(Form1& f, UiPort& ui) {
    Roots roots;
    if (!solveQuadratic(f, ui)) {
        if (f.b != 0) {
            f.x = -f.c / f.b;
            roots.count = Roots::Count::One;
            roots.first = f.x;
            roots.unshown = true;
        } else {
            roots.count = f.c == 0 ? Roots::Count::Every : Roots::Count::None;
        }
        return roots;
    }
    if (f.d < 0) return roots;
    if (f.d == 0) {
        roots.count = Roots::Count::One;
        roots.first = f.x;
        return roots;
    }
    roots.count = Roots::Count::Two;
    roots.first = f.x1;
    roots.second = f.x2;
    return roots;
}

}  // namespace aw
