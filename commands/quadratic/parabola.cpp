#include "commands/quadratic/parabola.h"

namespace aw {

void sf(Form1&, UiPort&) {}

}  // namespace aw
