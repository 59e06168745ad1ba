#pragma once
// Two homogeneous quadratic trinomials, solved through the ratio x / y.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void gn(Form1& form, UiPort& ui);

}  // namespace aw
