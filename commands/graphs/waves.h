#pragma once
// The sine and cosine waves.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void plotSine(Form1& form, UiPort& ui);
void plotCosine(Form1& form, UiPort& ui);

}  // namespace aw
