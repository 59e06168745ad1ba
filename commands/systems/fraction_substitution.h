#pragma once
// A fraction with a line; the substitution system.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void fl(Form1& form, UiPort& ui);
void po(Form1& form, UiPort& ui);

}  // namespace aw
