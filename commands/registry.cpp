#include "commands/registry.h"

#include "commands/analysis/derivative.h"
#include "commands/analysis/properties.h"
#include "commands/command_help.h"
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
    // Each row: the control's name (what scripts and the replay use), its
    // caption exactly as on the window, how it is triggered, and the function.
    static const CommandTable table = withHelp({
        {"dg", "ввод чисел1", T::MenuEntry, readCoefficientBoxes},
        {"je", "квадратное уравнение1", T::MenuEntry, emptyQuadraticEntry},
        {"sf", "квадратичная функция", T::MenuEntry, plotParabola},
        {"xc", "система суммы и произведения чисел", T::MenuEntry, solveSumProductSystem},
        {"sq", "квадратное уравнение", T::MenuEntry, solveQuadraticEquation},
        {"po", "подстановочная система", T::MenuEntry, solveSubstitutionSystem},
        // Caption kept as users know it: "коэффицентов".
        {"input", "ввод коэффицентов", T::MenuEntry, enterCoefficients},
        {"sw", "квадратное неравенство", T::MenuEntry, solveQuadraticInequality},
        {"sd", "система квадратного и линейного уравнений", T::MenuEntry, solveQuadraticLinearSystem},
        // Caption kept as users know it: the dative "системам".
        {"rt", "системам двух квадратных уравнений", T::MenuEntry, solveTwoQuadraticsSystem},
        {"fl", "система дробного и линейного уравнений", T::MenuEntry, solveFractionLinearSystem},
        {"ml", "возвратное уравнение четвёртой степени", T::MenuEntry, solveReciprocalQuartic},
        {"gn", "система двух квадратных трёхчленов", T::MenuEntry, solveTwoTrinomialsSystem},
        // Caption kept as users know it: "последователность Фионабаччи".
        {"ft", "золотое сечение или последователность Фионабаччи", T::MenuEntry, printGoldenSectionSequence},
        // Caption kept as users know it: "неравестве".
        {"mp", "задача о неравестве треугольника", T::MenuEntry, checkTriangleInequality},
        {"tp", "построение гиперболы", T::MenuEntry, plotHyperbola},
        {"aq", "биквадратное уравнение", T::MenuEntry, solveBiquadraticEquation},
        {"ax", "построение кубической параболы", T::MenuEntry, plotCubicParabola},
        {"ag", "построение функции в радикалах", T::MenuEntry, plotRadicalFunction},
        {"cv", "уравнение шестой степени", T::MenuEntry, solveSexticEquation},
        {"ce", "построение косинусоиды", T::MenuEntry, plotCosine},
        {"pi", "построение функции четвёртой степени", T::MenuEntry, plotQuartic},
        // Caption kept as users know it, with its trailing blank.
        {"cd", "построение синусоиды ", T::MenuEntry, plotSine},
        {"es", "решение тригонометрического уравнения первого типа", T::MenuEntry,
         solveTrigonometricEquation},
        {"af", "решение иррационального уравнения первого типа", T::MenuEntry, solveIrrationalEquation},
        {"mz", "программа для решения кубических уравнений", T::MenuEntry, solveCubicEquation},
        {"vc", "система суммы квадратов и произведения чисел", T::MenuEntry, solveSumOfSquaresSystem},
        // Caption kept as users know it, with its double blank.
        {"fv", "определение свойств  функций", T::MenuEntry, analyseFunctionProperties},
        {"bn", "решение дробно-рациональных уравнений", T::MenuEntry, solveFractionalEquation},
        // Caption kept as users know it: "вычисленние".
        {"nm", "вычисленние производной функций", T::MenuEntry, computeDerivative},
        {"nv", "логическая задача №1", T::MenuEntry, solveLogicPuzzle},
        {"inst1", "инструкция", T::MenuEntry, showInstructions},
        {"Command1", "домик", T::Button, drawHouse},
        // Caption kept as users know it: "Олимипиадная".
        {"Command4", "Вторая Олимипиадная задача", T::Button, solveOlympiadPuzzle},
        {"Command5", "очистка экрана", T::Button, clearScreen},
        {"Picture1", "щелчок по рисунку", T::CanvasClick, markAxisOnClick},
    });
    return table;
}

}  // namespace aw
