#pragma once
// A fraction with a line; the substitution system.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveFractionLinearSystem(Form1& form, UiPort& ui);
void solveSubstitutionSystem(Form1& form, UiPort& ui);

}  // namespace aw
