#pragma once
// Properties of a linear function: evenness, oddness, monotony.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void fv(Form1& form, UiPort& ui);

}  // namespace aw
