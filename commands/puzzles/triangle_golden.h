#pragma once
// The triangle inequality and the golden-section sequence.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void checkTriangleInequality(Form1& form, UiPort& ui);
void printGoldenSectionSequence(Form1& form, UiPort& ui);

}  // namespace aw
