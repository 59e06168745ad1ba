#pragma once
// The commands that act on the canvas alone.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

// "очистка экрана": clears the canvas.
void clearScreen(Form1& form, UiPort& ui);
// "инструкция": the user's instructions, in messages and on the canvas.
void showInstructions(Form1& form, UiPort& ui);
// A click on the canvas: ticks with their values along the x axis over the
// range last plotted, and the origin.
void markAxisOnClick(Form1& form, UiPort& ui);

}  // namespace aw
