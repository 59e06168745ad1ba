/*
 * Handles the window's general actions: wiping the canvas, showing the instructions and marking
 * the x axis at a click. The instructions alternate message boxes with lists printed on the
 * canvas. The click handler draws over whatever plot is there, taking its range from the xLeft and
 * xRight fields, and uses the field x as its counter.
 */
#include "commands/shell/screen.h"

#include "commands/plotting/marks.h"
#include "core/counted_loop.h"

namespace aw {

namespace {

// Ticks beyond this many could not be told apart on the canvas.
constexpr double kMaxTicks = 100'000;
constexpr long kTicksBetweenReports = 1024;

void showAll(UiPort& ui, std::initializer_list<const char*> messages) {
    for (const char* m : messages) ui.showMessage(m);
}

void printAll(UiPort& ui, std::initializer_list<const char*> lines) {
    for (const char* l : lines) ui.printLine(Value(l));
}

}  // namespace

void clearScreen(Form1&, UiPort& ui) { ui.clearCanvas(); }

void showInstructions(Form1&, UiPort& ui) {
    // Texts kept letter for letter as users know them: "продцедуры", "квдратных",
    // "квадртичная", "коэффицентов", the double and trailing blanks.
    showAll(ui, {"Все продцедуры данной программы делятся на две категории",
                 "Одни решают задачи вычислительные", "Их список вы сейчас увидите на экране"});
    printAll(ui, {
                     "Квадратное уравнение",
                     "Решение системы двух квдратных уравнений",
                     "Решение системы квадратного и линейного уравнения",
                     "Решение системы дробного  и линейного уравнения",
                     "Решение системы двух квдратных трёхчленов",
                     "Биквадратное уравнение",
                     "уравнение шестой степени сводящееся к квадратному",
                     "Решение тригонометрического уравнения для sin(a)",
                     "Решение иррационального уравнения первого типа ",
                     "Кубическое уравнение",
                     "система суммы и произведения чисел",
                     "система суммы квадратов и произведения чисел",
                     "Решение дробно-рационального уравнения",
                     " ",
                     " ",
                     " ",
                 });
    // The canvas is not cleared between the two lists, so the three blank lines just printed are
    // what keeps them apart.
    showAll(ui, {"другие используются при создании графики", "Их список вы сейчас увидите на экране"});
    printAll(ui, {
                     "другие используются при создании графики",
                     "квадртичная функция",
                     "квадратное неравенство",
                     "построение гиперболы",
                     "построение кубической параболы",
                     "построение функции в радикалах",
                     "построение косинусоиды",
                     "построение графика функции четвёртой степени",
                     "построение синусоиды",
                 });
    showAll(ui, {"для их работы необходимо сначала задать коэффиценты",
                 "это можно сделать нажав на пункт ввод коэффицентов",
                 "или введя числа в 5-е, 6-е, и 7-е текстовые окна и нажав на пункт ввод чисел1",
                 "Кнопка с названием ОЧИСТКА ЭКРАНА сотрёт любые рисунки на поле после нажатия на неё",
                 "Вычислительные программы являются независимыми", "Вызывайте их просто кликая на них",
                 "ДА ЗДРАВСТВУЕТ ХАЛЯВА, УЧЁБА ОТМЕНЯЕТСЯ"});
    // Wipes both lists once the last message has been shown, leaving an empty canvas for the next
    // command.
    ui.clearCanvas();
}

void markAxisOnClick(Form1& f, UiPort& ui) {
    // The ends are converted once, before the loop, because each progress report measures against
    // them.
    const double first = toDouble(f.xLeft), last = toDouble(f.xRight);
    long ticks = 0;
    // Ticks start at xLeft itself and go up by 1, so they need not be whole numbers: a range from
    // -2.5 to 2.5 gives -2.5, -1.5, -0.5, 0.5, 1.5 and 2.5.
    countedLoop(
        f.x, f.xLeft, f.xRight, 1,
        [&] {
            const double at = toDouble(f.x);
            ui.plotPoint(at, 0);
            // Before any plot the counter starts empty; its tick reads 0.
            ui.printLabel(f.x.isEmpty() ? Value(0) : f.x);
            // With a range from -5000 to 5000 the first report comes at x = -3977 and gives 1023 /
            // 10000, about 0.10. By then the counter has moved 1023 units, so the divisor cannot
            // be zero.
            if (++ticks % kTicksBetweenReports == 0) ui.progress((at - first) / (last - first));
        },
        kMaxTicks);
    // The origin gets its own dot and label because the ticks can step over 0, as in a range
    // starting at -2.5. The field x ends as 0, so a root an earlier command left there is lost.
    f.x = 0;
    ui.plotPoint(0, 0);
    markOrigin(ui);
    ui.printLabel(0);
}

}  // namespace aw
