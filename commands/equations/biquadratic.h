#pragma once
// Biquadratic and sixth-degree equations, solved through a quadratic in t.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void aq(Form1& form, UiPort& ui);
void cv(Form1& form, UiPort& ui);

}  // namespace aw
