#pragma once
// The quadratic inequality, solved on the parabola's plot.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveQuadraticInequality(Form1& form, UiPort& ui);

}  // namespace aw
