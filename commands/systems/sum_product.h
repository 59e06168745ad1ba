#pragma once
// Systems of a sum (or a sum of squares) and a product of two numbers.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void xc(Form1& form, UiPort& ui);
void vc(Form1& form, UiPort& ui);

}  // namespace aw
