/*
 * Solves a quadratic in t, then turns its roots into x with the function the caller supplies. The
 * form's fields carry the result between the two steps: the solver's d picks the branch, and each
 * root is replaced in place.
 */
#include "commands/equations/back_substitution.h"

#include "commands/equations/reduced.h"
#include "commands/shell/coefficients.h"

namespace aw {

void solveThroughBackSubstitution(Form1& f, UiPort& ui, const BackSubstitution& how) {
    const auto say = [&](const char* text) {
        if (how.where == BackSubstitution::Where::Label15)
            ui.setCaption(Label::Label15, text);
        else
            ui.showMessage(text);
    };
    enterCoefficients(f, ui);
    if (!solveQuadratic(f, ui)) return;
    if (f.d < 0) {
        say(how.noRoot);
        return;
    }
    if (f.d == 0) {
        say(how.oneRoot);
        f.x = how.back(f.x);
        ui.setCaption(Label::Label19, "x =" + rootText(f.x));
        return;
    }
    say(how.twoRoots);
    // With a cube root as back, t = 8 becomes 2.
    f.x1 = how.back(f.x1);
    f.x2 = how.back(f.x2);
    ui.setCaption(Label::Label19, "x1 =" + rootText(f.x1));
    ui.setCaption(Label::Label20, "x2 =" + rootText(f.x2));
}

}  // namespace aw
