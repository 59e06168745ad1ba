#pragma once
// The fourth-degree function, whole or its leading term alone.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void plotQuartic(Form1& form, UiPort& ui);

}  // namespace aw
