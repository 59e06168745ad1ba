#include "commands/quadratic/house.h"

namespace aw {

void Command1(Form1&, UiPort&) {}

}  // namespace aw
