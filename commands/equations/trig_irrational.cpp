#include "commands/equations/trig_irrational.h"

namespace aw {

void es(Form1&, UiPort&) {}

void af(Form1&, UiPort&) {}

}  // namespace aw
