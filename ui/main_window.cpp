#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionButton>

#include "port/canvas.h"
#include "port/colours.h"
#include "ui/canvas_widget.h"
#include "ui/input_box.h"
#include "ui/window_port.h"
#include "ui/wrapping_menu_bar.h"

namespace aw {

namespace {

constexpr int kResultsHeight = 110;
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
    setWindowTitle(QStringLiteral("углы треугольника"));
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

    surface_ = new FormSurface(this);
    surface_->resize(kClientWidthTwips / kTwipsPerPixel, kShownHeightTwips / kTwipsPerPixel);
    buildControls();

    results_ = new QListWidget(this);
    results_->setObjectName(QStringLiteral("results"));
    results_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setContextMenuPolicy(Qt::CustomContextMenu);
    results_->setToolTip(QStringLiteral("Результаты: значения, которые команды выдают для просмотра"));
    auto* copy = new QShortcut(QKeySequence::Copy, results_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &MainWindow::copyResults);
    connect(results_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(results_);
        menu.addAction(QStringLiteral("Копировать"), this, &MainWindow::copyResults);
        menu.exec(results_->viewport()->mapToGlobal(at));
    });

    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, &MainWindow::saveCanvasAs);

    const int width = kClientWidthTwips / kTwipsPerPixel;
    resize(width, menu_->heightForWidth(width) + surface_->height() + kResultsHeight);
    placeChildren();
    qApp->installEventFilter(this);
    canvasWidget_->setFocus(Qt::OtherFocusReason);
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
    surface_->move(0, menuHeight);
    const int resultsTop = menuHeight + surface_->height();
    results_->setGeometry(0, resultsTop, width(), std::max(0, height() - resultsTop));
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

void MainWindow::copyResults() {
    QStringList lines;
    for (const QListWidgetItem* item : results_->selectedItems()) lines << item->text();
    if (lines.isEmpty() && results_->currentItem()) lines << results_->currentItem()->text();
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
