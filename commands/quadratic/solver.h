#pragma once
// The quadratic equation a·x² + b·x + c = 0, which nearly every command runs.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

// Solves for the a, b and c of the fields. For a = 0 it only says so in
// Label15; otherwise it sets d and, by its sign, x (d = 0) or x1 and x2 (d > 0),
// and shows them. Fields a branch does not write keep their values.
void sq(Form1& form, UiPort& ui);
// "квадратное уравнение1": does nothing.
void je(Form1& form, UiPort& ui);

}  // namespace aw
