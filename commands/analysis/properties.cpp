#include "commands/analysis/properties.h"

namespace aw {

void fv(Form1&, UiPort&) {}

}  // namespace aw
