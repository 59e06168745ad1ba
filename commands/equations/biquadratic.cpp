#include "commands/equations/biquadratic.h"

namespace aw {

void aq(Form1&, UiPort&) {}

void cv(Form1&, UiPort&) {}

}  // namespace aw
