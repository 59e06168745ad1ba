#pragma once
// Derivative, extremum and tangent of a polynomial of degree 1 to 3.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void computeDerivative(Form1& form, UiPort& ui);

}  // namespace aw
