#pragma once
// The commands that act on the canvas alone.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {

// "очистка экрана": clears the canvas.
void Command5(Form1& form, UiPort& ui);
// "инструкция": the user's instructions, in messages and on the canvas.
void inst1(Form1& form, UiPort& ui);
// A click on the canvas: ticks with their values along the x axis over the
// range last plotted, and the origin.
void Picture1Click(Form1& form, UiPort& ui);

}  // namespace aw
