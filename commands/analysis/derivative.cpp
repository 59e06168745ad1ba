#include "commands/analysis/derivative.h"

namespace aw {

void nm(Form1&, UiPort&) {}

}  // namespace aw
