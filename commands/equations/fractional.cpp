#include "commands/equations/fractional.h"

namespace aw {

void bn(Form1&, UiPort&) {}

}  // namespace aw
