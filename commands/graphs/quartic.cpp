#include "commands/graphs/quartic.h"

namespace aw {

void pi(Form1&, UiPort&) {}

}  // namespace aw
