#pragma once
// The triangle inequality and the golden-section sequence.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void mp(Form1& form, UiPort& ui);
void ft(Form1& form, UiPort& ui);

}  // namespace aw
