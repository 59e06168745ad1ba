#pragma once
// Two homogeneous quadratic trinomials, solved through the ratio x / y.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveTwoTrinomialsSystem(Form1& form, UiPort& ui);

}  // namespace aw
