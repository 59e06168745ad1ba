#include "commands/quadratic/inequality.h"

namespace aw {

void sw(Form1&, UiPort&) {}

}  // namespace aw
