#include "commands/registry.h"

#include "commands/analysis/derivative.h"
#include "commands/analysis/properties.h"
#include "commands/equations/biquadratic.h"
#include "commands/equations/cubic.h"
#include "commands/equations/fractional.h"
#include "commands/equations/reciprocal.h"
#include "commands/equations/trig_irrational.h"
#include "commands/graphs/cubic_parabola.h"
#include "commands/graphs/hyperbola.h"
#include "commands/graphs/quartic.h"
#include "commands/graphs/radicals.h"
#include "commands/graphs/waves.h"
#include "commands/puzzles/logic.h"
#include "commands/puzzles/triangle_golden.h"
#include "commands/quadratic/house.h"
#include "commands/quadratic/inequality.h"
#include "commands/quadratic/parabola.h"
#include "commands/quadratic/solver.h"
#include "commands/shell/coefficients.h"
#include "commands/shell/screen.h"
#include "commands/systems/fraction_substitution.h"
#include "commands/systems/quadratic_linear.h"
#include "commands/systems/sum_product.h"
#include "commands/systems/trinomials.h"

namespace aw {

const CommandTable& commandTable() {
    using T = Trigger;
    static const CommandTable table = {
        {"dg", "ввод чисел1", T::MenuEntry, dg},
        {"je", "квадратное уравнение1", T::MenuEntry, je},
        {"sf", "квадратичная функция", T::MenuEntry, sf},
        {"xc", "система суммы и произведения чисел", T::MenuEntry, xc},
        {"sq", "квадратное уравнение", T::MenuEntry, sq},
        {"po", "подстановочная система", T::MenuEntry, po},
        {"input", "ввод коэффицентов", T::MenuEntry, input},
        {"sw", "квадратное неравенство", T::MenuEntry, sw},
        {"sd", "система квадратного и линейного уравнений", T::MenuEntry, sd},
        {"rt", "системам двух квадратных уравнений", T::MenuEntry, rt},
        {"fl", "система дробного и линейного уравнений", T::MenuEntry, fl},
        {"ml", "возвратное уравнение четвёртой степени", T::MenuEntry, ml},
        {"gn", "система двух квадратных трёхчленов", T::MenuEntry, gn},
        {"ft", "золотое сечение или последователность Фионабаччи", T::MenuEntry, ft},
        {"mp", "задача о неравестве треугольника", T::MenuEntry, mp},
        {"tp", "построение гиперболы", T::MenuEntry, tp},
        {"aq", "биквадратное уравнение", T::MenuEntry, aq},
        {"ax", "построение кубической параболы", T::MenuEntry, ax},
        {"ag", "построение функции в радикалах", T::MenuEntry, ag},
        {"cv", "уравнение шестой степени", T::MenuEntry, cv},
        {"ce", "построение косинусоиды", T::MenuEntry, ce},
        {"pi", "построение функции четвёртой степени", T::MenuEntry, pi},
        {"cd", "построение синусоиды ", T::MenuEntry, cd},
        {"es", "решение тригонометрического уравнения первого типа", T::MenuEntry, es},
        {"af", "решение иррационального уравнения первого типа", T::MenuEntry, af},
        {"mz", "программа для решения кубических уравнений", T::MenuEntry, mz},
        {"vc", "система суммы квадратов и произведения чисел", T::MenuEntry, vc},
        {"fv", "определение свойств  функций", T::MenuEntry, fv},
        {"bn", "решение дробно-рациональных уравнений", T::MenuEntry, bn},
        {"nm", "вычисленние производной функций", T::MenuEntry, nm},
        {"nv", "логическая задача №1", T::MenuEntry, nv},
        {"inst1", "инструкция", T::MenuEntry, inst1},
        {"Command1", "домик", T::Button, Command1},
        {"Command4", "Вторая Олимипиадная задача", T::Button, Command4},
        {"Command5", "очистка экрана", T::Button, Command5},
        {"Picture1", "щелчок по рисунку", T::CanvasClick, Picture1Click},
    };
    return table;
}

}  // namespace aw
