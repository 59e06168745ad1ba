// Algebra Workbench: the window by default, or a replayed session.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

#include "app/command_line.h"
#include "app/toolkit_messages.h"
#include "commands/registry.h"
#include "replay/replay.h"
#include "ui/main_window.h"
#include "ui/qt_translations.h"

namespace {

std::string local(const QString& s) { return QFile::encodeName(s).toStdString(); }

int replay(const std::string& scriptPath, const std::optional<std::string>& canvas,
           const std::optional<std::string>& sheet, const std::optional<std::string>& title) {
    // No display is needed: the canvas is drawn off screen, and the toolkit's
    // options, which only the window takes, are not passed on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error is the script's errors only, whatever the environment.
    aw::quietToolkitWarnings();
    static int argc = 1;
    static char name[] = "algebra-workbench";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    if (scriptPath == "-")
        return aw::runReplay(std::cin, std::cout, std::cerr, aw::commandTable(), canvas, sheet, title);
    std::error_code ignored;
    if (std::filesystem::is_directory(scriptPath, ignored)) {
        std::cerr << "cannot read the script " << aw::transcriptQuoted(scriptPath) << ": it is a directory\n";
        return aw::kExitBadInput;
    }
    std::ifstream script(scriptPath, std::ios::binary);
    if (!script) {
        std::cerr << "cannot read the script " << aw::transcriptQuoted(scriptPath) << ": "
                  << std::strerror(errno) << '\n';
        return aw::kExitBadInput;
    }
    return aw::runReplay(script, std::cout, std::cerr, aw::commandTable(), canvas, sheet, title);
}

// The icon drawn for the program, at the sizes built in.
QIcon programIcon() {
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext()) icon.addFile(pictures.next());
    return icon;
}

// The window; once it shows, the example given is played in it, or else the
// lesson a program left when it ended without closing its window is offered.
int openWindow(int argc, char** argv, const std::optional<QString>& example) {
    const std::unique_ptr<QApplication> app = aw::startWindowApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(aw::kProgramName));
    QGuiApplication::setWindowIcon(programIcon());
    aw::installQtTranslations(*app);
    aw::MainWindow window(aw::commandTable());
    window.show();
    QTimer::singleShot(0, &window, [&window, example] {
        if (example)
            window.openExample(*example);
        else
            window.offerKeptLesson();
    });
    return app->exec();
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QFile::decodeName(argv[i]);
    const aw::ParsedCommandLine parsed = aw::parseCommandLine(arguments);
    if (!parsed.options) {
        std::cerr << aw::kProgramName << ": " << parsed.error.toStdString() << "\n\n"
                  << aw::usageText().toStdString() << "Подробнее: " << aw::kProgramName << " --help\n";
        return aw::kExitBadInput;
    }
    const aw::CommandLine& line = *parsed.options;
    if (line.help) {
        std::cout << aw::helpText().toStdString();
        return aw::kExitSucceeded;
    }
    if (line.version) {
        std::cout << aw::versionText().toStdString();
        return aw::kExitSucceeded;
    }
    if (line.listCommands) {
        std::cout << aw::commandListText(aw::commandTable()).toStdString();
        return aw::kExitSucceeded;
    }
    // Also the X11 window class, which the desktop entry's StartupWMClass names.
    QCoreApplication::setApplicationName(QString::fromUtf8(aw::kProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(AW_VERSION));
    if (line.replay) {
        std::optional<std::string> canvas, sheet, title;
        if (line.canvas) canvas = local(*line.canvas);
        if (line.sheet) sheet = local(*line.sheet);
        if (line.title) title = line.title->toStdString();
        return replay(local(*line.replay), canvas, sheet, title);
    }
    return openWindow(argc, argv, line.open);
}
