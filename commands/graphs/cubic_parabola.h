#pragma once
// The cubic parabola, whole or its cubic term alone.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void plotCubicParabola(Form1& form, UiPort& ui);

}  // namespace aw
