#include "commands/equations/reciprocal.h"

namespace aw {

void ml(Form1&, UiPort&) {}

}  // namespace aw
