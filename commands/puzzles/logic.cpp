#include "commands/puzzles/logic.h"

namespace aw {

void nv(Form1&, UiPort&) {}

void Command4(Form1&, UiPort&) {}

}  // namespace aw
