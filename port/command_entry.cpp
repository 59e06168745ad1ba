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
            return (value.numeric() < 0 ? "" : " ") + digits + " ";
        }
        default: return numberText(value);
    }
}

Colour paletteColor(int n) {
    static constexpr Colour kPalette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return kPalette[static_cast<unsigned>(n) & 15u];
}

}  // namespace aw
