#pragma once
// Every control that runs a command: the 32 menu entries in the order of the
// menu bar, the three buttons and the click on the canvas.

#include "port/command_entry.h"

namespace aw {

const CommandTable& commandTable();

}  // namespace aw
