#include "commands/graphs/waves.h"

namespace aw {

void cd(Form1&, UiPort&) {}

void ce(Form1&, UiPort&) {}

}  // namespace aw
