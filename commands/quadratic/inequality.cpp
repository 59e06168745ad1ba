#include "commands/quadratic/inequality.h"

#include "commands/plotting/pens.h"
#include "commands/quadratic/parabola.h"
#include "core/number_text.h"

namespace aw {

namespace {

// The marks on the parabola's plot: red segments of the x axis where the
// inequality holds, light-yellow dots at the roots, the range in two boxes.
struct Marks {
    const Form1& f;
    UiPort& ui;

    void segment(const Value& from, const Value& to) {
        ui.drawLine(toDouble(from), 0, toDouble(to), 0, paletteColor(Palette::Red));
    }
    void mark(const Value& at) { ui.plotPoint(toDouble(at), 0, paletteColor(Palette::LightYellow)); }
    void mark(float at) { ui.plotPoint(at, 0, paletteColor(Palette::LightYellow)); }
    void range() {
        ui.setText(TextBox::Text11, formatNumber(f.xLeft, Decimals::OneOrTwo));
        ui.setText(TextBox::Text12, formatNumber(f.xRight, Decimals::OneOrTwo));
    }
    void roots() {
        mark(f.x1);
        mark(f.x2);
    }
    void outsideRoots() {
        segment(f.xLeft, f.x2);
        segment(f.x1, f.xRight);
    }
    void wholeRange() { segment(f.xLeft, f.xRight); }
    // True everywhere but at the double root: the two cases differ in the pen
    // they leave and in the spelling of their first message.
    void allButRoot(bool penBackToLines, const char* notAtRoot) {
        ui.setPenWidth(kLinePen);
        wholeRange();
        ui.setPenWidth(kDotPen);
        mark(f.xVertex);
        if (penBackToLines) ui.setPenWidth(kLinePen);
        ui.showMessage(notAtRoot);
        ui.showMessage("При остальных x неравенство верно");
    }
};

}  // namespace

void solveQuadraticInequality(Form1& f, UiPort& ui) {
    plotParabola(f, ui);
    // English, as users know it.
    const Value s = ui.askText("input the sign of the inequality");
    const bool up = f.a > 0, down = f.a < 0;
    const bool greater = s == ">", less = s == "<";
    Marks m{f, ui};
    if (f.d > 0) {
        if (up && greater) {
            m.range();
            ui.setPenWidth(kLinePen);
            m.outsideRoots();
            ui.setPenWidth(kDotPen);
            m.roots();
            m.range();
        } else if (down && less) {
            m.outsideRoots();
            ui.setPenWidth(kDotPen);
            m.roots();
            ui.setPenWidth(kLinePen);
        } else if ((up && less) || (down && greater)) {
            ui.setPenWidth(kLinePen);
            m.segment(f.x1, f.x2);
            ui.setPenWidth(kDotPen);
            m.roots();
            ui.setPenWidth(kLinePen);
        }
    } else if (f.d == 0) {
        if ((up && less) || (down && greater)) {
            ui.showMessage("нет решения");
        } else if (down && less) {
            m.allButRoot(false, "Неравенство не верно при корне исходного уравнения");
        } else if (up && greater) {
            m.allButRoot(true, "Неравенство не верно при корне исходого уравнения");
        }
    } else if ((up && less) || (down && greater)) {
        ui.showMessage("нет решения");
    } else if ((down && less) || (up && greater)) {
        ui.setPenWidth(kLinePen);
        m.range();
        m.wholeRange();
        ui.showMessage("Неравенство верно при любом x");
    }
}

}  // namespace aw
