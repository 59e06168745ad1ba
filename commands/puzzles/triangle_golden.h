#pragma once
// The triangle inequality and the golden-section sequence.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void checkTriangleInequality(Form1& form, UiPort& ui);
// Whether sides a, b and c make a triangle: each pair longer than the third,
// strictly, decided within the rounding of the sides.
bool triangleExists(const Value& a, const Value& b, const Value& c);
void printGoldenSectionSequence(Form1& form, UiPort& ui);

}  // namespace aw
