#pragma once
// The main window: the wrapping menu bar over the form, with the designed
// controls at their twip places and the canvas, beside the results panel
// that shows the lesson sheet. Every menu entry, button and canvas click runs
// its command through one table.

#include <array>
#include <memory>

#include <QWidget>

#include "core/form1.h"
#include "port/command_entry.h"
#include "port/controls.h"

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSplitter;

namespace aw {

class CanvasWidget;
class Sheet;
class WindowPort;
class WrappingMenuBar;
class Canvas;
struct SheetCover;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const CommandTable& table, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the command of a control ("sq", "Command1", "Picture1"); nothing
    // when another command is running.
    void runControl(const QString& name);
    void saveCanvasAs();
    // Asks where, then writes the sheet there as PDF.
    void saveSheetAs();
    // Writes the sheet as PDF; when it cannot, a box says why and the sheet
    // stays as it is.
    bool saveSheet(const QString& path);
    // The sheet on a printer chosen in the standard dialog.
    void printSheet();

    WrappingMenuBar* menuBar() const { return menu_; }
    QWidget* formSurface() const { return surface_; }
    QLabel* label(Label l) const { return labels_[static_cast<std::size_t>(l)]; }
    QLineEdit* textBox(TextBox b) const { return boxes_[static_cast<std::size_t>(b)]; }
    QPushButton* button(const QString& name) const;
    CanvasWidget* canvasWidget() const { return canvasWidget_; }
    // The panel with the heading "Результаты" and the sheet's lines.
    QWidget* resultsPanel() const { return panel_; }
    QListView* resultsView() const { return results_; }
    Sheet& sheet() const { return *sheet_; }
    const Canvas& canvas() const;
    Form1& state() { return state_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void buildResultsPanel();
    void copyResults();
    void placeChildren();
    SheetCover sheetCover() const;

    const CommandTable& table_;
    Form1 state_;
    std::unique_ptr<WindowPort> port_;
    WrappingMenuBar* menu_ = nullptr;
    QSplitter* splitter_ = nullptr;  // the form, then the results panel
    QWidget* surface_ = nullptr;
    CanvasWidget* canvasWidget_ = nullptr;
    Sheet* sheet_ = nullptr;
    QWidget* panel_ = nullptr;
    QListView* results_ = nullptr;
    std::array<QLabel*, kLabelCount> labels_{};
    std::array<QLineEdit*, kTextBoxCount> boxes_{};
    std::array<QPushButton*, 3> buttons_{};
    bool running_ = false;
    bool altArmed_ = false;
};

}  // namespace aw
