#pragma once
// The frames and the plotting loop that every graph command shares.

#include "core/form1.h"
#include "ui/ui_port.h"

namespace aw {}  // namespace aw
