#pragma once
// The cubic parabola, whole or its cubic term alone.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void ax(Form1& form, UiPort& ui);

}  // namespace aw
