#pragma once
// Properties of a linear function: evenness, oddness, monotony.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void analyseFunctionProperties(Form1& form, UiPort& ui);

}  // namespace aw
