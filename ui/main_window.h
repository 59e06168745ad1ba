#pragma once
// The main window: the wrapping menu bar on top, the designed controls at
// their twip places on a form that scrolls when the screen is smaller, the
// canvas and the results list. Every menu entry, button and canvas click runs
// its command through one table.

#include <array>
#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "core/form1.h"
#include "port/command_entry.h"
#include "port/controls.h"

class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace aw {

class CanvasWidget;
class WindowPort;
class WrappingMenuBar;
class Canvas;

// Unwinds a command whose window has closed.
struct WindowClosed {};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const CommandTable& table, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the command of a control ("sq", "Command1", "Picture1"); nothing
    // when another command is running.
    void runControl(const QString& name);
    void saveCanvasAs();
    // Runs a box of a command: the window takes no input until it closes,
    // but its close button still ends the program. Throws WindowClosed when
    // the window closes meanwhile or has closed already.
    int runBox(QDialog& box);
    // The size the window opens at: the whole form where the screen's
    // available area allows it, else as much as fits, the form scrolling.
    QSize openingSize(const QRect& available) const;

    WrappingMenuBar* menuBar() const { return menu_; }
    QWidget* formSurface() const { return surface_; }
    QScrollArea* formScroll() const { return formScroll_; }
    QLabel* label(Label l) const { return labels_[static_cast<std::size_t>(l)]; }
    QLineEdit* textBox(TextBox b) const { return boxes_[static_cast<std::size_t>(b)]; }
    QPushButton* button(const QString& name) const;
    CanvasWidget* canvasWidget() const { return canvasWidget_; }
    QListWidget* resultsList() const { return results_; }
    const Canvas& canvas() const;
    Form1& state() { return state_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    QWidget* buildResults();
    void copyResults();
    void fitToScreen();
    void followScreen();
    void showWhole(QWidget* control);
    bool blockedByBox(QObject* watched, QEvent* event);
    bool keyForWindow(QObject* watched, QKeyEvent* key);

    const CommandTable& table_;
    Form1 state_;
    std::unique_ptr<WindowPort> port_;
    WrappingMenuBar* menu_ = nullptr;
    QWidget* surface_ = nullptr;
    QScrollArea* formScroll_ = nullptr;
    CanvasWidget* canvasWidget_ = nullptr;
    QListWidget* results_ = nullptr;
    std::array<QLabel*, kLabelCount> labels_{};
    std::array<QLineEdit*, kTextBoxCount> boxes_{};
    std::array<QPushButton*, 3> buttons_{};
    bool running_ = false;
    bool altArmed_ = false;
    bool shown_ = false;
    bool closed_ = false;
    QPointer<QDialog> box_;  // the box a command waits on
};

}  // namespace aw
