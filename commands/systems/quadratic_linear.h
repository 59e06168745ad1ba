#pragma once
// A parabola with a line; two parabolas.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void sd(Form1& form, UiPort& ui);
void rt(Form1& form, UiPort& ui);

}  // namespace aw
