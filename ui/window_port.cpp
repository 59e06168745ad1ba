#include "ui/window_port.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "port/command_entry.h"
#include "ui/canvas_widget.h"
#include "ui/form_font.h"
#include "ui/input_box.h"
#include "ui/main_window.h"
#include "ui/sheet.h"

namespace aw {

class WindowPort::Pause {
public:
    explicit Pause(MainWindow& w) : busy_(QGuiApplication::overrideCursor() != nullptr) {
        w.canvasWidget()->update();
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

void WindowPort::record(const SheetEvent& event) { window_.sheet().record(event); }

void WindowPort::showMessage(const std::string& text) {
    record(SheetEvent::message(text));
    Pause pause(window_);
    showMessageBox(&window_, QString::fromStdString(text));
}

std::string WindowPort::ask(const std::string& prompt, const AskOptions& options) {
    Pause pause(window_);
    const auto answer =
        askInBox(&window_, QString::fromStdString(prompt),
                 QString::fromStdString(options.defaultText.value_or("")), options.xPos, options.yPos);
    const std::optional<std::string> typed = answer ? std::optional(answer->toStdString()) : std::nullopt;
    record(SheetEvent::asked(prompt, typed));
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
    record(SheetEvent::runStarted(command.caption));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void WindowPort::commandFinished(const CommandEntry&) {
    QGuiApplication::restoreOverrideCursor();
    window_.canvasWidget()->update();
}

void WindowPort::commandFailed(const CommandEntry&, const std::string& reason) {
    record(SheetEvent::failed(reason));  // the sheet words it itself, not as the box's message
    Pause pause(window_);
    showMessageBox(&window_,
                   QString::fromStdString("Ошибка вычисления: " + reason + "\nКоманда остановлена."));
}

}  // namespace aw
