#pragma once
// Entry of the coefficients a, b and c shared by most commands.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

// Asks for a, b and c in three input boxes and shows them in Text5 to Text7.
void enterCoefficients(Form1& form, UiPort& ui);
// Reads a, b and c back from what was typed into Text5 to Text7.
void readCoefficientBoxes(Form1& form, UiPort& ui);

}  // namespace aw
