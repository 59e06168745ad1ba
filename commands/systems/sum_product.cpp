#include "commands/systems/sum_product.h"

#include "commands/systems/solutions.h"
#include "core/number_text.h"

namespace aw {

void solveSumProductSystem(Form1& f, UiPort& ui) {
    const Value S = readNumber(ui.askText("введите значение суммы неизвестных"));
    const Value P = readNumber(ui.askText("введите значение произведения неизвестных"));
    f.a = 1;
    f.b = -S;
    f.c = P;
    const Roots roots = solveOrLinear(f, ui);
    const auto y = [&](const Value& x) { return S - x; };
    reportSolutions(ui, roots,
                    Report()
                        .noSolution("нет решения")
                        .oneSolution("1 решение")
                        .twoSolutions("2 решения")
                        .labelGap("")
                        .offerOneAs(Decimals::OneOrTwo)
                        .offerFirstAs(Decimals::AtMostOne)
                        .offerSecondAs(Decimals::OneOrTwo),
                    y, y);
}

namespace {

// One half of vc: x + y = sum and x·y = P, so x solves t² − sum·t + P = 0.
void sumHalf(Form1& f, UiPort& ui, const Value& sum, const Value& P) {
    f.a = 1;
    f.b = -sum;
    f.c = P;
    const Roots roots = solveOrLinear(f, ui);
    // With P = 0 one root is 0, where P / x is 0 / 0; its partner is the rest of the sum.
    const auto y = [&](const Value& x) { return x == 0 ? sum - x : P / x; };
    const char* one = "Для первого значения корня есть всего одно решение";
    reportSolutions(ui, roots,
                    Report()
                        .noSolution("нет решения")
                        .oneSolution(one)
                        .twoSolutions("два решения")
                        .offerEachAs(Decimals::OneOrTwo),
                    y, y);
}

}  // namespace

void solveSumOfSquaresSystem(Form1& f, UiPort& ui) {
    // Q is kept in single precision, with the rounding that brings.
    const Value q = asSingle(readNumber(ui.askText("введите значение суммы квадратов неизвестных", "1")));
    f.xVertex = toSingle(q);
    const Value P = readNumber(ui.askText("введите значение произведения чисел", "1"));
    // (x + y)² = Q + 2·P, in double precision from the single-precision Q.
    const Value square = q + 2 * P;
    const char* between = "Вычисляем решения для отрицательного значения первого выражения";
    if (square < 0) {  // neither half has a real sum
        ui.showMessage("нет решения");
        ui.showMessage(between);
        ui.showMessage("нет решения");
        return;
    }
    const Value sum = squareRoot(square);
    sumHalf(f, ui, sum, P);
    ui.showMessage(between);
    sumHalf(f, ui, -sum, P);
}

}  // namespace aw
