#include "commands/equations/reciprocal.h"

#include "commands/equations/reduced.h"
#include "commands/quadratic/quadratic_roots.h"
#include "commands/shell/coefficients.h"

namespace aw {

namespace {

// How one substitution reports itself: its discriminant's label and the
// messages and boxes of each count of roots.
struct Substitution {
    Label discriminantLabel;
    const char* discriminantName;
    const char* noRoot;
    const char* oneRoot;
    const char* twoRoots;
    TextBox firstBox;
    TextBox secondBox;
};

// z = x + 1/x given: x² − z·x + 1 = 0 solved on the fields, so that they hold
// this equation's roots afterwards.
void substitute(Form1& f, UiPort& ui, Value z, const Substitution& s) {
    f.a = 1;
    f.b = -z;
    f.c = 1;
    using Verdict = QuadraticSolution::Kind;
    const QuadraticSolution q = solveQuadraticCoefficients(f.a, f.b, f.c);
    ui.setCaption(s.discriminantLabel, s.discriminantName + numberText(q.d));
    if (q.kind == Verdict::NoRealRoots) {
        ui.showMessage(s.noRoot);
        return;
    }
    if (q.kind == Verdict::DoubleRoot) {
        ui.showMessage(s.oneRoot);
        f.x = q.x;
        ui.setText(s.firstBox, rootText(f.x));
        return;
    }
    ui.showMessage(s.twoRoots);
    if (q.rootsFailure) throw *q.rootsFailure;
    f.x1 = q.x1;
    f.x2 = q.x2;
    ui.setText(s.firstBox, rootText(f.x1));
    ui.setText(s.secondBox, rootText(f.x2));
}

// The first substitution speaks English, "subsitution" included, as users know it.
const Substitution kOnlyZ = {Label::Label16,
                             "d1 =",
                             "no roots for the first subsitution",
                             "1 root for the subsitution",
                             "2 roots for the subsitution",
                             TextBox::Text8,
                             TextBox::Text9};
const Substitution kFirstZ = {Label::Label16, "d1 =",         "no real roots", "1 root",
                              "2 roots",      TextBox::Text8, TextBox::Text9};
const Substitution kSecondZ = {Label::Label21, "d2 =",          "нет корней",   "1 корень двойной кратности",
                               "2 корня",      TextBox::Text10, TextBox::Text11};

}  // namespace

// a·x⁴ + b·x³ + c·x² + b·x + a = 0: divided by x², z = x + 1/x gives
// a·z² + b·z + (c − 2a) = 0, and each root z its own equation in x.
void solveReciprocalQuartic(Form1& f, UiPort& ui) {
    enterCoefficients(f, ui);
    f.c = f.c - 2 * f.a;
    if (!solveQuadratic(f, ui)) return;
    ui.setCaption(Label::Label15, "дискриминант уравнения после замены =" + numberText(f.d));
    Value z2;  // read as 0 unless the equation in z has two roots
    if (f.d < 0) {
        // English, as users know it.
        ui.showMessage("no solution");
    } else if (f.d == 0) {
        substitute(f, ui, f.x, kOnlyZ);
    } else {
        ui.showMessage("calculating the roots for the first substitution");
        const Value z1 = f.x1;
        z2 = f.x2;
        substitute(f, ui, z1, kFirstZ);
    }
    ui.showMessage("вычисляем корни для второй замены");
    substitute(f, ui, z2, kSecondZ);
}

}  // namespace aw
