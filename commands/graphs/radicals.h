#pragma once
// The function with radicals, y = a·x + b·√x + c or y = √x.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void plotRadicalFunction(Form1& form, UiPort& ui);

}  // namespace aw
