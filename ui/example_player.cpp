/*
 * Reads a script line by line, parses each line against the window's commands and acts on it at
 * once. Answers are queued in the port ahead of the command that will ask for them, so their lines
 * must precede its Run line. Each failure ends the loop with the current line number and a reason;
 * statements already carried out stay in effect. Answers nobody asked for are an error too, found
 * at the next Run or at the end.
 */
#include "ui/example_player.h"

#include <istream>
#include <string>
#include <variant>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTime>

#include "replay/script.h"
#include "sheet/sheet.h"
#include "ui/main_window.h"
#include "ui/window_port.h"

namespace aw {

namespace {

QString quoted(const std::string& word) { return QStringLiteral("«%1»").arg(QString::fromStdString(word)); }

// The switch has no default, so a new Kind needs its own case here; otherwise its reason comes out
// empty.
QString reasonOf(const ScriptLineError& error) {
    using E = ScriptLineError::Kind;
    switch (error.kind) {
        case E::UnknownStatement: return QStringLiteral("строка не понятна: ") + quoted(error.word);
        case E::UnknownTextBox: return QStringLiteral("нет текстового поля ") + quoted(error.word);
        case E::UnknownControl: return QStringLiteral("нет команды ") + quoted(error.word);
        case E::UnknownDumpPart: return QStringLiteral("у dump нет части ") + quoted(error.word);
        case E::WrongTime: return QStringLiteral("время не в виде ЧЧ:ММ: ") + quoted(error.word);
    }
    return {};
}

// The port plays for as long as the script runs, however it ends.
class Playing {
public:
    // Play mode is tied to scope, so each return from playScript(), and an exception passing
    // through it, switches it off again.
    explicit Playing(WindowPort& port) : port_(port) { port_.setPlaying(true); }
    ~Playing() { port_.setPlaying(false); }
    Playing(const Playing&) = delete;
    Playing& operator=(const Playing&) = delete;

private:
    WindowPort& port_;
};

}  // namespace

std::optional<PlayStopped> playScript(MainWindow& window, WindowPort& port, std::istream& script) {
    using K = ScriptStatement::Kind;
    const Playing playing(port);
    ScriptLines lines(script);
    std::string line;
    // Remembered from the end of the last run, because by the next Run the queue also holds that
    // command's own answers. Two answers for a command that asks once set it, and the next Run
    // stops; a Type or Title line between them still takes effect.
    bool leftOver = false;  // answers the last run did not take
    const auto stop = [&](const QString& reason) { return PlayStopped{lines.number(), reason}; };
    for (;;) {
        const ScriptLines::Read read = lines.next(line);
        if (read == ScriptLines::Read::End) break;
        if (read == ScriptLines::Read::TooLong) return stop(QStringLiteral("строка длиннее 1 МиБ"));
        if (read == ScriptLines::Read::Failed)
            return stop(QStringLiteral("сценарий не читается с этой строки"));
        const auto parsed = parseScriptLine(line, window.commands());
        if (const auto* wrong = std::get_if<ScriptLineError>(&parsed)) return stop(reasonOf(*wrong));
        const ScriptStatement& st = std::get<ScriptStatement>(parsed);
        switch (st.kind) {
            case K::Nothing:
            case K::Dump: break;  // the window shows its state as it is
            case K::Answer: port.queueAnswer(st.text); break;
            // A cancelled box is queued as an empty optional, in order with the real answers, so
            // it differs from an answer of empty text.
            case K::Cancel: port.queueAnswer(std::nullopt); break;
            case K::Type: window.textBox(st.box)->setText(QString::fromStdString(st.text)); break;
            case K::Run:
                if (leftOver)
                    return stop(QStringLiteral("прошлой команде дано больше ответов, чем она спросила"));
                // Only a missing answer is turned into a stop with a reason; other exceptions
                // leave playScript().
                try {
                    window.runControl(QString::fromUtf8(st.command->name));
                } catch (const NoScriptedAnswer& missing) {
                    return stop(QStringLiteral("нет ответа для поля ввода ") + quoted(missing.prompt));
                }
                // Checked before lastRunStopped(), so closing the window in mid-command ends the
                // script quietly instead of reporting a stopped command.
                if (window.isClosed()) return std::nullopt;  // closed meanwhile: nothing more to show
                if (port.lastRunStopped()) return stop(QStringLiteral("команда остановлена"));
                leftOver = port.answersQueued();
                // The window shows each run as it ends; the user's input waits for the script's end.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                break;
            case K::Title: window.lessonTitle()->setText(QString::fromStdString(st.text)); break;
            case K::Time: window.sheet().stampNextRun(QTime(st.hour, st.minute)); break;
            case K::ClearSheet: window.clearSheet(); break;
        }
    }
    // Covers what the check at Run cannot: answers left by the last command, or queued with no Run
    // after them.
    if (port.answersQueued())
        return stop(QStringLiteral("в конце сценария остались ответы, которые никто не спросил"));
    return std::nullopt;
}

}  // namespace aw
