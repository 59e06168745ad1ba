#pragma once
// The quadratic equation a·x² + b·x + c = 0, which nearly every command runs.

#include "commands/quadratic/quadratic_roots.h"
#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

// Solves for the a, b and c of the fields. For a = 0 it only says so in
// Label15; otherwise it sets d and, by its sign, x (d = 0) or x1 and x2 (d > 0),
// and shows them. Fields a branch does not write keep their values.
void solveQuadraticEquation(Form1& form, UiPort& ui);
// sq, giving what it worked out (solveQuadraticCoefficients) as it shows it.
QuadraticSolution presentQuadratic(Form1& form, UiPort& ui);
// "квадратное уравнение1": does nothing.
void emptyQuadraticEntry(Form1& form, UiPort& ui);

// For the commands that run sq as a step. sq never changes a, so a = 0 after
// it is its refusal; d, x, x1 and x2 then still hold an earlier equation's
// results, which must not be reported as this one's.

// Runs sq; false when it refused a zero leading coefficient.
bool solveQuadratic(Form1& form, UiPort& ui);

struct Roots {
    enum class Count { None, One, Two, Every };
    Count count = Count::None;
    Value first, second;  // the one root, or the two roots in sq's order
    // The same roots for a check on them: exact to rounding even where the
    // formula loses the smaller of two roots to cancellation.
    Value firstChecked, secondChecked;
    // The one root is not the double root sq showed in Label19 (it came from
    // the linear equation, or a command dropped its partner), so it is offered too.
    bool unshown = false;
};

// Runs sq on a, b and c. Where sq refuses a zero leading coefficient the
// equation is linear, b·x + c = 0, and is solved here; its one root is left in
// the field x, where sq leaves a double root.
Roots solveOrLinear(Form1& form, UiPort& ui);

}  // namespace aw
