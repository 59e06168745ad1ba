#include "commands/systems/fraction_substitution.h"

namespace aw {

void fl(Form1&, UiPort&) {}

void po(Form1&, UiPort&) {}

}  // namespace aw
