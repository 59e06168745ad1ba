#pragma once
// The house figure, drawn in a parabola's frame from the coefficient boxes.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void drawHouse(Form1& form, UiPort& ui);

}  // namespace aw
