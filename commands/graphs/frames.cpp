#include "commands/graphs/frames.h"

namespace aw {}  // namespace aw
