#include "commands/systems/trinomials.h"

namespace aw {

void gn(Form1&, UiPort&) {}

}  // namespace aw
