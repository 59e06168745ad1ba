#include "commands/analysis/properties.h"

#include "core/number_text.h"

namespace aw {

// y = k·x + u: evenness, oddness and monotony, decided from k and u.
void analyseFunctionProperties(Form1& f, UiPort& ui) {
    const Value n = readNumber(ui.askText("введите функцию"));
    Value k, u;  // read as 0 when they are not asked
    if (n == 0) {
        k = readNumber(ui.askText("введите k"));
        u = readNumber(ui.askText("введите u"));
        f.x = f.xLeft - 1;
        f.xVertex = toSingle(k * f.x + u);
        // The verdicts rest on k and u as typed. At any point p ≠ 0 exact
        // arithmetic gives k·(−p) + u = k·p + u just when k = 0, and
        // −(k·(−p) + u) = k·p + u just when u = 0; computed values round, and
        // a tiny k vanishes beside u. The value at −x is still worked out, as
        // the steps go, and fails where it leaves the range.
        static_cast<void>(k * (-f.x) + u);
        if (k == 0) ui.printLine("функция четная");
        if (u == 0) ui.printLine("функция нечетная");
    } else {
        ui.showMessage("фукция не обладает свойствами четности или нечетности");
    }
    f.x = f.xRight;
    // f1 and f0 are worked out as the steps go; the slope as typed decides.
    [[maybe_unused]] const Value f1 = k * f.x + u;
    f.x1 = f.xRight - 1;
    [[maybe_unused]] const Value f0 = k * f.x1 + u;
    if (k > 0) ui.printLine("функция возрастающая");
    if (k < 0) ui.printLine("функция убывающая");
    ui.showMessage("наибольшего или наименьшего значения функция не имеет");
}

}  // namespace aw
