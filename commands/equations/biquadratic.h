#pragma once
// Biquadratic and sixth-degree equations, solved through a quadratic in t.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveBiquadraticEquation(Form1& form, UiPort& ui);
void solveSexticEquation(Form1& form, UiPort& ui);

}  // namespace aw
