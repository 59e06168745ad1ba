#pragma once
// The sine and cosine waves.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void cd(Form1& form, UiPort& ui);
void ce(Form1& form, UiPort& ui);

}  // namespace aw
