#include "commands/puzzles/triangle_golden.h"

namespace aw {

void mp(Form1&, UiPort&) {}

void ft(Form1&, UiPort&) {}

}  // namespace aw
