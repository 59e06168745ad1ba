#include "app/toolkit_messages.h"

#include <cstdlib>
#include <iostream>
#include <mutex>
#include <vector>

#include <QApplication>

#include "app/command_line.h"

namespace aw {

namespace {

QtMessageHandler shown = nullptr;  // the handler before ours, which prints

void dropWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) shown(type, context, message);
}

// A message the toolkit gave while it started; its texts are the toolkit's
// own literals, which live as long as the program.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // The toolkit aborts once this returns. The one fatal message it gives
        // while it starts says that it could not open its platform, after
        // warnings that say why in its own terms; the user reads ours instead.
        std::cerr << kProgramName
                  << ": окно не открылось: нет дисплея или платформа Qt не загружается; "
                     "--replay СЦЕНАРИЙ работает и без дисплея\n"
                  << std::flush;
        std::_Exit(kExitNoDisplay);
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    held.push_back({type, context.file, context.line, context.function, context.category, message});
}

}  // namespace

void quietToolkitWarnings() { shown = qInstallMessageHandler(dropWarnings); }

std::unique_ptr<QApplication> startWindowApplication(int& argc, char** argv) {
    shown = qInstallMessageHandler(holdWhileStarting);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(shown);
    const std::lock_guard<std::mutex> lock(heldLock);
    for (const HeldMessage& m : held)
        shown(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    held.clear();
    return app;
}

}  // namespace aw
