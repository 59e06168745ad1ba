// Algebra Workbench: the window by default, or a replayed session.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include <QApplication>
#include <QGuiApplication>

#include "commands/registry.h"
#include "ui/main_window.h"
#include "ui/replay.h"

namespace {

const char* const kUsage =
    "Usage:\n"
    "  algebra-workbench                                   open the window\n"
    "  algebra-workbench --replay SCRIPT [--canvas OUT.png] [--sheet OUT.pdf]\n"
    "                                                      run a session without a display\n"
    "  algebra-workbench --help | --version\n"
    "\n"
    "SCRIPT is a file or - for standard input; the transcript goes to standard output.\n"
    "--sheet writes the session's lesson sheet, with the picture, as a PDF.\n";

int replay(int argc, char** argv, const std::string& scriptPath, const std::optional<std::string>& canvas,
           const std::optional<std::string>& sheet) {
    // No display is needed: the canvas is drawn off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (scriptPath == "-")
        return aw::runReplay(std::cin, std::cout, std::cerr, aw::commandTable(), canvas, sheet);
    std::ifstream script(scriptPath, std::ios::binary);
    if (!script) {
        std::cerr << "cannot read the script " << scriptPath << '\n';
        return 2;
    }
    return aw::runReplay(script, std::cout, std::cerr, aw::commandTable(), canvas, sheet);
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> script, canvas, sheet;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << "algebra-workbench " << AW_VERSION << '\n';
            return 0;
        }
        if ((arg == "--replay" || arg == "--canvas" || arg == "--sheet") && i + 1 < argc) {
            (arg == "--replay" ? script : arg == "--canvas" ? canvas : sheet) = argv[++i];
            continue;
        }
        if (!script && !canvas && !sheet) break;  // the toolkit's own options, for the window
        std::cerr << "unknown argument: " << arg << '\n' << kUsage;
        return 2;
    }
    if ((canvas || sheet) && !script) {
        std::cerr << (canvas ? "--canvas" : "--sheet") << " goes with --replay\n" << kUsage;
        return 2;
    }
    if (script) return replay(argc, argv, *script, canvas, sheet);

    QApplication app(argc, argv);
    aw::MainWindow window(aw::commandTable());
    window.show();
    return app.exec();
}
