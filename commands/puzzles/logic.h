#pragma once
// Two logic puzzles solved by trying every combination of truth values.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void solveLogicPuzzle(Form1& form, UiPort& ui);
void solveOlympiadPuzzle(Form1& form, UiPort& ui);

}  // namespace aw
