#pragma once
// The hyperbola y = k / x.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void plotHyperbola(Form1& form, UiPort& ui);

}  // namespace aw
