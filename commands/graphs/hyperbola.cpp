#include "commands/graphs/hyperbola.h"

namespace aw {

void tp(Form1&, UiPort&) {}

}  // namespace aw
