#pragma once
// The reciprocal equation of the fourth degree, solved by two substitutions.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveReciprocalQuartic(Form1& form, UiPort& ui);

}  // namespace aw
