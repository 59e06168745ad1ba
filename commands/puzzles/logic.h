#pragma once
// Two logic puzzles solved by trying every combination of truth values.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void nv(Form1& form, UiPort& ui);
void Command4(Form1& form, UiPort& ui);

}  // namespace aw
