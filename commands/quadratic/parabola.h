#pragma once
// The parabola plot: the graph of y = a·x² + b·x + c in a frame taken from its roots or vertex.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void plotParabola(Form1& form, UiPort& ui);

}  // namespace aw
