#pragma once
// The main window: the wrapping menu bar on top, over the form with the
// designed controls at their twip places and the canvas, which scrolls when
// the screen is smaller, beside the results panel that shows the lesson
// sheet. Every menu entry, button and canvas click runs its command through
// one table.

#include <array>
#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "core/form1.h"
#include "port/command_entry.h"
#include "port/controls.h"

class QAction;
class QDialog;
class QUndoStack;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollArea;
class QSplitter;

namespace aw {

class CanvasWidget;
class CoefficientMarks;
class LessonKeeper;
class ResultsVoice;
class SessionScript;
class WindowStatus;
class Sheet;
class WindowPort;
class WrappingMenuBar;
class Canvas;
struct SheetCover;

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
    // Asks where, then writes the sheet there as PDF; true when it was written.
    bool saveSheetAs();
    // Writes the sheet as PDF; when it cannot, a box says why and the sheet
    // stays as it is.
    bool saveSheet(const QString& path);
    // "Очистить": the sheet empties, and Ctrl+Z brings its runs back until
    // the next run.
    void clearSheet();
    // Asks where, then writes the session as an example's script there.
    void saveExampleAs();
    bool saveExample(const QString& path);
    // Asks which, then opens that example.
    void openExampleAs();
    // Plays the script of the file in the window as it was at start, once
    // the sheet's unsaved runs are saved or given up; a box says why when the
    // file cannot be read or a line of it cannot run.
    bool openExample(const QString& path);
    // At start: offers back the lesson of a program that ended without
    // closing its window.
    void offerKeptLesson();
    // The sheet on a printer chosen in the standard dialog.
    void printSheet();
    // Runs a box of a command: the window takes no input until it closes,
    // but its close button still ends the program. Throws WindowClosed when
    // the window closes meanwhile or has closed already. Inside a command an
    // answered box stays on the screen (kLingers) until the next box is up or
    // the command ends: the focus goes from box to box, not to the window and
    // back between them.
    int runBox(QDialog& box);
    // An answered box left on the screen, to take away when the next box is
    // up, a long run shows its progress or the command ends.
    void keepAnswered(QDialog* box);
    void dropAnswered();
    // The size the window opens at: the whole form and the results panel
    // where the screen's available area allows it, else as much as fits, the
    // form scrolling.
    QSize openingSize(const QRect& available) const;

    WrappingMenuBar* menuBar() const { return menu_; }
    QWidget* formSurface() const { return surface_; }
    QScrollArea* formScroll() const { return formScroll_; }
    QLabel* label(Label l) const { return labels_[static_cast<std::size_t>(l)]; }
    QLineEdit* textBox(TextBox b) const { return boxes_[static_cast<std::size_t>(b)]; }
    QPushButton* button(const QString& name) const;
    CanvasWidget* canvasWidget() const { return canvasWidget_; }
    // The panel with the heading "Результаты" and the sheet's lines.
    QWidget* resultsPanel() const { return panel_; }
    QListView* resultsView() const { return results_; }
    Sheet& sheet() const { return *sheet_; }
    // The marks on the coefficient boxes whose numbers are not taken yet.
    const CoefficientMarks& coefficientMarks() const { return *coefficientMarks_; }
    // The "Тема урока" line above the sheet.
    QLineEdit* lessonTitle() const { return title_; }
    SessionScript& session() const { return *session_; }
    const LessonKeeper& keeper() const { return *keeper_; }
    const CommandTable& commands() const { return table_; }
    bool isClosed() const { return closed_; }
    const Canvas& canvas() const;
    Form1& state() { return state_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void buildResultsPanel();
    void copyResults();
    SheetCover sheetCover() const;
    // Whether the lesson may go: no unsaved runs, or saved now, or given up.
    bool confirmLeavingLesson();
    // The state, controls, canvas and sheet as the window opens.
    void startAfresh();
    // Plays the script of the file; a box names the line where it stopped, if it did.
    bool play(const QString& name, const QString& path);
    void keepLesson();
    void fitToScreen();
    void followScreen();
    void showWhole(QWidget* control);
    bool blockedByBox(QObject* watched, QEvent* event);
    bool keyForWindow(QObject* watched, QKeyEvent* key);
    // F1: the help on the highlighted menu entry, else on the focused control.
    void showHelp();

    const CommandTable& table_;
    Form1 state_;
    std::unique_ptr<WindowPort> port_;
    WrappingMenuBar* menu_ = nullptr;
    QSplitter* splitter_ = nullptr;  // the form, then the results panel
    QWidget* surface_ = nullptr;
    QScrollArea* formScroll_ = nullptr;
    CanvasWidget* canvasWidget_ = nullptr;
    Sheet* sheet_ = nullptr;
    QWidget* panel_ = nullptr;
    QListView* results_ = nullptr;
    QLineEdit* title_ = nullptr;
    QUndoStack* undo_ = nullptr;
    std::unique_ptr<SessionScript> session_;
    std::unique_ptr<LessonKeeper> keeper_;
    bool playing_ = false;
    bool keepFailed_ = false;  // told once
    std::array<QLabel*, kLabelCount> labels_{};
    std::array<QLineEdit*, kTextBoxCount> boxes_{};
    std::array<QPushButton*, 3> buttons_{};
    std::unique_ptr<WindowStatus> status_;
    CoefficientMarks* coefficientMarks_ = nullptr;
    ResultsVoice* resultsVoice_ = nullptr;
    bool running_ = false;
    bool altArmed_ = false;
    bool shown_ = false;
    bool closed_ = false;
    QPointer<QDialog> box_;       // the box a command waits on
    QPointer<QDialog> answered_;  // the last box answered, still on the screen
};

}  // namespace aw
