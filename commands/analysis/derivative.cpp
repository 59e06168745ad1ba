/*
 * Asks for a polynomial's degree and runs the steps for it, from typed coefficients to captions
 * for the slope, the extrema and the tangent line. The quadratic and cubic cases work on the
 * shared form fields, overwriting some midway, so values needed later are first copied to locals.
 * Degree 1 asks for k and a point, and shows no tangent.
 */
#include "commands/analysis/derivative.h"

#include "commands/equations/reduced.h"
#include "commands/shell/coefficients.h"
#include "core/number_text.h"

namespace aw {

namespace {

// Texts kept letter for letter as users know them: "абциссы", and below "c*x+c" and "будет представлены".
constexpr const char* kAbscissaPrompt =
    "задайте значение абциссы точки для которой будет вычислена производная";
constexpr const char* kSlopeAtAbscissa = "производная данной функции при заданной абциссе =";
constexpr const char* kNoExtremum = "Точки экстремума данной функции определить нельзя";
constexpr const char* kTangentFollows = "уравнение касательной к данному графику выглядит так";

void showTangentHeading(UiPort& ui) {
    ui.showMessage(kTangentFollows);
    ui.setCaption(Label::Label16, "y = kx+u");
}

// y = k·x + u.
void linear(Form1& f, UiPort& ui) {
    ui.showMessage("вами выбрана линейная функция");
    ui.setCaption(Label::Label10, "выражение данной функции y = k*x + u ");
    ui.setCaption(Label::Label3, "производная данной функции d(y)/d(x) = k");
    const Value k = readNumber(ui.askText("k ="));
    // The point is stored in the field, but the slope shown is k whatever the point.
    f.x = readNumber(ui.askText(kAbscissaPrompt));
    ui.setCaption(Label::Label15, kSlopeAtAbscissa + numberText(k));
    ui.showMessage(kNoExtremum);
}

// y = a·x² + b·x + c: the slope at x0, the vertex, the tangent at x0.
void quadratic(Form1& f, UiPort& ui) {
    ui.showMessage("вами выбрана квадратичная функция");
    ui.setCaption(Label::Label10, "выражение данной функции y = a*x^2+b*x+c ");
    ui.setCaption(Label::Label3, "производная данной функции d(y)/d(x) = 2*a*x + b");
    enterCoefficients(f, ui);
    // Kept apart from f.x, which the vertex overwrites below while the tangent still needs this
    // point.
    const Value x0 = readNumber(ui.askText(kAbscissaPrompt));
    f.x = x0;
    const Value k = f.b + x0 * (2 * f.a);
    ui.setCaption(Label::Label15, kSlopeAtAbscissa + numberText(k));
    ui.showMessage("Ниже будет представлена точка экстремума данной функции");
    // With a = 0 the formula would divide by zero, so x is set to 0 and y comes out as c.
    f.x = f.a == 0 ? Value(0) : -f.b / (2 * f.a);
    const Value y = f.c + (f.b * f.x + f.a * (f.x * f.x));
    ui.setCaption(Label::Label19, "x =" + rootText(f.x));
    ui.setCaption(Label::Label17, "y =" + rootText(y));
    // The tangent meets the curve at x0, so u = y(x0) − k·x0. For a = 1, b = −2, c = 3, x0 = 2: k
    // = 2, y = 3, u = −1.
    const Value u = (f.a * (x0 * x0) + f.b * x0 + f.c) - x0 * k;
    showTangentHeading(ui);
    ui.setCaption(Label::Label21, "k =" + numberText(k));
    ui.setCaption(Label::Label22, "u =" + numberText(u));
}

// y = a·x³ + b·x² + c·x + m: the extrema where 3a·x² + 2b·x + c = 0, the
// tangent at x = 1.
void cubic(Form1& f, UiPort& ui) {
    ui.showMessage("вами выбрана кубическая функция");
    ui.setCaption(Label::Label10, "выражение данной функции y = a*x^3+b*x^2+c*x+c ");
    ui.setCaption(Label::Label3, "производная данной функции d(y)/d(x) = 3*a*x^2 + 2*b*x + c");
    ui.showMessage("Ниже будет представлены точки экстремума данной функции");
    enterCoefficients(f, ui);
    const Value m = readNumber(ui.askText("m =", "1"));
    // Copied before the fields turn into the derivative's coefficients; y() must go on using the
    // cubic's own.
    const Value a = f.a, b = f.b, c = f.c;
    const auto y = [&](const Value& t) { return cubicAt(a, b, c, m, t); };
    f.a = 3 * f.a;
    f.b = 2 * f.b;
    // For a = 1, b = 0, c = −12, m = 0 this solves 3x² − 12 = 0: roots ±2, values ∓16, then k = −9
    // and u = −2. On refusal the tangent is skipped too; with d < 0 it is still shown.
    if (!solveQuadratic(f, ui)) return;
    if (f.d == 0) {
        ui.setCaption(Label::Label17, "y =" + rootText(y(f.x)));
    } else if (f.d > 0) {
        ui.setCaption(Label::Label17, "y1 =" + rootText(y(f.x1)));
        ui.setCaption(Label::Label18, "y2 =" + rootText(y(f.x2)));
    }
    // Set only after the d = 0 branch has read the double root from this field.
    f.x = 1;
    const Value k = f.a + f.b + c;  // 3a + 2b + c, the slope at 1
    const Value u = y(f.x) - f.x * k;
    showTangentHeading(ui);
    ui.setCaption(Label::Label21, "k =" + rootText(k));
    ui.setCaption(Label::Label22, "u =" + rootText(u));
    ui.offer("x", rootText(f.x));
}

}  // namespace

void computeDerivative(Form1& f, UiPort& ui) {
    // A degree other than 1, 2 or 3, fractions included, matches no branch and ends the command.
    const Value n = readNumber(ui.askText("введите самую высокую степень многочлена от 1 до 3", "1"));
    if (n == 1) linear(f, ui);
    if (n == 2) quadratic(f, ui);
    if (n == 3) cubic(f, ui);
}

}  // namespace aw
