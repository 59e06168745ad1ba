#include "commands/puzzles/triangle_golden.h"

#include "core/counted_loop.h"
#include "core/number_text.h"

namespace aw {

bool triangleExists(const Value& a, const Value& b, const Value& c) {
    // Strict: a side equal to the sum of the other two gives no triangle, and
    // 0.1 + 0.2 is equal to 0.3 however the sum rounds.
    const auto longer = [](const Value& x, const Value& y, const Value& side) { return x + y > side; };
    // All three sums worked out, in this order, before the verdict: a sum out
    // of range fails whichever comes first.
    const bool p = longer(a, b, c);
    const bool q = longer(b, c, a);
    const bool r = longer(a, c, b);
    return p && q && r;
}

void checkTriangleInequality(Form1& f, UiPort& ui) {
    f.a = readNumber(ui.askText("задайте значение первой стороны"));
    f.b = readNumber(ui.askText("задайте значение второй стороны"));
    f.c = readNumber(ui.askText("задайте значение третьей стороны"));
    ui.setText(TextBox::Text14, numberText(f.a));
    ui.setText(TextBox::Text15, numberText(f.b));
    ui.setText(TextBox::Text16, numberText(f.c));
    if (triangleExists(f.a, f.b, f.c))
        ui.showMessage("Треугольник с заданными сторонами существует");
    else
        ui.showMessage("Треугольник с заданными сторонами не существует");
}

namespace {
constexpr double kMaxTerms = 1e6;
constexpr long kTermsBetweenReports = 4096;
}  // namespace

void printGoldenSectionSequence(Form1& f, UiPort& ui) {
    ui.clearCanvas();
    const Value s = readNumber(ui.askText("введите основание последовательности"));
    f.a = squareRoot(s);
    const Value n = readNumber(ui.askText("введите количество членов"));
    // Lines beyond the first few dozen fall below the canvas; a million is
    // already more than anyone reads, and more would keep the window busy.
    // The count as the loop takes it: its double.
    if (toDouble(n) > kMaxTerms) throw ArithmeticFailure(reason::kTooManyTerms);
    Value i;
    const double terms = toDouble(n);
    long printed = 0;
    countedLoop(i, 1, n, 1, [&] {
        f.a = squareRoot(1 + f.a);
        ui.printLine(f.a);
        if (++printed % kTermsBetweenReports == 0) ui.progress(printed / terms);
    });
}

}  // namespace aw
