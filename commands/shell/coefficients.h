#pragma once
// Entry of the coefficients a, b and c shared by most commands.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

// Asks for a, b and c in three input boxes and shows them in Text5 to Text7.
void input(Form1& form, UiPort& ui);
// Reads a, b and c back from what was typed into Text5 to Text7.
void dg(Form1& form, UiPort& ui);

}  // namespace aw
