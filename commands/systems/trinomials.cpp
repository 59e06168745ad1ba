#include "commands/systems/trinomials.h"

#include "commands/quadratic/quadratic_roots.h"
#include "commands/systems/solutions.h"
#include "core/number_text.h"

namespace aw {

namespace {

const char* const kEveryPoint = "бесконечно много точек пересечения";

void offerPoint(UiPort& ui, const Value& x, const Value& y) {
    ui.offer("точка пересечения",
             "(" + formatNumber(x, Decimals::OneOrTwo) + "; " + formatNumber(y, Decimals::OneOrTwo) + ")");
}

// Read as the form a·x² + b·x·y + c·y².
Value discriminant(const Trinomial& q) { return discriminantOf(q.a, q.b, q.c); }

// x·y − z·w.
Value crossDifference(const Value& x, const Value& y, const Value& z, const Value& w) {
    return x * y - z * w;
}

// Whether the form takes a value of the sign of `side` (not 0) somewhere.
bool reaches(const Trinomial& q, const Value& side) {
    if (side > 0) return q.a > 0 || q.c > 0 || discriminant(q) > 0;
    return q.a < 0 || q.c < 0 || discriminant(q) > 0;
}

// Whether two forms vanish together on some line through the origin. Forms
// that are not proportional share a root exactly when their resultant is 0,
// and that root is real, since a complex one would bring its conjugate along.
bool shareALine(const Trinomial& p, const Trinomial& q) {
    const Value ab = crossDifference(p.a, q.b, q.a, p.b);
    const Value ac = crossDifference(p.a, q.c, q.a, p.c);
    const Value bc = crossDifference(p.b, q.c, q.b, p.c);
    if (ab == 0 && ac == 0 && bc == 0) return discriminant(p) >= 0 && discriminant(q) >= 0;
    return (ac * ac) - (ab * bc) == 0;
}

struct System {
    Trinomial first, second;  // the left sides, as trinomials in the ratio t = x / y
    Value d1, d2;             // the right sides
};

// The points on the line x = t·y. On a root of the ratio equation
// d1·q2(t) = d2·q1(t), so q1(t) is 0 exactly where d1 is (outside the case of
// two zero right sides): testing d1 picks the equation that still holds y,
// and is not misled by the rounding of an irrational ratio.
void pointsWithRatio(Form1& f, UiPort& ui, const System& s, const Value& t, const Value& tChecked) {
    const bool useFirst = s.d1 != 0;
    const Trinomial& q = useFirst ? s.first : s.second;
    // q(t) is 0 where the ratio is a root of q too: then y² = d / q(t) has no
    // solution, however close to 0 the rounded ratio brings q.
    f.a = q.vanishesAt(tChecked) ? Value(0.0) : q.at(t);
    f.b = 0;
    f.c = -(useFirst ? s.d1 : s.d2);
    const Roots ys = solveOrLinear(f, ui);
    switch (ys.count) {
        case Roots::Count::None: ui.showMessage("нет решения"); return;
        case Roots::Count::Every: ui.showMessage(kEveryPoint); return;  // not met: the right side is not 0
        case Roots::Count::One:
            ui.showMessage("1 точка пересечения");
            offerPoint(ui, t * ys.first, ys.first);
            return;
        case Roots::Count::Two:
            ui.showMessage("2 точки пересечения");
            offerPoint(ui, t * ys.first, ys.first);
            offerPoint(ui, t * ys.second, ys.second);
            return;
    }
}

// The points with y = 0, which have no ratio: a1·x² = d1 and a2·x² = d2. They
// exist only when the ratio equation has lost its t² term, d1·a2 = d2·a1, and
// then one of the two equations implies the other.
void pointsOnTheXAxis(UiPort& ui, const System& s) {
    Value square;
    if (s.first.a != 0)
        square = s.d1 / s.first.a;
    else if (s.second.a != 0)
        square = s.d2 / s.second.a;
    else
        return;  // 0 = d1 and 0 = d2: the case of two zero right sides
    if (!(square > 0)) return;
    const Value x = squareRoot(square);
    offerPoint(ui, x, 0);
    offerPoint(ui, -x, 0);
}

// The ratio equation is 0 = 0: the two equations are proportional.
void proportional(UiPort& ui, const System& s) {
    if (s.d1 == 0 && s.d2 == 0) {
        // Both forms are 0 at the origin, and on each line where they both vanish.
        if (shareALine(s.first, s.second)) {
            ui.showMessage(kEveryPoint);
        } else {
            ui.showMessage("1 точка пересечения");
            offerPoint(ui, 0, 0);
        }
        return;
    }
    // One equation with a right side other than 0 implies the other.
    const bool reached = s.d1 != 0 ? reaches(s.first, s.d1) : reaches(s.second, s.d2);
    ui.showMessage(reached ? kEveryPoint : "нет решения");
}

}  // namespace

void solveTwoTrinomialsSystem(Form1& f, UiPort& ui) {
    System s;
    s.first = enterTrinomial(f, ui);
    // Kept as users know it: "Кооффиценты".
    ui.showMessage("Кооффиценты первого уравнения введены");
    s.second = enterTrinomial(f, ui);
    ui.showMessage("Кооффиценты второго уравнения введены");
    s.d1 = readNumber(ui.askText("d1 ="));
    s.d2 = readNumber(ui.askText("d2 ="));
    // d1 times the second equation less d2 times the first: 0 on the right.
    f.a = crossDifference(s.d1, s.second.a, s.d2, s.first.a);
    f.b = crossDifference(s.d1, s.second.b, s.d2, s.first.b);
    f.c = crossDifference(s.d1, s.second.c, s.d2, s.first.c);
    const bool lostSquare = f.a == 0;
    const Roots ratios = solveOrLinear(f, ui);
    switch (ratios.count) {
        case Roots::Count::None: ui.showMessage("нет решения"); break;
        case Roots::Count::Every: proportional(ui, s); return;
        case Roots::Count::One: pointsWithRatio(f, ui, s, ratios.first, ratios.firstChecked); break;
        case Roots::Count::Two:
            pointsWithRatio(f, ui, s, ratios.first, ratios.firstChecked);
            pointsWithRatio(f, ui, s, ratios.second, ratios.secondChecked);
            break;
    }
    if (lostSquare) pointsOnTheXAxis(ui, s);
}

}  // namespace aw
