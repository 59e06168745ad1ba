#include "commands/graphs/radicals.h"

namespace aw {

void ag(Form1&, UiPort&) {}

}  // namespace aw
