#pragma once
// The sum of two linear fractions equal to a number.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveFractionalEquation(Form1& form, UiPort& ui);

}  // namespace aw
