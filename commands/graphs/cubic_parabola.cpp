#include "commands/graphs/cubic_parabola.h"

namespace aw {

void ax(Form1&, UiPort&) {}

}  // namespace aw
