#include "commands/analysis/properties.h"

#include "core/number_text.h"

namespace aw {

// y = k·x + u: evenness and oddness at one point, monotony between two.
void analyseFunctionProperties(Form1& f, UiPort& ui) {
    const Value n = readNumber(ui.askText("введите функцию"));
    Value k, u;  // read as 0 when they are not asked
    if (n == 0) {
        k = readNumber(ui.askText("введите k"));
        u = readNumber(ui.askText("введите u"));
        f.x = f.xLeft - 1;
        f.xVertex = toSingle(k * f.x + u);
        // Compared in double precision, away from 0: at a point p ≠ 0 the
        // values k·p + u and k·(−p) + u of a linear function settle both
        // properties, whereas at 0 every function with u = 0 looks even.
        const Value p = f.x == 0 ? Value(1) : f.x;
        const Value y = k * p + u;
        const Value v = k * (-p) + u;
        if (v == y) ui.printLine("функция четная");
        if (-v == y) ui.printLine("функция нечетная");
    } else {
        // Kept as users know it: "фукция".
        ui.showMessage("фукция не обладает свойствами четности или нечетности");
    }
    f.x = f.xRight;
    const Value f1 = k * f.x + u;
    f.x1 = f.xRight - 1;
    const Value f0 = k * f.x1 + u;
    if (f0 < f1) ui.printLine("функция возрастающая");
    if (f0 > f1) ui.printLine("функция убывающая");
    ui.showMessage("наибольшего или наименьшего значения функция не имеет");
}

}  // namespace aw
