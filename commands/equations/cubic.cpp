#include "commands/equations/cubic.h"

namespace aw {

void mz(Form1&, UiPort&) {}

}  // namespace aw
