#pragma once
// The reciprocal equation of the fourth degree, solved by two substitutions.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

void ml(Form1& form, UiPort& ui);

}  // namespace aw
