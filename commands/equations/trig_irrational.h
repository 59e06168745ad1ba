#pragma once
// The trigonometric and the irrational equation of the first type.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void es(Form1& form, UiPort& ui);
void af(Form1& form, UiPort& ui);

}  // namespace aw
