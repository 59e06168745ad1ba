/*
 * Answers a running command on behalf of the window: what it shows, asks and offers becomes events
 * on the sheet, while its questions and text box changes also go to the session's script. Printed
 * lines are gathered and flushed ahead of the next event, which keeps the sheet in the order of
 * the run. Marks and drawing feed a description that commandFinished() hands to the canvas widget.
 * While a script plays, answers come from a queue and no box opens; otherwise a Pause puts the
 * progress dialog and the busy cursor aside for as long as a box is up.
 */
#include "ui/window_port.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "core/arithmetic_failure.h"
#include "port/command_entry.h"
#include "replay/script_writer.h"
#include "sheet/sheet.h"
#include "ui/canvas_widget.h"
#include "ui/form_font.h"
#include "ui/input_box.h"
#include "ui/main_window.h"

namespace aw {

// Lives for the length of one modal box. busy_ remembers whether an override cursor was set, so
// the destructor puts one back only if the constructor took one away, even when the box is left by
// an exception.
class WindowPort::Pause {
public:
    explicit Pause(WindowPort& port) : busy_(QGuiApplication::overrideCursor() != nullptr) {
        // Closes the progress dialog. The first report afterwards only restarts the clock, so a
        // new dialog comes 333 ms after that report at the earliest.
        port.progress_.pause();
        port.window_.canvasWidget()->update();
        if (busy_) QGuiApplication::restoreOverrideCursor();
    }
    ~Pause() {
        if (busy_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

private:
    bool busy_;
};

WindowPort::WindowPort(MainWindow& window) : window_(window), progress_(&window) {}

void WindowPort::record(const SheetEvent& event) {
    // Flushed first, or lines printed before this event would stand below it on the sheet.
    printed_.flushTo(window_.sheet());
    window_.sheet().record(event);
}

void WindowPort::setPlaying(bool playing) {
    playing_ = playing;
    // Cleared at both ends of a play, so answers left over from one script do not reach the next.
    scripted_.clear();
}

void WindowPort::showMessage(const std::string& text) {
    record(SheetEvent::message(text));
    if (playing_) return;
    Pause pause(*this);
    showMessageBox(&window_, QString::fromStdString(text));
}

std::string WindowPort::ask(const std::string& prompt, const AskOptions& options) {
    printed_.flushTo(window_.sheet());  // what the run printed is on the sheet while the user answers
    std::optional<std::string> typed;
    if (playing_) {
        if (scripted_.empty()) {
            // The exception ends the run here, so the progress dialog is closed before it is
            // thrown.
            progress_.finish();
            throw NoScriptedAnswer{prompt};
        }
        // A queued answer without a value is a cancelled box and lets the run go on; only an empty
        // queue ends it.
        typed = scripted_.front();
        scripted_.pop_front();
    } else {
        Pause pause(*this);
        const auto answer =
            askInBox(&window_, QString::fromStdString(prompt),
                     QString::fromStdString(options.defaultText.value_or("")), options.xPos, options.yPos);
        if (answer) typed = answer->toStdString();
    }
    record(SheetEvent::asked(prompt, typed));
    window_.session().answered(typed);
    // The command gets an empty string for a cancelled box and for a blank answer alike; the sheet
    // and the session were given typed, which tells them apart.
    return typed.value_or("");
}

void WindowPort::setCaption(Label label, const std::string& text) {
    record(SheetEvent::caption(text));
    QLabel* l = window_.label(label);
    l->setText(QString::fromStdString(text));
    showCutTextAsTooltip(*l);
}

std::string WindowPort::getText(TextBox box) { return window_.textBox(box)->text().toStdString(); }

void WindowPort::setText(TextBox box, const std::string& text) {
    record(SheetEvent::textSet(box, text));
    window_.session().boxSet(box, text);
    window_.textBox(box)->setText(QString::fromStdString(text));
}

void WindowPort::offer(const std::string& name, const std::string& text) {
    record(SheetEvent::offered({{name, text}}));
}

void WindowPort::offerTogether(Together together, const std::vector<Offered>& values) {
    record(SheetEvent::offered(values, together));
}

void WindowPort::commandStarted(const CommandEntry& command) {
    resetPointCount();
    marks_.runStarted();
    description_.runStarted(command.caption);
    stopped_ = false;
    // Comes before the session hears of the run, because the time passed to it below is read back
    // from the sheet.
    record(SheetEvent::runStarted(command.caption, canvas().image()));
    // Taken now, before the command can change the boxes through setText().
    SessionScript::BoxTexts boxes;
    for (int i = 0; i < kTextBoxCount; ++i) boxes[i] = window_.textBox(allTextBoxes(i))->text().toStdString();
    window_.session().runStarted(
        command.name, boxes, window_.sheet().lastRunTime().toString(QStringLiteral("HH:mm")).toStdString());
    // Pushes one cursor, which commandFinished() pops; the two calls have to stay paired.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    progress_.start(QString::fromUtf8(command.caption));
}

void WindowPort::commandFinished(const CommandEntry&) {
    printed_.flushTo(window_.sheet());
    progress_.finish();
    QGuiApplication::restoreOverrideCursor();
    record(SheetEvent::runEnded(canvas().image()));
    window_.session().runEnded();
    window_.canvasWidget()->update();
    window_.canvasWidget()->refreshReadout();
    description_.runFinished(marks_.marks(), pointsPlotted());
    window_.canvasWidget()->describe(description_.words());
}

void WindowPort::commandFailed(const CommandEntry&, const std::string& reason) {
    record(SheetEvent::failed(reason));  // the sheet words it itself, not as the box's message
    // The parameter does not hide the namespace: before '::' only namespaces and types are looked
    // up.
    stopped_ = reason == reason::kStopped;
    if (playing_) return;
    Pause pause(*this);
    showMessageBox(&window_,
                   QString::fromStdString("Ошибка вычисления: " + reason + "\nКоманда остановлена."));
}

void WindowPort::progress(double fraction) {
    window_.canvasWidget()->update();  // the drawing so far, while the dialog is up
    // Throws when the user has stopped the command, so the line below runs only if the command
    // goes on.
    progress_.report(fraction);
    if (progress_.showing()) window_.dropAnswered();  // the progress stands in for the box answered
}

void WindowPort::marked(const PlotMark& mark) { marks_.add(mark); }

// Both are cleared in step, since commandFinished() draws on the two for one description.
void WindowPort::canvasCleared() {
    marks_.cleared();
    description_.cleared();
}

void WindowPort::scaleSet(float, float, float, float) {
    marks_.scaleSet();
    description_.scaleSet();
}

void WindowPort::linePrinted(const std::string& text, PointF) {
    printed_.add(text, window_.sheet());
    description_.printed(text);
}

}  // namespace aw
