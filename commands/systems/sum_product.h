#pragma once
// Systems of a sum (or a sum of squares) and a product of two numbers.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveSumProductSystem(Form1& form, UiPort& ui);
void solveSumOfSquaresSystem(Form1& form, UiPort& ui);

}  // namespace aw
