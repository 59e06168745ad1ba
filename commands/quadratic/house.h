#pragma once
// The house figure, drawn in a parabola's frame from the coefficient boxes.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void Command1(Form1& form, UiPort& ui);

}  // namespace aw
