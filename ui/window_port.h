#pragma once
// The port of the window: boxes are real modal boxes, labels and text boxes
// are the window's widgets; what a run shows, offered values among it, goes
// on the window's sheet, and what the user did in it, on the session's
// script. While the window plays a script, the answers come from it and
// messages go on the sheet without their boxes.

#include <deque>
#include <optional>
#include <string>

#include "port/canvas_port.h"
#include "sheet/printed_lines.h"
#include "ui/canvas_description.h"
#include "ui/plot_marks.h"
#include "ui/run_progress.h"

namespace aw {

class MainWindow;
struct SheetEvent;

// Unwinds a run of a played script at an input box it has no answer for.
struct NoScriptedAnswer {
    std::string prompt;
};

class WindowPort : public CanvasPort {
public:
    explicit WindowPort(MainWindow& window);

    void showMessage(const std::string& text) override;
    std::string ask(const std::string& prompt, const AskOptions& options) override;
    void setCaption(Label label, const std::string& text) override;
    std::string getText(TextBox box) override;
    void setText(TextBox box, const std::string& text) override;
    void offer(const std::string& name, const std::string& text) override;
    void offerTogether(Together together, const std::vector<Offered>& values) override;
    void commandStarted(const CommandEntry& command) override;
    void commandFinished(const CommandEntry& command) override;
    void commandFailed(const CommandEntry& command, const std::string& reason) override;
    void progress(double fraction) override;
    void marked(const PlotMark& mark) override;

    // What the drawing commands marked in the frame in force.
    const PlotMarks& marks() const { return marks_; }

    void setPlaying(bool playing);
    void queueAnswer(std::optional<std::string> answer) { scripted_.push_back(std::move(answer)); }
    bool answersQueued() const { return !scripted_.empty(); }
    // Whether the user stopped the last run at its progress.
    bool lastRunStopped() const { return stopped_; }

protected:
    void canvasCleared() override;
    void scaleSet(float left, float top, float right, float bottom) override;
    // The lines a command prints go on the sheet; the labels of marks do not.
    bool hearsPrintedLines() const override { return true; }
    bool hearsPrintedLabels() const override { return false; }
    void linePrinted(const std::string& text, PointF at) override;
    void lineDrawn(float, float, float, float, std::optional<Colour>) override { description_.drew(); }
    void circleDrawn(float, float, float) override { description_.drew(); }
    void colouredPointPlotted(float, float, Colour) override { description_.drew(); }

private:
    // Shows the canvas and the normal cursor while the user answers a box.
    class Pause;
    void record(const SheetEvent& event);

    MainWindow& window_;
    RunProgress progress_;
    PlotMarks marks_;
    PrintedLines printed_;  // for the sheet, taken at the run's next other event
    CanvasDescription description_;
    bool playing_ = false;
    std::deque<std::optional<std::string>> scripted_;  // nothing: a cancelled box
    bool stopped_ = false;
};

}  // namespace aw
