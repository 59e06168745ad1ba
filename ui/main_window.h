#pragma once
// The main window: the wrapping menu bar, the designed controls at their
// twip places, the canvas and the results list. Every menu entry, button and
// canvas click runs its command through one table.

#include <array>
#include <memory>

#include <QWidget>

#include "core/form1.h"
#include "port/command_entry.h"
#include "port/controls.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace aw {

class CanvasWidget;
class WindowPort;
class WrappingMenuBar;
class Canvas;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const CommandTable& table, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the command of a control ("sq", "Command1", "Picture1"); nothing
    // when another command is running.
    void runControl(const QString& name);
    void saveCanvasAs();

    WrappingMenuBar* menuBar() const { return menu_; }
    QWidget* formSurface() const { return surface_; }
    QLabel* label(Label l) const { return labels_[static_cast<std::size_t>(l)]; }
    QLineEdit* textBox(TextBox b) const { return boxes_[static_cast<std::size_t>(b)]; }
    QPushButton* button(const QString& name) const;
    CanvasWidget* canvasWidget() const { return canvasWidget_; }
    QListWidget* resultsList() const { return results_; }
    const Canvas& canvas() const;
    Form1& state() { return state_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void copyResults();
    void placeChildren();

    const CommandTable& table_;
    Form1 state_;
    std::unique_ptr<WindowPort> port_;
    WrappingMenuBar* menu_ = nullptr;
    QWidget* surface_ = nullptr;
    CanvasWidget* canvasWidget_ = nullptr;
    QListWidget* results_ = nullptr;
    std::array<QLabel*, kLabelCount> labels_{};
    std::array<QLineEdit*, kTextBoxCount> boxes_{};
    std::array<QPushButton*, 3> buttons_{};
    bool running_ = false;
    bool altArmed_ = false;
};

}  // namespace aw
