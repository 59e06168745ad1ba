#pragma once
// The port of the window: boxes are real modal boxes, labels and text boxes
// are the window's widgets, offered values go to the results list.

#include "port/canvas_port.h"
#include "ui/run_progress.h"

namespace aw {

class MainWindow;

class WindowPort : public CanvasPort {
public:
    explicit WindowPort(MainWindow& window);

    void showMessage(const std::string& text) override;
    std::string ask(const std::string& prompt, const AskOptions& options) override;
    void setCaption(Label label, const std::string& text) override;
    std::string getText(TextBox box) override;
    void setText(TextBox box, const std::string& text) override;
    void offer(const std::string& name, const std::string& text) override;
    void commandStarted(const CommandEntry& command) override;
    void commandFinished(const CommandEntry& command) override;
    void commandFailed(const CommandEntry& command, const std::string& reason) override;
    void progress(double fraction) override;

private:
    // Shows the canvas and the normal cursor while the user answers a box.
    class Pause;

    MainWindow& window_;
    const CommandEntry* running_ = nullptr;
    RunProgress progress_;
};

}  // namespace aw
