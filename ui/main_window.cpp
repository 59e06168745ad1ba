#include "ui/main_window.h"

#include <algorithm>
#include <climits>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWindow>

#include "port/box_names.h"
#include "port/canvas.h"
#include "port/colours.h"
#include "replay/script_writer.h"
#include "sheet/sheet.h"
#include "sheet/sheet_document.h"
#include "ui/canvas_widget.h"
#include "ui/coefficient_marks.h"
#include "ui/command_help_window.h"
#include "ui/form_font.h"
#include "ui/input_box.h"
#include "ui/lesson_keeper.h"
#include "ui/picture_file.h"
#include "ui/results_accessible.h"
#include "ui/single_line.h"
#include "ui/window_port.h"
#include "ui/window_settings.h"
#include "ui/window_status.h"
#include "ui/wrapping_menu_bar.h"

namespace aw {

namespace {

// The results panel opens this wide beside the form and never gets narrower.
constexpr int kPanelWidth = 300;
constexpr int kPanelMinimumWidth = 200;
// The form's font: its largest size, and the least that still reads well.
constexpr int kLargestFontPixels = 12, kSmallestFontPixels = 9;
// A title bar and borders, until the window manager tells.
const QMargins kFrameAllowance(4, 30, 4, 4);
// The least size of the window: width, and height of the form's view.
constexpr int kLeastWidth = 480, kLeastFormHeight = 100;
// Room kept about a control that takes the focus in the scrolled form.
constexpr int kFocusMargin = 16;

const QColor kWhite(255, 255, 255);
const QColor kFace = QColor::fromRgb(Canvas::toRgb32(kFaceColour));

QRect pixels(const TwipRect& r) {
    return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel,
            r.height / kTwipsPerPixel};
}

// The window's surface below the menu bar: white, with Line1 drawn on it
// (under the canvas, which covers it).
class FormSurface : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kWhite);
        p.setPen(Qt::black);
        const QRect line = pixels(kLine1);
        p.drawLine(line.topLeft(), QPoint(line.left() + line.width(), line.top() + line.height()));
    }
};

// A push button whose caption breaks into lines when it is wider than the button.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
        p.setPen(palette().buttonText().color());
        p.drawText(rect().adjusted(kButtonTextMargin, 2, -kButtonTextMargin, -2),
                   Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

}  // namespace

MainWindow::MainWindow(const CommandTable& table, QWidget* parent)
    : QMainWindow(parent),
      table_(table),
      port_(std::make_unique<WindowPort>(*this)),
      session_(std::make_unique<SessionScript>()),
      keeper_(std::make_unique<LessonKeeper>()) {
    setWindowTitle(QString::fromUtf8(kFormCaption));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWhite);
    setPalette(pal);
    setAutoFillBackground(true);

    menu_ = new WrappingMenuBar(this);
    QPalette menuPalette = menu_->palette();  // entries on the face colour, not the window's white
    menuPalette.setColor(QPalette::Window, kFace);
    menuPalette.setColor(QPalette::Button, kFace);
    menu_->setPalette(menuPalette);
    for (const CommandEntry& e : table_)
        if (e.trigger == Trigger::MenuEntry)
            menu_->addEntry(e.name, QString::fromUtf8(e.caption), commandTip(e));
    connect(menu_, &WrappingMenuBar::triggered, this, &MainWindow::runControl);
    setMenuWidget(menu_);  // on top, whatever the form's scrolling

    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setChildrenCollapsible(false);
    surface_ = new FormSurface;
    const int formWidth = kClientWidthTwips / kTwipsPerPixel;
    const int formHeight = kShownHeightTwips / kTwipsPerPixel;
    surface_->setFixedSize(formWidth, formHeight);
    buildControls();
    formScroll_ = new QScrollArea(splitter_);
    formScroll_->setObjectName(QStringLiteral("formScroll"));
    formScroll_->setFrameShape(QFrame::NoFrame);
    formScroll_->setWidget(surface_);
    formScroll_->setWidgetResizable(false);
    formScroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    formScroll_->setPalette(pal);
    formScroll_->viewport()->setAutoFillBackground(true);
    formScroll_->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls on it, not to the view
    formScroll_->setAccessibleName(QStringLiteral("Форма"));
    buildResultsPanel();
    splitter_->addWidget(formScroll_);
    splitter_->addWidget(panel_);
    // The form's controls keep their places: a wider window widens the form's
    // view up to the whole form, then the panel; a narrower one takes from
    // the form's view, which scrolls, so that the panel stays in sight.
    formScroll_->setMaximumWidth(formWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    for (int i = 0; i < splitter_->count(); ++i)
        splitter_->handle(i)->setAccessibleName(QStringLiteral("Граница формы и результатов"));
    setCentralWidget(splitter_);

    status_ = std::make_unique<WindowStatus>(*statusBar());
    connect(canvasWidget_, &CanvasWidget::readoutChanged, this,
            [this](const QString& text) { status_->showReadout(text); });
    connect(menu_, &WrappingMenuBar::searchChanged, this,
            [this](const QString& typed) { status_->showSearch(typed); });
    coefficientMarks_ = new CoefficientMarks(
        {textBox(TextBox::Text5), textBox(TextBox::Text6), textBox(TextBox::Text7)}, state_, this);
    connect(coefficientMarks_, &CoefficientMarks::markedChanged, this,
            [this](bool notTaken) { status_->showBoxesNotTaken(notTaken); });

    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &MainWindow::saveCanvasAs);

    setMinimumWidth(kLeastWidth);
    const QSize size = openingSize(QRect(0, 0, INT_MAX / 2, INT_MAX / 2));
    resize(size);
    splitter_->setSizes({formWidth, size.width() - formWidth - splitter_->handleWidth()});
    qApp->installEventFilter(this);
    canvasWidget_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::buildResultsPanel() {
    sheet_ = new Sheet(Sheet::kDefaultLimit, this);
    panel_ = new QWidget(splitter_);
    panel_->setObjectName(QStringLiteral("resultsPanel"));
    panel_->setMinimumWidth(kPanelMinimumWidth);
    panel_->setAutoFillBackground(true);  // on the face colour, apart from the white form
    QPalette face = panel_->palette();
    face.setColor(QPalette::Window, kFace);
    panel_->setPalette(face);

    auto* heading = new QLabel(QStringLiteral("Результаты"), panel_);
    heading->setObjectName(QStringLiteral("resultsHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    results_ = new QListView(panel_);
    results_->setObjectName(QStringLiteral("results"));
    results_->setModel(sheet_);
    results_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setWordWrap(true);
    results_->setResizeMode(QListView::Adjust);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results_->setToolTip(QStringLiteral("Лист урока: что показала каждая команда"));
    heading->setBuddy(results_);
    resultsVoice_ = new ResultsVoice(*results_);

    // The lesson's title, which heads the sheet's pages.
    auto* titleLabel = new QLabel(QStringLiteral("Тема урока:"), panel_);
    title_ = new QLineEdit(panel_);
    title_->setObjectName(QStringLiteral("lessonTitle"));
    title_->setPlaceholderText(QStringLiteral("Лист урока"));
    title_->setAccessibleName(QStringLiteral("Тема урока"));
    title_->setToolTip(QStringLiteral("Заголовок листа урока в PDF и при печати"));
    keepOnOneLine(*title_);
    titleLabel->setBuddy(title_);
    connect(title_, &QLineEdit::textChanged, this, [this](const QString& text) {
        sheet_->setTitle(text);
        session_->setTitle(text.toStdString());
        keepLesson();
    });
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(4);
    titleRow->addWidget(titleLabel);
    titleRow->addWidget(title_, 1);
    // To the newest line once the view has laid out what came, not at every
    // line, which would lay out the whole sheet each time.
    auto* follow = new QTimer(results_);
    follow->setSingleShot(true);
    follow->setInterval(0);
    connect(follow, &QTimer::timeout, results_, &QListView::scrollToBottom);
    connect(sheet_, &QAbstractItemModel::rowsInserted, follow, [follow] {
        if (!follow->isActive()) follow->start();
    });

    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(heading);
    layout->addLayout(titleRow);
    layout->addWidget(results_, 1);

    const auto action = [this](const QString& text, const QKeySequence& keys, Qt::ShortcutContext context,
                               auto slot) {
        auto* a = new QAction(text, this);
        a->setShortcut(keys);
        a->setShortcutContext(context);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QAction* copy = action(QStringLiteral("Копировать"), QKeySequence::Copy, Qt::WidgetShortcut,
                           &MainWindow::copyResults);
    QAction* selectAll = action(QStringLiteral("Выделить всё"), QKeySequence::SelectAll, Qt::WidgetShortcut,
                                [this] { results_->selectAll(); });
    QAction* clear = action(QStringLiteral("Очистить"), {}, Qt::WidgetShortcut, &MainWindow::clearSheet);
    undo_ = new QUndoStack(this);
    connect(undo_, &QUndoStack::indexChanged, this, &MainWindow::keepLesson);
    QAction* undoClear = action(QStringLiteral("Вернуть очищенное"), QKeySequence::Undo, Qt::WindowShortcut,
                                [this] { undo_->undo(); });
    undoClear->setEnabled(false);
    connect(undo_, &QUndoStack::canUndoChanged, undoClear, &QAction::setEnabled);
    QAction* saveSheet =
        action(QStringLiteral("Сохранить лист…"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
               Qt::WindowShortcut, &MainWindow::saveSheetAs);
    QAction* print =
        action(QStringLiteral("Печать…"), QKeySequence::Print, Qt::WindowShortcut, &MainWindow::printSheet);
    QAction* saveExample =
        action(QStringLiteral("Сохранить как пример…"), {}, Qt::WindowShortcut, &MainWindow::saveExampleAs);
    QAction* openExample = action(QStringLiteral("Открыть пример…"), QKeySequence::Open, Qt::WindowShortcut,
                                  &MainWindow::openExampleAs);
    const auto separator = [this] {
        auto* s = new QAction(this);
        s->setSeparator(true);
        return s;
    };
    copy->setObjectName(QStringLiteral("copyResults"));
    selectAll->setObjectName(QStringLiteral("selectAllResults"));
    clear->setObjectName(QStringLiteral("clearResults"));
    undoClear->setObjectName(QStringLiteral("undoClearResults"));
    saveSheet->setObjectName(QStringLiteral("saveSheet"));
    print->setObjectName(QStringLiteral("printSheet"));
    saveExample->setObjectName(QStringLiteral("saveExample"));
    openExample->setObjectName(QStringLiteral("openExample"));

    results_->setContextMenuPolicy(Qt::ActionsContextMenu);
    results_->addActions({copy, selectAll, clear, undoClear, separator(), saveSheet, print, separator(),
                          saveExample, openExample});
    addActions({saveSheet, print, undoClear, openExample});  // their keys work anywhere in the window
    canvasWidget_->addActions({saveSheet, print});           // after the picture's own entry in its menu
    setTabOrder(button(QStringLiteral("Command5")), title_);
    setTabOrder(title_, results_);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::buildControls() {
    std::size_t labelIndex = 0, boxIndex = 0, buttonIndex = 0;
    for (const ControlLayout& c : controlLayouts()) {
        const QString text = QString::fromUtf8(c.initialText);
        const auto place = [&c](QWidget* w) {
            w->setGeometry(pixels(c.rect));
            w->setObjectName(QString::fromUtf8(c.name));
        };
        switch (c.kind) {
            case ControlKind::Label: {
                auto* l = new QLabel(text, surface_);
                l->setWordWrap(true);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                l->setAutoFillBackground(true);
                QPalette p = l->palette();
                p.setColor(QPalette::Window, kFace);
                l->setPalette(p);
                place(l);
                labels_[labelIndex++] = l;
                break;
            }
            case ControlKind::TextBox: {
                auto* e = new QLineEdit(text, surface_);
                keepOnOneLine(*e);
                place(e);
                boxes_[boxIndex++] = e;
                break;
            }
            case ControlKind::Button: {
                auto* b = new WrappingButton(text, surface_);
                place(b);
                if (const CommandEntry* command = findCommand(table_, c.name)) {
                    b->setToolTip(commandTip(*command));
                    b->setStatusTip(b->toolTip());
                }
                const QString name = b->objectName();
                connect(b, &QPushButton::clicked, this, [this, name] { runControl(name); });
                buttons_[buttonIndex++] = b;
                break;
            }
            case ControlKind::Canvas: {
                canvasWidget_ = new CanvasWidget(port_->canvas(), port_->marks(), surface_);
                place(canvasWidget_);
                connect(canvasWidget_, &CanvasWidget::clicked, this, [this] { runControl("Picture1"); });
                connect(canvasWidget_, &CanvasWidget::saveRequested, this, &MainWindow::saveCanvasAs);
                break;
            }
        }
    }

    // Focus order: the canvas, the text boxes by number, then the buttons.
    std::vector<QWidget*> order = {canvasWidget_};
    for (const char* n : {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13",
                          "Text14", "Text15", "Text16"})
        order.push_back(textBox(*textBoxNamed(n)));
    for (const char* n : {"Command1", "Command4", "Command5"}) order.push_back(button(QString::fromUtf8(n)));
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    fitFormFont(*surface_, kLargestFontPixels, kSmallestFontPixels);
    for (QLabel* l : labels_) showCutTextAsTooltip(*l);
    for (const auto& [box, by, number] : kBoxNames) {
        QString name = label(by)->text().trimmed();
        if (number > 0) name += QStringLiteral(", %1").arg(number);
        textBox(box)->setAccessibleName(name);
    }
}

QPushButton* MainWindow::button(const QString& name) const {
    for (QPushButton* b : buttons_)
        if (b && b->objectName() == name) return b;
    return nullptr;
}

const Canvas& MainWindow::canvas() const { return port_->canvas(); }

QSize MainWindow::openingSize(const QRect& available) const {
    const int formWidth = surface_->width(), formHeight = surface_->height();
    const int natural = formWidth + splitter_->handleWidth() + kPanelWidth;
    const int statusHeight = statusBar()->sizeHint().height();
    const auto heightAt = [&](int width) { return menu_->heightForWidth(width) + formHeight + statusHeight; };
    // The narrowest width from the form's and the panel's own at which
    // everything fits: the wider the window, the fewer rows the menu bar takes.
    for (int width = natural; width <= available.width(); ++width)
        if (heightAt(width) <= available.height()) return {width, heightAt(width)};
    // Else the whole available area, the form scrolling inside it.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int across = available.width() < natural ? scrollBar : 0;
    return {available.width(), std::min(heightAt(available.width()) + across, available.height())};
}

void MainWindow::fitToScreen() {
    const QScreen* s = screen();
    if (!s) return;
    // Before the window is first mapped its frame is unknown: allow for a
    // title bar and borders.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) frame = kFrameAllowance;
    const QRect area = s->availableGeometry();
    const QSize size = openingSize(area.marginsRemoved(frame));
    resize(size);
    const QRect outer = QRect(QPoint(), size).marginsAdded(frame);
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
    // The form as wide as it is, with its scroll bar when it scrolls down,
    // as long as the panel keeps its least width; the panel the rest.
    const int inside = size.width() - splitter_->handleWidth();
    const bool down =
        menu_->heightForWidth(size.width()) + surface_->height() + statusBar()->sizeHint().height() >
        size.height();
    const int scrollBar = down ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    const int form = std::max(0, std::min(surface_->width() + scrollBar, inside - kPanelMinimumWidth));
    splitter_->setSizes({form, inside - form});
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The least height that shows the menu bar's rows at this width and some
    // of the form. Set here, as the toolkit's own least height would take the
    // menu bar's rows at the least width, all on top of each other.
    const int least = menu_->heightForWidth(width()) + kLeastFormHeight;
    if (minimumHeight() != least) setMinimumHeight(least);
}

void MainWindow::followScreen() {
    const double ratio = devicePixelRatioF();
    if (ratio == port_->canvas().pixelRatio()) return;
    port_->canvas().setPixelRatio(ratio);
    canvasWidget_->update();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // Where the window was left, or else fitted to the screen.
    if (restoreWindowPlace(*this, *splitter_))
        bringOntoScreen(*this);
    else
        fitToScreen();
    if (QWindow* w = windowHandle()) connect(w, &QWindow::screenChanged, this, &MainWindow::followScreen);
    followScreen();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closed_ && !confirmLeavingLesson()) {
        event->ignore();
        return;
    }
    rememberWindowPlace(*this, *splitter_);
    keeper_->discard();
    // Ends the program even while a command waits on a box: the box closes
    // and the command stops.
    closed_ = true;
    if (box_) box_->reject();
    dropAnswered();
    QMainWindow::closeEvent(event);
}

int MainWindow::runBox(QDialog& box) {
    if (closed_ && running_) throw WindowClosed{};
    // Not a modal box for the toolkit, which would hold back the window's
    // close button: the window's own input is held back below instead.
    box.setWindowModality(Qt::NonModal);
    box.setProperty(kLingers, running_ && !closed_);
    const QPointer<QDialog> outer = box_;
    box_ = &box;
    QEventLoop loop;
    connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    box.raise();
    box.activateWindow();
    if (box.isActiveWindow()) dropAnswered();  // else once it is (eventFilter)
    if (!box.isHidden()) loop.exec(QEventLoop::DialogExec);
    box_ = outer;
    if (closed_ && running_) throw WindowClosed{};
    return box.result();
}

void MainWindow::keepAnswered(QDialog* box) {
    dropAnswered();
    answered_ = box;
}

void MainWindow::dropAnswered() {
    if (!answered_) return;
    answered_->hide();
    answered_->deleteLater();
    answered_ = nullptr;
}

void MainWindow::runControl(const QString& name) {
    if (running_) return;
    const CommandEntry* command = findCommand(table_, name.toStdString());
    if (!command) return;
    running_ = true;
    if (undo_->count() > 0) undo_->clear();  // what "Очистить" took is gone with the next run
    QString fault;
    try {
        runCommand(*command, state_, *port_);
    } catch (const WindowClosed&) {
        QGuiApplication::restoreOverrideCursor();
    } catch (const NoScriptedAnswer&) {  // the played script stops here: its player says why
        QGuiApplication::restoreOverrideCursor();
        running_ = false;
        throw;
    } catch (const std::exception& e) {
        // Not an arithmetic failure: a fault of the program. Keep the window.
        QGuiApplication::restoreOverrideCursor();
        fault = QString::fromUtf8(e.what());
    }
    running_ = false;
    dropAnswered();  // the focus back to the window, the command done
    coefficientMarks_->refresh();
    resultsVoice_->runFinished();
    keepLesson();
    if (!fault.isEmpty())
        showMessageBox(
            this, QStringLiteral("Внутренняя ошибка: ") + fault + QStringLiteral("\nКоманда остановлена."));
}

void MainWindow::saveCanvasAs() {
    if (!box_) saveCanvasPicture(this, canvas());
}

SheetCover MainWindow::sheetCover() const { return {sheet_->heading(), QDate::currentDate()}; }

bool MainWindow::saveSheetAs() {
    QFileDialog dialog(this, QStringLiteral("Сохранить лист"), lastFolder(Folder::Sheets),
                       QStringLiteral("Документ PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("лист урока.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return saveSheet(dialog.selectedFiles().constFirst());
}

bool MainWindow::saveSheet(const QString& path) {
    QString why;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // a sheet of many drawings takes seconds
    const bool written = writeSheetPdf(path, *sheet_, sheetCover(), &why);
    QGuiApplication::restoreOverrideCursor();
    if (written) {
        sheet_->setSaved();
        rememberFolder(Folder::Sheets, path);
        return true;
    }
    showMessageBox(this, QStringLiteral("Не удалось сохранить лист в ") + QDir::toNativeSeparators(path) +
                             QStringLiteral(":\n") + why + QStringLiteral("\nЛист в окне остаётся как был."));
    return false;
}

void MainWindow::printSheet() {
    if (!printSheetWithDialog(this, *sheet_, sheetCover()))
        showMessageBox(this, QStringLiteral("Не удалось начать печать на выбранном принтере."));
}

// The selected lines in their order, or the current one when none is selected.
void MainWindow::copyResults() {
    QModelIndexList rows = results_->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    if (rows.isEmpty() && results_->currentIndex().isValid()) rows << results_->currentIndex();
    if (rows.isEmpty()) return;  // nothing to copy: the clipboard keeps what it holds
    QStringList lines;
    for (const QModelIndex& row : rows) lines << sheet_->lines()[static_cast<std::size_t>(row.row())].text;
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void MainWindow::showWhole(QWidget* control) {
    // The whole control, not only a text box's cursor as the scroll area's
    // own ensureWidgetVisible has it; its top-left part when it is too big.
    const QRect r(control->mapTo(surface_, QPoint()), control->size());
    const QSize view = formScroll_->viewport()->size();
    const int xMargin = std::min(r.width() / 2 + kFocusMargin, view.width() / 2);
    const int yMargin = std::min(r.height() / 2 + kFocusMargin, view.height() / 2);
    formScroll_->ensureVisible(std::min(r.center().x(), r.left() + xMargin),
                               std::min(r.center().y(), r.top() + yMargin), xMargin, yMargin);
}

bool MainWindow::blockedByBox(QObject* watched, QEvent* event) {
    if (!box_ || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept();  // no shortcut of the window either
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TabletPress: return true;
        case QEvent::WindowActivate:
            if (watched == this)
                QTimer::singleShot(0, box_, [box = box_] {
                    box->raise();
                    box->activateWindow();
                });
            return false;
        default: return false;
    }
}

bool MainWindow::keyForWindow(QObject* watched, QKeyEvent* key) {
    if (key->type() == QEvent::KeyPress) {
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            showHelp();
            return true;
        }
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && !menu_->hasFocus()) {
            menu_->enterKeyboardMode();
            return true;
        }
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            // The keyboard's context menu, as the Menu key gives it.
            QWidget* target = QApplication::focusWidget();
            if (!target || target->window() != this) target = qobject_cast<QWidget*>(watched);
            if (!target) return false;
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, target->rect().center(),
                                   target->mapToGlobal(target->rect().center()), key->modifiers());
            QApplication::sendEvent(target, &menu);
            return true;
        }
        altArmed_ = key->key() == Qt::Key_Alt && !key->isAutoRepeat() && !menu_->hasFocus();
    } else if (key->key() == Qt::Key_Alt && altArmed_) {
        altArmed_ = false;  // Alt pressed and let go alone: the menu bar
        if (!menu_->hasFocus()) menu_->enterKeyboardMode();
        return true;
    }
    return false;
}

void MainWindow::showHelp() {
    QString control;
    if (menu_->activeEntry() >= 0) {
        control = menu_->name(menu_->activeEntry());
    } else if (QWidget* focus = focusWidget()) {
        if (focus == canvasWidget_) control = QStringLiteral("Picture1");
        for (QPushButton* b : buttons_)
            if (focus == b) control = b->objectName();
        // The coefficient boxes are taken by "ввод чисел1".
        for (TextBox box : {TextBox::Text5, TextBox::Text6, TextBox::Text7})
            if (focus == textBox(box)) control = QStringLiteral("dg");
    }
    if (const CommandEntry* command = findCommand(table_, control.toStdString()))
        showCommandHelp(this, *command);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The next box is up: the one answered before it can go.
    if (event->type() == QEvent::WindowActivate && box_ && watched == box_.data() && answered_)
        QTimer::singleShot(0, this, &MainWindow::dropAnswered);  // once the activation is delivered
    if (blockedByBox(watched, event)) return true;
    switch (event->type()) {  // every event of the program comes here: the rest go on unexamined
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn: break;
        default: return QMainWindow::eventFilter(watched, event);
    }
    const bool mine = watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this &&
                      QApplication::activeModalWidget() == nullptr;
    if (!mine) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (keyForWindow(watched, static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::MouseButtonPress:
            // A press cancels Alt, as in any menu bar, and ends the keyboard
            // mode when it falls outside the bar.
            altArmed_ = false;
            if (menu_->inKeyboardMode() && watched != menu_) menu_->leaveKeyboardMode();
            break;
        case QEvent::FocusIn:
            // Tab never stops on a control the scrolled form hides.
            if (const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
                (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason) &&
                surface_->isAncestorOf(static_cast<QWidget*>(watched)))
                showWhole(static_cast<QWidget*>(watched));
            break;
        default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace aw
