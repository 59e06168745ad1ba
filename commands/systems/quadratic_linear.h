#pragma once
// A parabola with a line; two parabolas.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveQuadraticLinearSystem(Form1& form, UiPort& ui);
void solveTwoQuadraticsSystem(Form1& form, UiPort& ui);

}  // namespace aw
