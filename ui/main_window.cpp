#include "ui/main_window.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVBoxLayout>

#include "port/canvas.h"
#include "port/colours.h"
#include "ui/canvas_widget.h"
#include "ui/input_box.h"
#include "ui/sheet.h"
#include "ui/sheet_document.h"
#include "ui/window_port.h"
#include "ui/wrapping_menu_bar.h"

namespace aw {

namespace {

// The results panel opens this wide beside the form and never gets narrower.
constexpr int kPanelWidth = 300;
constexpr int kPanelMinimumWidth = 200;
const QColor kWhite(255, 255, 255);
const QColor kFace(kFaceColour & 0xFF, (kFaceColour >> 8) & 0xFF, kFaceColour >> 16);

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
        p.drawText(rect().adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

}  // namespace

MainWindow::MainWindow(const CommandTable& table, QWidget* parent)
    : QWidget(parent), table_(table), port_(std::make_unique<WindowPort>(*this)) {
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
        if (e.trigger == Trigger::MenuEntry) menu_->addEntry(e.name, QString::fromUtf8(e.caption));
    connect(menu_, &WrappingMenuBar::triggered, this, &MainWindow::runControl);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setChildrenCollapsible(false);
    surface_ = new FormSurface(splitter_);
    const int formWidth = kClientWidthTwips / kTwipsPerPixel;
    const int formHeight = kShownHeightTwips / kTwipsPerPixel;
    surface_->resize(formWidth, formHeight);
    buildControls();
    buildResultsPanel();
    splitter_->addWidget(surface_);
    splitter_->addWidget(panel_);
    // The form's controls keep their places: a wider window widens the panel,
    // and a narrower one takes from the panel first, down to its minimum.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);

    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &MainWindow::saveCanvasAs);

    const int width = formWidth + splitter_->handleWidth() + kPanelWidth;
    resize(width, menu_->heightForWidth(width) + formHeight);
    placeChildren();
    splitter_->setSizes({formWidth, kPanelWidth});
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
    // To the newest line once the view has laid out what came, not at every
    // line, which would lay out the whole sheet each time.
    auto* follow = new QTimer(results_);
    follow->setSingleShot(true);
    follow->setInterval(0);
    connect(follow, &QTimer::timeout, results_, &QListView::scrollToBottom);
    connect(sheet_, &QAbstractItemModel::rowsInserted, follow, qOverload<>(&QTimer::start));

    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(heading);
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
    QAction* clear = action(QStringLiteral("Очистить"), {}, Qt::WidgetShortcut, [this] { sheet_->clear(); });
    QAction* saveSheet =
        action(QStringLiteral("Сохранить лист…"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
               Qt::WindowShortcut, &MainWindow::saveSheetAs);
    QAction* print =
        action(QStringLiteral("Печать…"), QKeySequence::Print, Qt::WindowShortcut, &MainWindow::printSheet);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    copy->setObjectName(QStringLiteral("copyResults"));
    selectAll->setObjectName(QStringLiteral("selectAllResults"));
    clear->setObjectName(QStringLiteral("clearResults"));
    saveSheet->setObjectName(QStringLiteral("saveSheet"));
    print->setObjectName(QStringLiteral("printSheet"));

    results_->setContextMenuPolicy(Qt::ActionsContextMenu);
    results_->addActions({copy, selectAll, clear, separator, saveSheet, print});
    addActions({saveSheet, print});                 // their keys work anywhere in the window
    canvasWidget_->addActions({saveSheet, print});  // after the picture's own entry in its menu
    setTabOrder(button(QStringLiteral("Command5")), results_);
}

MainWindow::~MainWindow() { qApp->removeEventFilter(this); }

void MainWindow::buildControls() {
    QFont formFont = font();
    formFont.setPixelSize(12);
    surface_->setFont(formFont);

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
                place(e);
                boxes_[boxIndex++] = e;
                break;
            }
            case ControlKind::Button: {
                auto* b = new WrappingButton(text, surface_);
                place(b);
                const QString name = b->objectName();
                connect(b, &QPushButton::clicked, this, [this, name] { runControl(name); });
                buttons_[buttonIndex++] = b;
                break;
            }
            case ControlKind::Canvas: {
                canvasWidget_ = new CanvasWidget(port_->canvas(), surface_);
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
}

QPushButton* MainWindow::button(const QString& name) const {
    for (QPushButton* b : buttons_)
        if (b && b->objectName() == name) return b;
    return nullptr;
}

const Canvas& MainWindow::canvas() const { return port_->canvas(); }

void MainWindow::placeChildren() {
    const int menuHeight = menu_->heightForWidth(width());
    menu_->setGeometry(0, 0, width(), menuHeight);
    splitter_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

void MainWindow::resizeEvent(QResizeEvent*) { placeChildren(); }

void MainWindow::runControl(const QString& name) {
    if (running_) return;
    const CommandEntry* command = findCommand(table_, name.toStdString());
    if (!command) return;
    running_ = true;
    try {
        runCommand(*command, state_, *port_);
    } catch (const std::exception& e) {
        // Not an arithmetic failure: a fault of the program. Keep the window.
        QGuiApplication::restoreOverrideCursor();
        showMessageBox(this, QStringLiteral("Внутренняя ошибка: ") + QString::fromUtf8(e.what()) +
                                 QStringLiteral("\nКоманда остановлена."));
    }
    running_ = false;
}

void MainWindow::saveCanvasAs() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить рисунок"), QStringLiteral("рисунок.png"),
                                     QStringLiteral("Рисунок PNG (*.png)"));
    if (path.isEmpty()) return;
    if (!canvas().image().save(path, "PNG"))
        showMessageBox(this, QStringLiteral("Не удалось сохранить рисунок в ") + path);
}

SheetCover MainWindow::sheetCover() const { return {windowTitle(), QDate::currentDate(), canvas().image()}; }

void MainWindow::saveSheetAs() {
    QFileDialog dialog(this, QStringLiteral("Сохранить лист"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QStringLiteral("Документ PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("лист урока.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    saveSheet(dialog.selectedFiles().constFirst());
}

bool MainWindow::saveSheet(const QString& path) {
    QString why;
    if (writeSheetPdf(path, *sheet_, sheetCover(), &why)) return true;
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
    for (const QModelIndex& row : rows) lines << row.data().toString();
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool mine = isActiveWindow() && QApplication::activeModalWidget() == nullptr;
    if (mine && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress) {
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && !menu_->hasFocus()) {
                menu_->enterKeyboardMode();
                return true;
            }
            altArmed_ = key->key() == Qt::Key_Alt && !key->isAutoRepeat() && !menu_->hasFocus();
        } else if (key->key() == Qt::Key_Alt && altArmed_) {
            altArmed_ = false;  // Alt pressed and let go alone: the menu bar
            if (!menu_->hasFocus()) menu_->enterKeyboardMode();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace aw
