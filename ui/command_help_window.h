#pragma once
// The help on a command in the window: its tooltip and status tip, and the
// small help window that F1 opens with the same text and the command's steps.
// All of it comes from the help row each command carries (port/command_help.h).

#include <QString>

class QWidget;

namespace aw {

struct CommandEntry;

// "ax⁴ + bx² + c = 0 — спросит a, b, c"; empty for a command without help.
QString commandTip(const CommandEntry& command);

// Opens (or brings up, with the new text) the help window on the command,
// beside the window given; it stays open until closed.
void showCommandHelp(QWidget* window, const CommandEntry& command);

}  // namespace aw
