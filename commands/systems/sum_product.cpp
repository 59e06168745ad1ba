#include "commands/systems/sum_product.h"

namespace aw {

void xc(Form1&, UiPort&) {}

void vc(Form1&, UiPort&) {}

}  // namespace aw
