// What the window tells beside the commands: the pointer's readout over the
// canvas and the crosshair of the keyboard, each command's tip and help, the
// coefficient boxes not yet taken, and what type-to-find has typed.

#include <gtest/gtest.h>

#include <cmath>

#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

#include "commands/registry.h"
#include "port/canvas.h"
#include "port/command_help.h"
#include "tests/support/window_fixture.h"
#include "ui/canvas_widget.h"
#include "ui/plot_marks.h"
#include "ui/pointer_readout.h"
#include "ui/wrapping_menu_bar.h"

namespace aw {
namespace {

class StatusTest : public WindowTest {
protected:
    QLabel* statusLabel(const char* name) {
        return window.statusBar()->findChild<QLabel*>(QString::fromUtf8(name));
    }
    // What the status bar's readout shows: nothing when its label is hidden.
    QString shownReadout() {
        QLabel* l = statusLabel("pointerReadout");
        return l && l->isVisibleTo(&window) ? l->text() : QString();
    }
    // The pointer over a point of the canvas's inner area, in its pixels.
    void pointAt(QPointF inner) {
        const QPointF at = inner + QPointF(CanvasWidget::kBorder, CanvasWidget::kBorder);
        QMouseEvent move(QEvent::MouseMove, at, window.canvasWidget()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.canvasWidget(), &move);
    }
    void leaveCanvas() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window.canvasWidget(), &leave);
    }
    // y = x² − 5x + 4: roots 4 and 1, the window from (−0.8, 2.88) to (5.8, −2.88).
    void plotParabola() {
        ModalWatchdog boxes;
        for (const char* a : {"1", "-5", "4"}) boxes.answer(QString::fromUtf8(a));
        window.runControl(QStringLiteral("input"));
        boxes.message(QStringLiteral("2 корня"));
        window.runControl(QStringLiteral("sf"));
    }
    QPointF pixelOf(double x, double y) { return canvasPixelOf(window.canvas(), x, y); }
};

// The two numbers of "x = 2.35  y = −1.20", and their decimals.
struct Read {
    double x, y;
    int xDecimals, yDecimals;
};
std::optional<Read> readCoordinates(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^x = (−?\\d+(?:\\.(\\d+))?)  y = (−?\\d+(?:\\.(\\d+))?)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const auto number = [](QString s) { return s.replace(QChar(0x2212), QLatin1Char('-')).toDouble(); };
    return Read{number(m.captured(1)), number(m.captured(3)), static_cast<int>(m.captured(2).size()),
                static_cast<int>(m.captured(4).size())};
}

TEST_F(StatusTest, ThePointerReadsTheParabolasCoordinatesToThePixel) {
    plotParabola();
    const double perX = 6.6 / Canvas::kWidth, perY = 5.76 / Canvas::kHeight;
    // Pixels of the inner area, away from the marks.
    for (const QPoint pixel : {QPoint(40, 30), QPoint(300, 400), QPoint(600, 262), QPoint(0, 523)}) {
        SCOPED_TRACE(std::to_string(pixel.x()) + ", " + std::to_string(pixel.y()));
        pointAt(QPointF(pixel) + QPointF(0.5, 0.5));
        const QString text = window.canvasWidget()->readout();
        EXPECT_EQ(shownReadout(), text);
        const std::optional<Read> read = readCoordinates(text);
        ASSERT_TRUE(read) << text.toStdString();
        // Hundredths: the power of ten nearest to a pixel of 0.00998 across and 0.0110 up.
        EXPECT_EQ(read->xDecimals, 2);
        EXPECT_EQ(read->yDecimals, 2);
        // The middle of the pixel by the scale's mapping, to half a pixel or
        // half the last digit shown.
        const double x = -0.8 + (pixel.x() + 0.5) * perX, y = 2.88 - (pixel.y() + 0.5) * perY;
        EXPECT_NEAR(read->x, x, 0.5 * std::max(perX, 0.01) + 1e-9);
        EXPECT_NEAR(read->y, y, 0.5 * std::max(perY, 0.01) + 1e-9);
    }
    // A true minus sign, and none on a value that rounds to 0.
    pointAt(pixelOf(2, -1));
    EXPECT_TRUE(window.canvasWidget()->readout().contains(QStringLiteral("y = −1.0")))
        << shownReadout().toStdString();
    EXPECT_EQ(decimalsFor(0.00998), 2);
    EXPECT_EQ(decimalsFor(0.04), 1);
    EXPECT_EQ(decimalsFor(0.5), 0);
    EXPECT_EQ(decimalsFor(20), 0);
}

TEST_F(StatusTest, NearAMarkTheReadoutNamesItAsTheCommandWroteIt) {
    plotParabola();
    const std::pair<QPointF, const char*> cases[] = {
        {pixelOf(4, 0), "корень x1 = 4.0"},
        {pixelOf(4, 0) + QPointF(3, -3), "корень x1 = 4.0"},  // within the dot and a little more
        {pixelOf(1, 0) + QPointF(-2, 2), "корень x2 = 1.0"},
        {pixelOf(0, 0), "пересечение осей (0; 0)"},
    };
    for (const auto& [at, text] : cases) {
        pointAt(at);
        EXPECT_EQ(window.canvasWidget()->readout(), QString::fromUtf8(text));
        EXPECT_EQ(shownReadout(), QString::fromUtf8(text));
    }
    pointAt(pixelOf(4, 0) + QPointF(12, 0));  // beyond: the coordinates again
    EXPECT_TRUE(readCoordinates(window.canvasWidget()->readout()));

    // The canvas's tooltip names the mark too, and nothing away from it.
    const QPoint root = (pixelOf(4, 0) + QPointF(CanvasWidget::kBorder, CanvasWidget::kBorder)).toPoint();
    pointAt(pixelOf(4, 0));
    QHelpEvent tip(QEvent::ToolTip, root, window.canvasWidget()->mapToGlobal(root));
    QApplication::sendEvent(window.canvasWidget(), &tip);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("корень x1 = 4.0"));
    QToolTip::hideText();

    // The click adds its origin mark to the frame's; clearing the canvas takes every mark.
    window.runControl(QStringLiteral("Picture1"));
    pointAt(pixelOf(4, 0));
    EXPECT_EQ(window.canvasWidget()->readout(), QStringLiteral("корень x1 = 4.0"));
    window.runControl(QStringLiteral("Command5"));
    EXPECT_TRUE(readCoordinates(window.canvasWidget()->readout()))
        << "the pointer did not move, the marks went";
}

TEST_F(StatusTest, ADoubleRootIsNamedBeforeTheVertexAtItsPlace) {
    ModalWatchdog boxes;
    for (const char* a : {"1", "-4", "4"}) boxes.answer(QString::fromUtf8(a));
    window.runControl(QStringLiteral("input"));
    window.runControl(QStringLiteral("sf"));
    pointAt(pixelOf(2, 0));
    EXPECT_EQ(window.canvasWidget()->readout(), QStringLiteral("двойной корень x = 2.0"));
    // A new frame: the marks of the last one go.
    for (const char* a : {"1", "2", "5"}) boxes.answer(QString::fromUtf8(a));
    window.runControl(QStringLiteral("input"));
    window.runControl(QStringLiteral("sf"));
    pointAt(pixelOf(-1, 0));
    EXPECT_EQ(window.canvasWidget()->readout(), QStringLiteral("вершина x = -1.0"));
    pointAt(pixelOf(1, 0));
    EXPECT_TRUE(readCoordinates(window.canvasWidget()->readout()));
}

TEST_F(StatusTest, NothingIsReadOffTheCanvasOrBeforeAnyScale) {
    pointAt(QPointF(100.5, 100.5));  // the canvas in twips: no scale of a command yet
    EXPECT_EQ(window.canvasWidget()->readout(), QString());
    EXPECT_EQ(shownReadout(), QString());
    window.runControl(QStringLiteral("Picture1"));  // draws, but sets no scale
    pointAt(QPointF(100.5, 100.5));
    EXPECT_EQ(window.canvasWidget()->readout(), QString());

    plotParabola();
    pointAt(QPointF(100.5, 100.5));
    EXPECT_FALSE(shownReadout().isEmpty());
    leaveCanvas();
    EXPECT_EQ(shownReadout(), QString());
    for (const QPointF border : {QPointF(-1, 100), QPointF(100, -1.5), QPointF(Canvas::kWidth + 0.5, 100),
                                 QPointF(100, Canvas::kHeight + 0.5)}) {
        pointAt(border);
        EXPECT_EQ(window.canvasWidget()->readout(), QString()) << border.x() << ", " << border.y();
    }
}

TEST_F(StatusTest, ArrowsMoveACrosshairThatTheReadoutFollows) {
    plotParabola();
    const QImage before = window.canvas().image().copy();
    CanvasWidget* canvas = window.canvasWidget();
    canvas->setFocus();
    pointAt(QPointF(200.5, 100.5));
    QTest::keyClick(canvas, Qt::Key_Right);
    ASSERT_TRUE(canvas->crosshair());
    EXPECT_EQ(*canvas->crosshair(), QPoint(201, 100));
    QTest::keyClick(canvas, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(canvas, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(canvas, Qt::Key_Up);
    EXPECT_EQ(*canvas->crosshair(), QPoint(191, 109));
    const QString atCross = canvas->readout();
    EXPECT_EQ(shownReadout(), atCross);

    // To a root by the keyboard: the readout names it.
    const QPoint root = pixelOf(1, 0).toPoint();
    for (int i = 0; i < 200 && canvas->crosshair()->x() != root.x(); ++i)
        QTest::keyClick(canvas, canvas->crosshair()->x() < root.x() ? Qt::Key_Right : Qt::Key_Left);
    for (int i = 0; i < 600 && canvas->crosshair()->y() != root.y(); ++i)
        QTest::keyClick(canvas, canvas->crosshair()->y() < root.y() ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(canvas->readout(), QStringLiteral("корень x2 = 1.0"));
    // At the edge it stops.
    for (int i = 0; i < 80; ++i) QTest::keyClick(canvas, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(canvas->crosshair()->x(), Canvas::kWidth - 1);

    QTest::keyClick(canvas, Qt::Key_Escape);
    EXPECT_FALSE(canvas->crosshair());
    pointAt(QPointF(191.5, 109.5));  // the pointer at the crosshair's pixel reads the same
    EXPECT_EQ(canvas->readout(), atCross);
    // The crosshair is the screen's alone: the picture is as the command left it.
    EXPECT_EQ(window.canvas().image(), before);
}

TEST_F(StatusTest, EveryCommandsTipComesFromItsHelpRow) {
    for (const CommandEntry& e : commandTable()) {
        SCOPED_TRACE(e.name);
        ASSERT_NE(e.help, nullptr);
        EXPECT_STREQ(e.help->name, e.name);
        for (const char* text : {e.help->problem, e.help->asks, e.help->steps})
            EXPECT_GT(std::strlen(text), 3u);
    }
    const WrappingMenuBar* menu = window.menuBar();
    for (int i = 0; i < menu->count(); ++i) {
        const CommandEntry* e = findCommand(commandTable(), menu->name(i).toStdString());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(menu->tip(i), QString::fromStdString(tipOf(*e->help))) << e->name;
        EXPECT_EQ(menu->caption(i), QString::fromUtf8(e->caption));  // the caption as it was
    }
    for (const char* name : {"Command1", "Command4", "Command5"}) {
        const QString tip = QString::fromStdString(tipOf(*findCommand(commandTable(), name)->help));
        EXPECT_EQ(window.button(QString::fromUtf8(name))->toolTip(), tip);
        EXPECT_EQ(window.button(QString::fromUtf8(name))->statusTip(), tip);
    }
    EXPECT_EQ(menu->tip(16), QStringLiteral("ax⁴ + bx² + c = 0 — спросит a, b, c"));  // aq

    // Highlighted under the pointer, an entry's tip is the status bar's message.
    QMouseEvent move(QEvent::MouseMove, menu->entryRect(16).center(),
                     menu->mapToGlobal(menu->entryRect(16).center()), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window.menuBar(), &move);
    EXPECT_EQ(window.statusBar()->currentMessage(), menu->tip(16));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window.menuBar(), &leave);
    EXPECT_EQ(window.statusBar()->currentMessage(), QString());
}

TEST_F(StatusTest, F1OpensTheHelpOfTheHighlightedEntryOrFocusedControl) {
    window.activateWindow();
    const auto help = [this] {
        return window.findChild<QDialog*>(QStringLiteral("commandHelp"), Qt::FindDirectChildrenOnly);
    };
    const auto helpText = [&] {
        QStringList lines;
        for (const char* name : {"helpTip", "helpSteps"})
            lines << help()->findChild<QLabel*>(QString::fromUtf8(name))->text();
        return lines.join(QLatin1Char('\n'));
    };
    // On an entry reached from the keyboard: "решение дробно-рациональных уравнений".
    QTest::keyClick(window.canvasWidget(), Qt::Key_F10);
    QTest::keyClick(window.menuBar(), Qt::Key_End);
    for (int i = 0; i < 3; ++i) QTest::keyClick(window.menuBar(), Qt::Key_Left);
    ASSERT_EQ(window.menuBar()->name(window.menuBar()->activeEntry()), QStringLiteral("bn"));
    QTest::keyClick(window.menuBar(), Qt::Key_F1);
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_TRUE(help()->windowTitle().contains(QStringLiteral("решение дробно-рациональных уравнений")));
    const CommandHelp& bn = *findCommand(commandTable(), "bn")->help;
    EXPECT_EQ(helpText(),
              QString::fromStdString(tipOf(bn)) + QLatin1Char('\n') + QString::fromUtf8(bn.steps));
    EXPECT_TRUE(helpText().startsWith(
        QStringLiteral("(ax + b)/(cx + d) + … = S — спросит числители и знаменатели двух дробей и сумму")));
    EXPECT_GE(help()->width(), titleWidth(*help(), help()->windowTitle()));
    help()->close();

    // On the focused canvas, a button, a coefficient box: their commands' help.
    const std::pair<QWidget*, const char*> focused[] = {
        {window.canvasWidget(), "Picture1"},
        {window.button(QStringLiteral("Command4")), "Command4"},
        {window.textBox(TextBox::Text6), "dg"}};
    for (const auto& [widget, name] : focused) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_F1);
        ASSERT_NE(help(), nullptr);
        EXPECT_TRUE(help()->isVisible()) << name;
        EXPECT_TRUE(
            helpText().startsWith(QString::fromStdString(tipOf(*findCommand(commandTable(), name)->help))))
            << name;
        help()->close();
    }
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("Label15"));  // help runs nothing
}

TEST_F(StatusTest, TypedCoefficientsAreMarkedUntilTaken) {
    QLineEdit* a = window.textBox(TextBox::Text5);
    QLineEdit* b = window.textBox(TextBox::Text6);
    const QColor plain = a->palette().color(QPalette::Base);
    const auto marked = [](QLineEdit* box) { return box->property("notTaken").toBool(); };
    const auto line = [this] {
        QLabel* l = statusLabel("boxesNotTaken");
        return l->isVisibleTo(&window) ? l->text() : QString();
    };
    // The designed texts read as 0, as the empty state does: nothing to mark.
    EXPECT_FALSE(marked(a));
    EXPECT_EQ(line(), QString());

    QTest::keyClicks(a, QStringLiteral("2"));  // "Text52" reads as 0 still
    EXPECT_FALSE(marked(a));
    a->setText(QString());
    QTest::keyClicks(a, QStringLiteral("2"));
    EXPECT_TRUE(marked(a));
    EXPECT_FALSE(marked(b));
    EXPECT_NE(a->palette().color(QPalette::Base), plain);
    EXPECT_EQ(line(), QStringLiteral("Числа в полях ещё не введены — «ввод чисел1»"));
    window.runControl(QStringLiteral("sq"));  // commands go on with the state as it is
    EXPECT_TRUE(marked(a));

    window.runControl(QStringLiteral("dg"));
    EXPECT_FALSE(marked(a));
    EXPECT_EQ(a->palette().color(QPalette::Base), plain);
    EXPECT_EQ(line(), QString());

    // "1,5" is taken as 1.5; a number beyond range is never taken.
    b->setText(QStringLiteral("1,5"));
    window.runControl(QStringLiteral("dg"));
    EXPECT_FALSE(marked(b));
    b->setText(QStringLiteral("-3"));
    EXPECT_TRUE(marked(b));
    ModalWatchdog boxes;
    for (const char* v : {"2", "-3", "1"}) boxes.answer(QString::fromUtf8(v));
    window.runControl(QStringLiteral("input"));
    EXPECT_FALSE(marked(b));
    EXPECT_EQ(line(), QString());
}

TEST_F(StatusTest, TypeToFindShowsWhatIsTypedAndBackspaceTakesALetterBack) {
    window.activateWindow();
    QTest::keyClick(window.canvasWidget(), Qt::Key_F10);
    const auto type = [this](const QString& text) {
        for (const QChar letter : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(window.menuBar(), &press);
        }
    };
    const auto search = [this] {
        QLabel* l = statusLabel("menuSearch");
        return l->isVisibleTo(&window) ? l->text() : QString();
    };
    type(QStringLiteral("квадратное уравнение"));
    EXPECT_EQ(window.menuBar()->activeEntry(), 4);
    EXPECT_EQ(search(), QStringLiteral("Поиск: квадратное уравнение"));
    QTest::keyClick(window.menuBar(), Qt::Key_Backspace);
    EXPECT_EQ(window.menuBar()->activeEntry(), 1);
    EXPECT_EQ(search(), QStringLiteral("Поиск: квадратное уравнени"));
    type(QStringLiteral("е"));
    EXPECT_EQ(window.menuBar()->activeEntry(), 4);
    QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    EXPECT_EQ(search(), QString());
}

// Every box is as wide as its title at the window's font, large fonts too.
TEST(WindowBoxes, TitlesFitAtALargeFont) {
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPixelSize(22);
    QApplication::setFont(large);
    {
        MainWindow window(commandTable());
        ModalWatchdog boxes;
        boxes.answer(QStringLiteral("1"));  // the watchdog checks each box's width against its title
        boxes.answer(QStringLiteral("-5"));
        boxes.answer(QStringLiteral("4"));
        window.runControl(QStringLiteral("input"));
        boxes.message(QStringLiteral("2 корня"));
        window.runControl(QStringLiteral("sq"));
    }
    QApplication::setFont(before);
}

}  // namespace
}  // namespace aw
