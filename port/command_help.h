#pragma once
// What a command solves, for the front ends' tooltips, status tips and help:
// the problem in the notation of a school book, what the command will ask,
// and its steps in a few lines. The rows are the commands' own
// (commands/command_help.cpp); each command of the registry carries its row.

#include <string>

namespace aw {

struct CommandHelp {
    const char* name;     // the control, as in the registry: "aq", "Command1", "Picture1"
    const char* problem;  // "ax⁴ + bx² + c = 0"
    const char* asks;     // "спросит a, b, c"
    const char* steps;    // lines separated by '\n'
};

// The tooltip and status tip: the problem, a dash, what the command asks.
inline std::string tipOf(const CommandHelp& help) { return std::string(help.problem) + " — " + help.asks; }

}  // namespace aw
