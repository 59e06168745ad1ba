#include "ui/window_port.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "port/command_entry.h"
#include "ui/canvas_widget.h"
#include "ui/form_font.h"
#include "ui/input_box.h"
#include "ui/main_window.h"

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

void WindowPort::showMessage(const std::string& text) {
    Pause pause(window_);
    showMessageBox(&window_, QString::fromStdString(text));
}

std::string WindowPort::ask(const std::string& prompt, const AskOptions& options) {
    Pause pause(window_);
    const auto answer =
        askInBox(&window_, QString::fromStdString(prompt),
                 QString::fromStdString(options.defaultText.value_or("")), options.xPos, options.yPos);
    return answer ? answer->toStdString() : std::string();
}

void WindowPort::setCaption(Label label, const std::string& text) {
    QLabel* l = window_.label(label);
    l->setText(QString::fromStdString(text));
    showCutTextAsTooltip(*l);
}

std::string WindowPort::getText(TextBox box) { return window_.textBox(box)->text().toStdString(); }

void WindowPort::setText(TextBox box, const std::string& text) {
    window_.textBox(box)->setText(QString::fromStdString(text));
}

void WindowPort::offer(const std::string& name, const std::string& text) {
    const QString caption = running_ ? QString::fromUtf8(running_->caption) : QString();
    QListWidget* list = window_.resultsList();
    list->addItem(caption + QStringLiteral(": ") + QString::fromStdString(name) + QStringLiteral(" = ") +
                  QString::fromStdString(text));
    list->scrollToBottom();
}

void WindowPort::commandStarted(const CommandEntry& command) {
    running_ = &command;
    resetPointCount();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void WindowPort::commandFinished(const CommandEntry&) {
    running_ = nullptr;
    QGuiApplication::restoreOverrideCursor();
    window_.canvasWidget()->update();
}

void WindowPort::commandFailed(const CommandEntry&, const std::string& reason) {
    showMessage("Ошибка вычисления: " + reason + "\nКоманда остановлена.");
}

}  // namespace aw
