#pragma once
// The help rows of the commands: one for every control of the registry.

#include <string_view>

#include "port/command_entry.h"
#include "port/command_help.h"

namespace aw {

// The row of a control; nullptr for a name the table does not hold.
const CommandHelp* helpFor(std::string_view control);

// The table with each command's help row attached.
CommandTable withHelp(CommandTable table);

}  // namespace aw
