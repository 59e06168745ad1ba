#include "commands/equations/fractional.h"

#include "commands/equations/reduced.h"
#include "core/number_text.h"

namespace aw {

namespace {

Value askNumber(UiPort& ui, const char* prompt) { return readNumber(ui.askText(prompt)); }
Value askNumberOr1(UiPort& ui, const char* prompt) { return readNumber(ui.askText(prompt, "1")); }

// A denominator r·x + s.
struct Denominator {
    Value r, s;
    bool vanishesAt(const Value& t) const { return r * t + s == 0; }
    bool vanishesEverywhere() const { return r == 0 && s == 0; }
};

}  // namespace

// (p1·x + q1)/(r1·x + s1) + (p2·x + q2)/(r2·x + s2) = S, multiplied by both
// denominators into a·x² + b·x + c = 0; a root fits when it leaves both
// denominators non-zero.
void solveFractionalEquation(Form1& f, UiPort& ui) {
    // Prompts kept as users know them: "коэффицент".
    const Value p1 = askNumberOr1(ui, "введите коэффицент при x в числителе первой дроби");
    const Value q1 = askNumber(ui, "введите свободный член в числителе первой дроби");
    const Value r1 = askNumberOr1(ui, "введите коэффицент при x в знаменателе первой дроби");
    const Value s1 = askNumber(ui, "введите свободный член в знаменателе первой дроби");
    ui.showMessage("коэффиценты для первой дроби приняты");
    const Value p2 = askNumberOr1(ui, "введите коэффицент при x в числителе второй дроби");
    const Value q2 = askNumber(ui, "введите свободный член в числителе второй дроби");
    const Value r2 = askNumberOr1(ui, "введите коэффицент при x в знаменателе второй дроби");
    const Value s2 = askNumber(ui, "введите свободный член в знаменателе второй дроби");
    ui.showMessage("коэффиценты для второй дроби приняты");
    const Value sum = askNumberOr1(ui, "данная сумма дробей =");

    // Each coefficient is 0 where its terms cancel, as exact arithmetic on them gives.
    f.a = p1 * r2 + p2 * r1 - r2 * (r1 * sum);
    f.b = p1 * s2 + q1 * r2 + p2 * s1 + q2 * r1 - s2 * (r1 * sum) - r2 * (s1 * sum);
    f.c = q1 * s2 + q2 * s1 - sum * s1 * s2;
    const Roots roots = solveOrLinear(f, ui);

    const Denominator first{r1, s1}, second{r2, s2};
    const auto fits = [&](const Value& t) { return !first.vanishesAt(t) && !second.vanishesAt(t); };
    switch (roots.count) {
        case Roots::Count::None: ui.showMessage("нет решения"); return;
        case Roots::Count::Every:
            // The cleared equation is 0 = 0, but a denominator that is 0 for every x allows none.
            ui.showMessage(first.vanishesEverywhere() || second.vanishesEverywhere()
                               ? "нет решения"
                               : "решений бесконечно много");
            return;
        case Roots::Count::One:
            if (roots.unshown) ui.offer("x", rootText(roots.first));  // the root of the linear equation
            ui.showMessage(fits(roots.firstChecked) ? "корень подходит" : "данный корень не подходит");
            return;
        case Roots::Count::Two:
            ui.showMessage(fits(roots.firstChecked) ? "первый корень подходит" : "первый корень не подходит");
            ui.showMessage(fits(roots.secondChecked) ? "второй корень подходит"
                                                     : "второй корень не подходит");
            return;
    }
}

}  // namespace aw
