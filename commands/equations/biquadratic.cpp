#include "commands/equations/biquadratic.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "commands/equations/back_substitution.h"
#include "commands/equations/reduced.h"
#include "commands/shell/coefficients.h"

namespace aw {

namespace {

// The roots of the equation of the fourth degree, not those of the quadratic in t.
void offerRoots(UiPort& ui, std::initializer_list<std::pair<const char*, Value>> roots) {
    std::vector<Offered> offered;
    for (const auto& [name, root] : roots) offered.push_back({name, rootText(root)});
    ui.offerTogether(Together::Roots, offered);
}

}  // namespace

// a·x⁴ + b·x² + c = 0 through t = x²: each positive root t gives ±√t.
void solveBiquadraticEquation(Form1& f, UiPort& ui) {
    enterCoefficients(f, ui);
    if (!solveQuadratic(f, ui)) return;
    if (f.d < 0) {
        ui.showMessage("нет решения");
        return;
    }
    if (f.d == 0) {
        if (f.x < 0) {
            ui.showMessage("нет решения для исходного уравнения");
        } else if (f.x > 0) {
            ui.showMessage("2 корня для исходного уравнения");
            f.x1 = squareRoot(f.x);
            f.x2 = -squareRoot(f.x);
            offerRoots(ui, {{"x1", f.x1}, {"x2", f.x2}});
        }
        return;
    }
    // Taken before x1 and x2 change: they decide every case below.
    const Value s = f.x1 + f.x2;
    const Value p = f.x1 * f.x2;
    if (s > 0 && p > 0) {
        f.x1 = squareRoot(f.x1);
        f.x2 = squareRoot(f.x2);
        offerRoots(ui, {{"x1", f.x1}, {"-x1", -f.x1}, {"x2", f.x2}, {"-x2", -f.x2}});
    } else if (s < 0 && p > 0) {
        ui.showMessage("Уравнение не имеет действительных корней");
    } else if (p < 0) {
        // Opposite signs: the positive root gives ±√t. A positive sum offers the
        // roots as it always has; any other sum also says how many there are,
        // as the double root does.
        if (!(s > 0)) ui.showMessage("2 корня для исходного уравнения");
        const Value positive = f.x1 > 0 ? f.x1 : f.x2;
        f.x1 = squareRoot(positive);
        f.x2 = -squareRoot(positive);
        offerRoots(ui, {{"x1", f.x1}, {"x2", f.x2}});
    } else {
        // p = 0, a root t = 0, which gives x = 0; the other root is s itself and
        // gives ±√s when it is positive.
        if (s > 0) {
            ui.showMessage("3 корня для исходного уравнения");
            f.x1 = squareRoot(s);
            f.x2 = -squareRoot(s);
            offerRoots(ui, {{"x", Value(0.0)}, {"x1", f.x1}, {"x2", f.x2}});
        } else {
            ui.showMessage("1 корень для исходного уравнения");
            offerRoots(ui, {{"x", Value(0.0)}});
        }
    }
}

// a·x⁶ + b·x³ + c = 0 through t = x³: each root t gives the real cube root.
void solveSexticEquation(Form1& f, UiPort& ui) {
    BackSubstitution how;
    how.back = cubeRoot;
    how.where = BackSubstitution::Where::Label15;
    how.noRoot = "нет дйствительных корней";  // kept as users know it: "дйствительных"
    how.oneRoot = "один корень двойной кратности";
    how.twoRoots = "два корня";
    solveThroughBackSubstitution(f, ui, how);
}

}  // namespace aw
