/*
 * Looks commands up by name, runs them between a started and a finished notice to the port, and
 * formats values for printing.
 */
#include "port/command_entry.h"

#include "core/arithmetic_failure.h"
#include "core/number_text.h"

namespace aw {

const CommandEntry* findCommand(const CommandTable& table, std::string_view name) {
    for (const auto& entry : table)
        if (name == entry.name) return &entry;
    return nullptr;
}

void runCommand(const CommandEntry& command, Form1& form, UiPort& ui) {
    ui.commandStarted(command);
    // Only ArithmeticFailure is caught; another exception would pass through and skip
    // commandFinished.
    try {
        command.run(form, ui);
    } catch (const ArithmeticFailure& failure) {
        ui.commandFailed(command, failure.reason());
    }
    ui.commandFinished(command);
}

std::string printedText(const Value& value) {
    switch (value.kind()) {
        case Kind::Integer:
        case Kind::Long:
        case Kind::Single:
        case Kind::Double: {
            const std::string digits = numberText(value);
            // A non-negative number gets a leading space where a minus would stand: the digits 5
            // become " 5 ".
            return (value.numeric() < 0 ? "" : " ") + digits + " ";
        }
        default: return numberText(value);
    }
}

}  // namespace aw
