#pragma once
// The program's command line, read strictly and before any application object
// exists, so that a wrong one, --help, --version and --replay never need a
// display. The texts users read here are Russian; the option names are not.

#include <optional>

#include <QString>
#include <QStringList>

#include "port/command_entry.h"

namespace aw {

// The name of the executable, of its desktop entry and of its icon alike, so
// that a desktop ties the window to its launcher.
inline const char* const kProgramName = "algebra-workbench";

// What the command line asks for.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool listCommands = false;      // the names a script can run
    std::optional<QString> replay;  // the script, or "-" for standard input
    std::optional<QString> canvas;  // the replay's canvas, saved as PNG
    std::optional<QString> sheet;   // the replay's lesson sheet, saved as PDF
    std::optional<QString> title;   // the heading of the replay's sheet
    std::optional<QString> open;    // an example's script, played in the window
};

// The command line read, or the one-line reason why it is wrong.
struct ParsedCommandLine {
    std::optional<CommandLine> options;
    QString error;
};

// Reads the arguments (the program's name first). Besides the program's own
// options, the toolkit's usual ones (-platform, -style, -session…) pass to the
// window, and are wrong with --replay; so is a script to open in the window,
// the one argument that is no option (as a desktop passes a file opened).
ParsedCommandLine parseCommandLine(const QStringList& arguments);

// The short usage that follows an error, the whole --help text, and --version.
QString usageText();
QString helpText();
QString versionText();
// --list-commands: every name a script can run, with its caption, one a line.
QString commandListText(const CommandTable& table);

}  // namespace aw
