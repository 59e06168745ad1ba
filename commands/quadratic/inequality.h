#pragma once
// The quadratic inequality, solved on the parabola's plot.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void sw(Form1& form, UiPort& ui);

}  // namespace aw
