#pragma once
// A command as the front ends see it: the control that runs it, its caption
// and the plain function of the state and the port.

#include <string_view>
#include <vector>

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

enum class Trigger { MenuEntry, Button, CanvasClick };

using CommandFn = void (*)(Form1&, UiPort&);

struct CommandHelp;

struct CommandEntry {
    const char* name;     // the control's name: "sq", "Command1", "Picture1"
    const char* caption;  // the text on the menu entry or button
    Trigger trigger;
    CommandFn run;
    const CommandHelp* help = nullptr;  // what it solves and asks, when the table knows
};

using CommandTable = std::vector<CommandEntry>;

const CommandEntry* findCommand(const CommandTable& table, std::string_view name);

// Runs one command; an arithmetic failure stops it and is reported through
// the port, and what the command did before the failure stays.
void runCommand(const CommandEntry& command, Form1& form, UiPort& ui);

// The text printLine writes for a value.
std::string printedText(const Value& value);

}  // namespace aw
