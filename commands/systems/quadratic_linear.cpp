#include "commands/systems/quadratic_linear.h"

namespace aw {

void sd(Form1&, UiPort&) {}

void rt(Form1&, UiPort&) {}

}  // namespace aw
