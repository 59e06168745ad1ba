/*
 * Serves the systems before and after they solve. First it turns the coefficient entry into a
 * trinomial held apart from the form's fields; later it turns the roots into messages, labels and
 * offered pairs. In between, the caller builds its equation in a, b and c and solves it. The
 * ordinate functions it passes are called here, once for each root reported.
 */
#include "commands/systems/solutions.h"

#include "commands/shell/coefficients.h"
#include "core/number_text.h"

namespace aw {

Value Trinomial::at(const Value& x) const { return (a * power(x, 2)) + (b * x) + c; }

bool Trinomial::vanishesAt(const Value& x) const { return at(x) == 0; }

Trinomial enterTrinomial(Form1& f, UiPort& ui) {
    enterCoefficients(f, ui);
    // Only the returned copies are trimmed: a third comes back as 0.333333333333333, while nothing
    // is written back to f.a, f.b or f.c.
    const auto retyped = [](const Value& v) { return readNumber(numberText(v)); };
    return {retyped(f.a), retyped(f.b), retyped(f.c)};
}

namespace {

std::string shown(const Value& v, std::optional<Decimals> pattern) {
    return pattern ? formatNumber(v, *pattern) : numberText(v);
}

}  // namespace

void reportSolutions(UiPort& ui, const Roots& roots, const Report& report, const Ordinate& first,
                     const Ordinate& second) {
    switch (roots.count) {
        case Roots::Count::None: ui.showMessage(report.none); return;
        case Roots::Count::Every:
            // Only the systems whose built equation can lose its x² term get
            // here, and they all speak English.
            ui.showMessage("infinitely many solutions");
            return;
        case Roots::Count::One: {
            ui.showMessage(report.one);
            const Value y = first(roots.first);
            // The pointer is tested, not the text: an empty gap still writes the label, and only
            // nullptr leaves it alone.
            if (report.gap)
                ui.setCaption(Label::Label17,
                              std::string("y =") + report.gap + formatNumber(y, Decimals::OneOrTwo));
            // The root is offered only where sq did not show it in Label19.
            ui.offerTogether(Together::Solution,
                             {{"x", formatNumber(roots.first, Decimals::OneOrTwo), !roots.unshown},
                              {"y", shown(y, report.offerOne)}});
            return;
        }
        case Roots::Count::Two: {
            ui.showMessage(report.two);
            // Both ordinates are worked out before either label is written, so an
            // ArithmeticFailure from the second leaves no label changed, though the message is
            // already shown.
            const Value y1 = first(roots.first);
            const Value y2 = second(roots.second);
            if (report.gap) {
                ui.setCaption(Label::Label17,
                              std::string("y1 =") + report.gap + formatNumber(y1, Decimals::OneOrTwo));
                ui.setCaption(Label::Label18,
                              std::string("y2 =") + report.gap + formatNumber(y2, Decimals::OneOrTwo));
            }
            // The roots are in Label19 and Label20; each goes with its ordinate.
            ui.offerTogether(Together::Solution, {{"x1", formatNumber(roots.first, Decimals::OneOrTwo), true},
                                                  {"y1", shown(y1, report.offerFirst)}});
            // A second call keeps the pairs apart: for a sum of 5 with roots 2 and 3, the offers
            // are (2, 3) and (3, 2).
            ui.offerTogether(Together::Solution,
                             {{"x2", formatNumber(roots.second, Decimals::OneOrTwo), true},
                              {"y2", shown(y2, report.offerSecond)}});
            return;
        }
    }
}

}  // namespace aw
