#pragma once
// The trigonometric and the irrational equation of the first type.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveTrigonometricEquation(Form1& form, UiPort& ui);
void solveIrrationalEquation(Form1& form, UiPort& ui);

}  // namespace aw
