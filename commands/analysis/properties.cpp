#include "commands/analysis/properties.h"

#include "core/number_text.h"

namespace aw {

LinearProperties linearProperties(const Value& k, const Value& u) {
    // k·(−x) + u = k·x + u just when k = 0, and −(k·(−x) + u) = k·x + u just
    // when u = 0; values worked out at a point round, and a tiny k vanishes
    // beside u there.
    return {k == 0, u == 0, k > 0, k < 0};
}

// y = k·x + u: evenness, oddness and monotony, decided from k and u.
void analyseFunctionProperties(Form1& f, UiPort& ui) {
    const Value n = readNumber(ui.askText("введите функцию"));
    Value k, u;  // read as 0 when they are not asked
    if (n == 0) {
        k = readNumber(ui.askText("введите k"));
        u = readNumber(ui.askText("введите u"));
        f.x = f.xLeft - 1;
        f.xVertex = toSingle(k * f.x + u);
        // The value at −x is still worked out, as the steps go, and fails
        // where it leaves the range; k and u decide.
        static_cast<void>(k * (-f.x) + u);
        const LinearProperties parity = linearProperties(k, u);
        if (parity.even) ui.printLine("функция четная");
        if (parity.odd) ui.printLine("функция нечетная");
    } else {
        // Kept as users know it: "фукция".
        ui.showMessage("фукция не обладает свойствами четности или нечетности");
    }
    f.x = f.xRight;
    // f1 and f0 are worked out as the steps go; the slope as typed decides.
    [[maybe_unused]] const Value f1 = k * f.x + u;
    f.x1 = f.xRight - 1;
    [[maybe_unused]] const Value f0 = k * f.x1 + u;
    const LinearProperties monotony = linearProperties(k, u);
    if (monotony.increasing) ui.printLine("функция возрастающая");
    if (monotony.decreasing) ui.printLine("функция убывающая");
    ui.showMessage("наибольшего или наименьшего значения функция не имеет");
}

}  // namespace aw
