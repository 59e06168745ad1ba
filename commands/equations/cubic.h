#pragma once
// The cubic equation solved from a divisor of its free term.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveCubicEquation(Form1& form, UiPort& ui);

}  // namespace aw
