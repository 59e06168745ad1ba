#pragma once
// The hyperbola y = k / x.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void tp(Form1& form, UiPort& ui);

}  // namespace aw
