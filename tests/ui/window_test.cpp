// The main window on the offscreen platform. A watchdog answers the modal
// boxes a test expects and fails the test on any other, instead of hanging
// (tests/support/window_fixture.h).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "commands/registry.h"
#include "port/canvas.h"
#include "sheet/sheet.h"
#include "tests/support/window_fixture.h"
#include "ui/canvas_widget.h"
#include "ui/form_font.h"
#include "ui/input_box.h"
#include "ui/main_window.h"
#include "ui/qt_translations.h"
#include "ui/wrapping_menu_bar.h"

namespace aw {
namespace {

// Commands are reached by position elsewhere in these tests (4 is "квадратное уравнение", 31
// "инструкция"), so inserting or moving an entry breaks more than this list.
TEST_F(WindowTest, MenuBarHoldsThe32CommandsInOrder) {
    // Compared character for character, oddities included: the digit that ends some captions, the
    // blank after "построение синусоиды " and the two blanks in "определение свойств  функций".
    // Tidying a caption here or in the command table alone makes the test fail.
    const char* const captions[] = {
        "ввод чисел1",
        "квадратное уравнение1",
        "квадратичная функция",
        "система суммы и произведения чисел",
        "квадратное уравнение",
        "подстановочная система",
        "ввод коэффицентов",
        "квадратное неравенство",
        "система квадратного и линейного уравнений",
        "системам двух квадратных уравнений",
        "система дробного и линейного уравнений",
        "возвратное уравнение четвёртой степени",
        "система двух квадратных трёхчленов",
        "золотое сечение или последователность Фионабаччи",
        "задача о неравестве треугольника",
        "построение гиперболы",
        "биквадратное уравнение",
        "построение кубической параболы",
        "построение функции в радикалах",
        "уравнение шестой степени",
        "построение косинусоиды",
        "построение функции четвёртой степени",
        "построение синусоиды ",
        "решение тригонометрического уравнения первого типа",
        "решение иррационального уравнения первого типа",
        "программа для решения кубических уравнений",
        "система суммы квадратов и произведения чисел",
        "определение свойств  функций",
        "решение дробно-рациональных уравнений",
        "вычисленние производной функций",
        "логическая задача №1",
        "инструкция",
    };
    const WrappingMenuBar* menu = window.menuBar();
    // An ASSERT, so that a bar with fewer entries ends the test before the loop asks for captions
    // past the end.
    ASSERT_EQ(menu->count(), 32);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(menu->caption(i), QString::fromUtf8(captions[i])) << i;
}

TEST_F(WindowTest, EveryMenuEntryIsVisibleAtTheOpeningWidth) {
    EXPECT_EQ(window.formSurface()->width(), 983);
    const WrappingMenuBar* menu = window.menuBar();
    // Rows are counted by changes of the entries' top edge, which works because entries follow one
    // another row by row. The start value of -1 makes the first entry count as the first row.
    int rows = 0, lastTop = -1;
    for (int i = 0; i < menu->count(); ++i) {
        // entryRect is in the bar's own coordinates, so its corner is mapped to the window before
        // it is compared with the window's rectangle.
        const QRect r(menu->mapTo(&window, menu->entryRect(i).topLeft()), menu->entryRect(i).size());
        EXPECT_TRUE(window.rect().contains(r)) << menu->caption(i).toStdString();
        if (r.top() != lastTop) ++rows, lastTop = r.top();
    }
    // At least two rows: the 32 captions have wrapped instead of running out of the window on one
    // line.
    EXPECT_GT(rows, 1);
    // The designed controls start below the last row.
    EXPECT_GE(window.formScroll()->mapTo(&window, QPoint()).y(), menu->entryRect(31).bottom());
}

TEST_F(WindowTest, MenuBarReflowsWhenTheWindowNarrows) {
    const int before = window.menuBar()->height();
    window.resize(500, window.height());
    // The new width reaches the bar through the layout's events. Without this pass the height read
    // below could still be the old one.
    QApplication::processEvents();
    EXPECT_GT(window.menuBar()->height(), before);
    for (int i = 0; i < window.menuBar()->count(); ++i)
        EXPECT_LE(window.menuBar()->entryRect(i).right(), 500);
}

// Works on a bar of its own, without a window, so the captions and the width of 300 are the test's
// to choose.
TEST(WrappingMenuBarFont, ALargerFontWidensTheEntriesAndAddsRows) {
    WrappingMenuBar bar;
    for (const char* caption : {"Квадратное уравнение", "Корни", "График функции", "Вершина параболы"})
        bar.addEntry(QString::fromUtf8(caption), QString::fromUtf8(caption));
    bar.resize(300, bar.heightForWidth(300));
    const int heightBefore = bar.heightForWidth(300);
    QFont big = bar.font();
    // The size is taken from the metrics, not from the font's pixelSize(), which is -1 for a font
    // set in points. A font 20 pixels high becomes one of 60.
    big.setPixelSize(3 * QFontMetrics(big).height());
    bar.setFont(big);
    // An entry is its caption's advance plus 14 pixels, but at most 296, the bar's 300 less 4. A
    // caption 100 wide gives 114, one 400 wide gives 296. Nothing resizes the bar after setFont,
    // so the rectangles have to follow the font by themselves.
    for (int i = 0; i < bar.count(); ++i)
        EXPECT_EQ(bar.entryRect(i).width(),
                  std::min(QFontMetrics(big).horizontalAdvance(bar.caption(i)) + 14, 296))
            << i;
    // Taller text and fewer entries to a row both add height at the same width.
    EXPECT_GT(bar.heightForWidth(300), heightBefore);
}

TEST_F(WindowTest, ControlsStartWithTheirDesignedTexts) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("углы треугольника"));
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("Label15"));
    EXPECT_EQ(labelText(Label::Label12), QStringLiteral("с ="));
    EXPECT_EQ(labelText(Label::Label4), QStringLiteral("коофиценты для уравнения, функции и неравенства "));
    // Each text box opens holding its own name, such as "Text5". Other tests rely on this to tell
    // that a box was left untouched.
    for (int i = 0; i < kTextBoxCount; ++i)
        EXPECT_EQ(window.textBox(allTextBoxes(i))->text(), QString::fromUtf8(name(allTextBoxes(i))));
    EXPECT_EQ(window.button("Command4")->text(), QStringLiteral("Вторая Олимипиадная задача"));
    // Geometry in twips, 15 to a pixel; the row at top 9600 is in view.
    EXPECT_EQ(window.canvasWidget()->geometry(), QRect(0, 72, 665, 528));
    // In twips this is left 6960, top 9600, width 975 and height 495, each divided by 15.
    EXPECT_EQ(window.textBox(TextBox::Text16)->geometry(), QRect(464, 640, 65, 33));
    EXPECT_TRUE(window.formSurface()->rect().contains(window.textBox(TextBox::Text16)->geometry()));
    // The canvas has the focus at the start, which is why the keyboard tests begin from it.
    EXPECT_TRUE(window.canvasWidget()->hasFocus());
}

TEST_F(WindowTest, ClickingAMenuEntryRunsItsCommand) {
    const WrappingMenuBar* menu = window.menuBar();
    // mouseClick takes a pointer to a non-const widget, hence the cast. The point is in the bar's
    // coordinates, as entryRect gives it.
    QTest::mouseClick(const_cast<WrappingMenuBar*>(menu), Qt::LeftButton, {}, menu->entryRect(4).center());
    // No coefficient has been entered, so a is 0 and the command answers with this refusal in
    // Label15, without opening a box. That makes the text a handy sign, here and in later tests,
    // that entry 4 really ran.
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("нуль не может быть первым коэффицентом уравнения"));
}

TEST_F(WindowTest, KeyboardEntersTheMenuBarWithF10) {
    window.activateWindow();
    QTest::keyClick(window.canvasWidget(), Qt::Key_F10);
    // F10 highlights the first entry, so four steps to the right reach entry 4, the same command
    // the mouse test clicks.
    EXPECT_EQ(window.menuBar()->activeEntry(), 0);
    for (int i = 0; i < 4; ++i) QTest::keyClick(window.menuBar(), Qt::Key_Right);
    EXPECT_EQ(window.menuBar()->activeEntry(), 4);
    QTest::keyClick(window.menuBar(), Qt::Key_Return);
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("нуль не может быть первым коэффицентом уравнения"));
    // Running an entry also leaves the menu bar: -1 means that nothing is highlighted.
    EXPECT_EQ(window.menuBar()->activeEntry(), -1);
}

TEST_F(WindowTest, AFailureIsReportedAndTheWindowStaysUsable) {
    ModalWatchdog boxes;
    // 1e400 is above the largest double, about 1.8e308, so taking the boxes with "dg" fails on its
    // range. The expected message is queued before the command starts, because runControl does not
    // return while a box is open.
    window.textBox(TextBox::Text5)->setText(QStringLiteral("1e400"));
    boxes.message(QStringLiteral("Ошибка вычисления: число вне допустимого диапазона"));
    window.runControl(QStringLiteral("dg"));

    boxes.answer(QStringLiteral("1"));
    boxes.answer(QStringLiteral("-5"));
    boxes.answer(QStringLiteral("4"));
    window.runControl(QStringLiteral("input"));
    // The answers given to "input" are also written into the text boxes, b into Text6, replacing
    // what they held.
    EXPECT_EQ(window.textBox(TextBox::Text6)->text(), QStringLiteral("-5"));
    boxes.message(QStringLiteral("2 корня"));
    window.button("Command5")->click();  // any other control still works
    window.runControl(QStringLiteral("sq"));
    // For x² − 5x + 4 the discriminant is 25 − 16 = 9, so the roots are (5 + 3) / 2 = 4 and (5 −
    // 3) / 2 = 1, the larger one first.
    EXPECT_EQ(labelText(Label::Label19), QStringLiteral("x1 =4.0"));
    EXPECT_EQ(labelText(Label::Label20), QStringLiteral("x2 =1.0"));
}

// A long plotting run shows its progress; stopping it by the button or by
// Escape keeps what it drew and reports the stop as a failure. Meanwhile no
// other control starts a command.
TEST_F(WindowTest, ALongRunShowsItsProgressAndStops) {
    for (const bool byEscape : {false, true}) {
        // A fresh watchdog for each way of stopping. All that "pi" will show is queued before it
        // starts: the message of two roots, three questions, the progress and the report of the
        // stop.
        ModalWatchdog boxes;
        // Roots 0 and 1000: the quartic over −600 … 1600, 44 million points.
        for (const char* typed : {"1", "-1000", "0"}) boxes.answer(QString::fromUtf8(typed));
        window.runControl(QStringLiteral("input"));
        boxes.message(QStringLiteral("2 корня"));
        for (int i = 0; i < 3; ++i) boxes.answer(QStringLiteral("1"));
        QImage shown;
        // An ASSERT that fails in this lambda leaves the lambda alone, and the test goes on. The
        // picture is therefore taken near the end, and its absence is checked once the run is
        // over.
        boxes.expect([&](QWidget* box) {
            auto* progress = qobject_cast<QProgressDialog*>(box);
            ASSERT_NE(progress, nullptr) << "expected the progress";
            // Strictly between zero and the maximum: the progress appeared while work was being
            // done, with some of it still to do.
            EXPECT_GT(progress->value(), 0);
            EXPECT_LT(progress->value(), progress->maximum());
            auto* stop = progress->findChild<QPushButton*>();
            ASSERT_NE(stop, nullptr);
            EXPECT_EQ(stop->text(), QStringLiteral("Остановить"));
            EXPECT_GE(progress->width(), titleWidth(*progress, progress->windowTitle()));  // the title whole
            // The window starts nothing now: not the clearing button, not the canvas.
            window.runControl(QStringLiteral("Command5"));
            window.runControl(QStringLiteral("Picture1"));
            // Taken after both attempts to start a command: had "Command5" cleared the canvas, the
            // copy would hold no ink and the count below would be 0. copy() gives the test its own
            // pixels, which later drawing on the canvas cannot change.
            shown = window.canvas().image().copy();
            if (byEscape)
                QTest::keyClick(progress, Qt::Key_Escape);
            else
                stop->click();
        });
        boxes.message(QStringLiteral("Ошибка вычисления: расчёт остановлен"));
        window.runControl(QStringLiteral("pi"));
        ASSERT_FALSE(shown.isNull()) << "no progress shown";
        // Every pixel drawn when the progress showed is still drawn (a dot may
        // darken a letter's edge), and the run stopped part of the way.
        const QImage after = window.canvas().image();
        // The canvas's background converted to the form that QImage::pixel returns, so the two can
        // be compared directly.
        const QRgb background = Canvas::toRgb32(Canvas::kBackground);
        int inked = 0, kept = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == background) continue;
                ++inked;
                // Ink counts as kept if the pixel is anything but background. Asking for the same
                // colour would fail where a later dot darkened the edge of a letter.
                kept += after.pixel(x, y) != background;
            }
        EXPECT_GT(inked, 0);
        EXPECT_EQ(kept, inked);
        // The program's x stays where the run left it. A value strictly inside −600 … 1600 shows
        // that the plot had begun and had not reached its end.
        const double x = toDouble(window.state().x);
        EXPECT_GT(x, -600);
        EXPECT_LT(x, 1600);
        // Both the progress and the message about the stop are gone, so the second pass starts
        // from a free window.
        EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
    }
}

TEST_F(WindowTest, OpensInsideTheScreenWithTheFormScrolling) {
    // The offscreen screen, 800 × 600, is smaller than the form.
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.geometry())) << window.width() << " × " << window.height();
    // A maximum above 0 means that part of the form lies below the visible area and can be
    // scrolled to.
    EXPECT_GT(window.formScroll()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(window.formScroll()->verticalScrollBar()->value(), 0);  // the form from its top
}

// The size the window opens at on the available areas of screens: a large
// one, a school laptop's 1366 × 768 at 100 %, 1920 × 1080 at 150 %,
// 2880 × 1800 at 200 % and 640 × 480, less their panels. The whole form can
// be reached, the results panel beside it.
TEST_F(WindowTest, TheOpeningSizeFitsEachScreenWithTheWholeFormReachable) {
    // The sizes are in logical pixels, with the panel taken off the height: 1920 × 1080 at 150 %
    // is 1280 × 720, less 40 gives 680; 2880 × 1800 at 200 % is 1440 × 900, less 40 gives 860.
    const QRect areas[] = {
        {0, 0, 1920, 1040}, {0, 0, 1366, 728}, {0, 0, 1280, 680}, {0, 0, 1440, 860}, {0, 0, 640, 450}};
    for (const QRect& area : areas) {
        // openingSize takes the area as an argument, so screens larger than the offscreen one can
        // be tried. The window is then resized to the result by hand.
        const QSize size = window.openingSize(area);
        SCOPED_TRACE(std::to_string(area.width()) + " × " + std::to_string(area.height()));
        EXPECT_LE(size.width(), area.width());
        EXPECT_LE(size.height(), area.height());
        window.resize(size);
        // Lets the layout settle first: the scroll bars' ranges and the panel's place, read below,
        // depend on the new size.
        QApplication::processEvents();
        const QScrollArea* scroll = window.formScroll();
        const QWidget* view = scroll->viewport();
        const QRect viewRect(view->mapTo(&window, QPoint()), view->size());
        const QWidget* panel = window.resultsPanel();
        const QRect panelRect(panel->mapTo(&window, QPoint()), panel->size());
        EXPECT_TRUE(window.rect().contains(panelRect));
        // Both rectangles were mapped to the window's coordinates above. Within their own parents
        // their edges could not be compared.
        EXPECT_GE(panelRect.left(), viewRect.right());  // beside the form
        EXPECT_GE(view->height(), 80);
        EXPECT_GE(view->width(), 100);
        // A scroll bar's maximum plus the visible width is how far the form can be reached: with
        // 600 pixels in view, a form 983 wide needs a maximum of at least 383. The next line asks
        // the same of the height.
        EXPECT_GE(scroll->horizontalScrollBar()->maximum() + view->width(), window.formSurface()->width());
        EXPECT_GE(scroll->verticalScrollBar()->maximum() + view->height(), window.formSurface()->height());
        // On the widest area the form must show its full width without scrolling sideways. The
        // narrower ones need only make it reachable.
        if (area.width() == 1920) {
            EXPECT_GE(viewRect.width(), window.formSurface()->width());
        }
        for (int i = 0; i < window.menuBar()->count(); ++i)
            EXPECT_LE(window.menuBar()->entryRect(i).right(), size.width());
    }
}

TEST_F(WindowTest, TabScrollsTheFormToTheControlItReaches) {
    // Small enough that controls lie outside the view, so Tab has to scroll to bring them in.
    window.resize(640, 450);
    window.activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, and the
    // loop sends its keys to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QWidget* view = window.formScroll()->viewport();
    // From the canvas through the text boxes and the buttons.
    for (int stop = 0; stop < 15; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // Fifteen steps must all stay within the form. Leaving it early, for the results panel for
        // instance, fails here, and so does losing the focus.
        ASSERT_TRUE(focus && view->isAncestorOf(focus)) << stop;
        const QRect seen(focus->mapTo(view, QPoint()), focus->size());
        // The control has to lie wholly in the viewport; a visible edge of it is not enough.
        EXPECT_TRUE(view->rect().contains(seen)) << focus->objectName().toStdString();
    }
}

TEST_F(WindowTest, CaptionsFitTheirControlsOrShowAsTooltips) {
    // Label4's 48 letters cannot fit its one line at a readable size.
    QStringList cut;
    // Direct children alone: the form's own controls are measured, not the widgets nested inside
    // them.
    for (QWidget* w : window.formSurface()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!textFits(*w)) cut << w->objectName();
    // The list is compared whole, so a second caption that stops fitting fails the test just as
    // Label4 starting to fit would.
    EXPECT_EQ(cut, QStringList{QStringLiteral("Label4")});
    EXPECT_EQ(window.label(Label::Label4)->toolTip(), window.label(Label::Label4)->text());
    // A caption that fits gets no tooltip, since it would merely repeat what is already readable.
    EXPECT_TRUE(window.label(Label::Label8)->toolTip().isEmpty());
    EXPECT_LE(window.formSurface()->font().pixelSize(), 12);
    EXPECT_GE(window.formSurface()->font().pixelSize(), 9);
}

// The count outlives a single test, so a test that uses it sets it to 0 before sending keys.
int canvasClicks = 0;
void countsAClick(Form1&, UiPort&) { ++canvasClicks; }

// Space is the canvas's click, as push buttons take it; an Enter pressed once
// too often after a box's OK runs nothing, and puts nothing on the sheet.
TEST(WindowKeyboard, SpaceOnTheCanvasIsItsClickAndEnterIsNothing) {
    // A table with the canvas's click as its one command, so any click counted comes from the
    // canvas. It is declared before the window and therefore outlives it.
    const CommandTable table = {{"Picture1", "щелчок по рисунку", Trigger::CanvasClick, countsAClick}};
    MainWindow window(table);
    canvasClicks = 0;
    // Both Enter keys, the keypad's with and without its modifier, and Space held with Ctrl: none
    // of these is a click.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> nothing[] = {{Qt::Key_Return, Qt::NoModifier},
                                                                 {Qt::Key_Enter, Qt::KeypadModifier},
                                                                 {Qt::Key_Enter, Qt::NoModifier},
                                                                 {Qt::Key_Space, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : nothing) QTest::keyClick(window.canvasWidget(), key, modifiers);
    EXPECT_EQ(canvasClicks, 0);
    EXPECT_TRUE(window.sheet().lines().empty());
    QTest::keyClick(window.canvasWidget(), Qt::Key_Space);
    EXPECT_EQ(canvasClicks, 1);
    // countsAClick writes nothing, so the one line on the sheet is the header that the run itself
    // adds.
    EXPECT_EQ(window.sheet().lines().size(), 1u);  // the click's header
}

TEST_F(WindowTest, ShiftF10OpensTheContextMenuOfTheFocusedControl) {
    QStringList seen;
    // Set before the key is sent, because the menu has to be read and closed before keyClick
    // returns: seen is checked right after it. If no menu is open when the timer fires, seen stays
    // empty and the ASSERT below reports it.
    QTimer::singleShot(50, &window, [&seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (const QAction* a : menu->actions()) seen << a->text();
        menu->close();
    });
    QTest::keyClick(window.canvasWidget(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.front(), QStringLiteral("Сохранить рисунок…"));
}

TEST_F(WindowTest, TypingInTheMenuBarFindsTheNextEntryStartingSo) {
    // letters typed after F10 → the entry highlighted; a caption typed whole
    // wins over a longer one that starts with it, its final blank untyped
    const std::pair<const char*, int> cases[] = {{"с", 3},
                                                 {"сс", 8},
                                                 {"ссс", 9},
                                                 {"пос", 15},
                                                 {"пост", 15},
                                                 {"л", 30},
                                                 {"И", 31},
                                                 {"щ", 0},
                                                 {"квадратное уравнени", 1},
                                                 {"квадратное уравнение", 4},
                                                 {"КВАДРАТНОЕ УРАВНЕНИЕ", 4},
                                                 {"квадратное уравнение1", 1},
                                                 {"построение синусоиды", 22}};
    window.activateWindow();
    // Each case enters with F10 at entry 0 and leaves with Escape, so nothing typed carries over.
    // A repeated letter steps on: "с" finds 3, "сс" 8, "ссс" 9. "щ" begins no caption and leaves
    // the highlight on 0. "И" finds "инструкция", as case does not matter. "квадратное уравнени"
    // stops at the first match, 1, while its last letter completes the caption of 4.
    for (const auto& [typed, entry] : cases) {
        QTest::keyClick(window.canvasWidget(), Qt::Key_F10);
        for (const QChar letter : QString::fromUtf8(typed)) {
            // The letter travels in the event's text, with a key code of 0, so the search is
            // tested on what was typed, whatever the keyboard layout.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(window.menuBar(), &press);
        }
        EXPECT_EQ(window.menuBar()->activeEntry(), entry) << typed;
        QTest::keyClick(window.menuBar(), Qt::Key_Escape);
    }
}

TEST_F(WindowTest, AMousePressCancelsAlt) {
    window.activateWindow();
    QTest::keyPress(window.canvasWidget(), Qt::Key_Alt);
    // A press between Alt's going down and coming up. Released alone, Alt would enter the menu
    // bar; after the press it must not.
    QTest::mousePress(window.label(Label::Label15), Qt::LeftButton);
    QTest::mouseRelease(window.label(Label::Label15), Qt::LeftButton);
    QTest::keyRelease(window.canvasWidget(), Qt::Key_Alt);
    EXPECT_FALSE(window.menuBar()->inKeyboardMode());
    QTest::keyPress(window.canvasWidget(), Qt::Key_Alt);  // alone, it still enters the menu bar
    QTest::keyRelease(window.canvasWidget(), Qt::Key_Alt);
    EXPECT_TRUE(window.menuBar()->inKeyboardMode());
}

TEST_F(WindowTest, AssistiveTechnologySeesTheMenuBarAndNamedBoxes) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.menuBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::MenuBar);
    ASSERT_EQ(bar->childCount(), 32);
    for (int i = 0; i < 32; ++i) {
        QAccessibleInterface* entry = bar->child(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->role(), QAccessible::MenuItem);
        EXPECT_EQ(entry->text(QAccessible::Name), window.menuBar()->caption(i));
        // The tree has to agree in both directions: the bar gives the entry as child i, and the
        // entry gives the bar as its parent and has index i there.
        EXPECT_EQ(entry->parent(), bar);
        EXPECT_EQ(bar->indexOfChild(entry), i);
        ASSERT_NE(entry->actionInterface(), nullptr);
        EXPECT_EQ(entry->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    // sq, once the call has returned
    bar->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Unchanged right after doAction, since the action merely schedules the command. The pending
    // events processed next run it, and the refusal of entry 4 appears.
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("Label15"));
    QApplication::processEvents();
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("нуль не может быть первым коэффицентом уравнения"));

    // A text box is announced by a caption that describes it, not by its content: Text5 opens
    // holding "Text5", but its name is "a =".
    const std::pair<TextBox, const char*> names[] = {{TextBox::Text5, "a ="},
                                                     {TextBox::Text7, "с ="},
                                                     {TextBox::Text9, "корни возвратного уравнения, 2"},
                                                     {TextBox::Text14, "AB ="}};
    for (const auto& [box, name] : names)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window.textBox(box))->text(QAccessible::Name),
                  QString::fromUtf8(name));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window.label(Label::Label16))->text(QAccessible::Name),
              QStringLiteral("Label16"));
}

// A command's box is not modal for the toolkit, so the window holds its own
// input back while it is open: no click, key or shortcut reaches it.
TEST_F(WindowTest, WhileABoxIsOpenTheWindowTakesNoInput) {
    ModalWatchdog boxes;
    // Starts at a value no sheet can give, so the check at the end fails if the callback never
    // ran.
    int sheetLines = -1;
    // Runs while the first question, "a =", is open. Each action sent here would leave a trace if
    // it got through: a refusal in Label15, a highlighted menu entry or another line on the sheet.
    boxes.expect([&](QWidget* box) {
        WrappingMenuBar* menu = window.menuBar();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->entryRect(4).center());  // sq
        QTest::mouseClick(window.button("Command5"), Qt::LeftButton);
        QTest::keyClick(window.canvasWidget(), Qt::Key_Space);
        QTest::keyClick(window.canvasWidget(), Qt::Key_F10);
        // Counted while the box is still open, before the answers that follow add lines of their
        // own.
        sheetLines = static_cast<int>(window.sheet().lines().size());
        // Cancelling one question does not end the command: it goes on to ask for b and c, which
        // get the 2 and 3 queued below. That is why Text6 holds "2" at the end.
        static_cast<QDialog*>(box)->reject();
    });
    boxes.answer(QStringLiteral("2"));
    boxes.answer(QStringLiteral("3"));
    window.runControl(QStringLiteral("input"));
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("Label15"));  // sq never ran
    EXPECT_EQ(window.menuBar()->activeEntry(), -1);
    EXPECT_EQ(sheetLines, 1);  // the header of "ввод коэффицентов" alone
    EXPECT_EQ(window.textBox(TextBox::Text6)->text(), QStringLiteral("2"));
}

TEST_F(WindowTest, ClosingTheWindowWhileABoxIsOpenEndsTheCommand) {
    ModalWatchdog boxes;
    // At "a =": b and c are never asked. The run's header is on the sheet.
    boxes.expect([this](QWidget*) { QTimer::singleShot(0, &window, [this] { window.close(); }); });
    // The sheet already holds the run's header, so closing asks whether to save it. Without this
    // answer the watchdog would fail the test on an unexpected box.
    boxes.choose(QStringLiteral("Сохранить лист урока?"), QStringLiteral("Не сохранять"));
    window.runControl(QStringLiteral("input"));
    EXPECT_FALSE(window.isVisible());
    // Looks through all top-level widgets: a dialog left behind would no longer have a visible
    // window to belong to.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QDialog*>(w) && w->isVisible());
    // The box keeps its designed text, so the command stopped at the question instead of going on
    // with an empty answer.
    EXPECT_EQ(window.textBox(TextBox::Text5)->text(), QStringLiteral("Text5"));
}

TEST_F(WindowTest, AChainOfMessagesKeepsOkInOnePlace) {
    ModalWatchdog boxes;
    QList<QRect> okAt;
    for (int i = 0; i < 12; ++i)  // the instructions' twelve messages
        boxes.expect([&okAt](QWidget* box) {
            auto* m = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(m, nullptr);
            const QAbstractButton* ok = m->button(QMessageBox::Ok);
            // Taken in screen coordinates, so a message box that moves or changes its size shows
            // up even if the button stays put inside it.
            okAt << QRect(ok->mapToGlobal(QPoint()), ok->size());
            m->accept();
        });
    window.runControl(QStringLiteral("inst1"));
    // Must come before the loop, which calls front(): that is not allowed on an empty list.
    ASSERT_EQ(okAt.size(), 12);
    for (const QRect& r : okAt) EXPECT_EQ(r, okAt.front());
}

TEST_F(WindowTest, PictureIsSavedInPicturesAsPngAtEitherSize) {
    QTemporaryDir folder;
    ModalWatchdog boxes;
    QStringList starts;
    const auto save = [&](const QString& file, int filter) {
        // Queued first, because saveCanvasAs returns only after its dialog has been answered. The
        // name and filter are captured by value, so the callback holds its own copies.
        boxes.expect([&, file, filter](QWidget* box) {
            auto* dialog = qobject_cast<QFileDialog*>(box);
            ASSERT_NE(dialog, nullptr);
            // Where the dialog opened, noted before a name with another folder is typed into it.
            starts << dialog->directory().absolutePath();
            EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("png"));
            ASSERT_EQ(dialog->nameFilters().size(), 2);
            dialog->selectNameFilter(dialog->nameFilters()[filter]);
            // Typed as a user would, with its folder: a name given to the dialog
            // with selectFile can lose to the dialog's own while a new folder
            // loads.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QDir(folder.path()).filePath(file));
            // QFileDialog's own accept() is protected, so it is called through QDialog, where it
            // is public. Being virtual, it still does the file dialog's work, such as adding the
            // suffix.
            static_cast<QDialog*>(dialog)->accept();
        });
        window.saveCanvasAs();
    };
    save(QStringLiteral("экран"), 0);
    save(QStringLiteral("печать"), 1);
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The dialog is expected to fall back to the home folder where the account has no Pictures
    // folder.
    if (!QDir(pictures).exists()) pictures = QDir::homePath();
    // The first in Pictures, the next where the first was saved.
    EXPECT_EQ(starts, QStringList({QDir(pictures).absolutePath(), QDir(folder.path()).absolutePath()}));
    const QImage screen(folder.filePath(QStringLiteral("экран.png")));
    const QImage print(folder.filePath(QStringLiteral("печать.png")));
    EXPECT_EQ(screen.size(), window.canvas().image().size());
    EXPECT_EQ(print.width(), screen.width() * 3);  // at ratio 1
    // Both print as large as the canvas shows at 96 pixels to the inch.
    EXPECT_NEAR(screen.width() / (screen.dotsPerMeterX() * 0.0254), 661 / 96.0, 0.01);
    // Pixels divided by dots per inch give inches. 661 pixels at 96 make about 6.89, and three
    // times as many, 1983, at 288 make the same. The tolerance covers the rounding of the
    // resolution, which PNG stores as whole dots per metre.
    EXPECT_NEAR(print.width() / (print.dotsPerMeterX() * 0.0254), 661 / 96.0, 0.01);
}

// The folder chosen in the dialog is gone by the time the picture is written:
// the message says where and why, and nothing is left behind.
TEST_F(WindowTest, APictureThatCannotBeSavedIsReportedWithItsReason) {
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("рисунки"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ModalWatchdog boxes;
    boxes.expect([&](QWidget* box) {
        auto* dialog = qobject_cast<QFileDialog*>(box);
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(folder + QStringLiteral("/рисунок"));
        static_cast<QDialog*>(dialog)->accept();
        // Removed after accept(), while the callback still runs: the dialog has taken the path as
        // valid, and the writing has yet to start.
        QDir(folder).removeRecursively();
    });
    // The expected text ends at the line break. The reason after it is not compared, as its
    // wording can differ from system to system. The path shows the suffix that the dialog added.
    boxes.message(QStringLiteral("Не удалось сохранить рисунок в %1:\n").arg(folder + "/рисунок.png"));
    window.saveCanvasAs();
    // The failed save must not have created the folder again.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(WindowTexts, QtsOwnTextsAreRussian) {
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance()));
    // Pairs of a translation context and the English source text, spelled exactly as in Qt, with
    // the "&" of a shortcut: a lookup finds nothing otherwise.
    const std::pair<const char*, const char*> texts[] = {{"QLineEdit", "&Undo"},
                                                         {"QLineEdit", "Select All"},
                                                         {"QFileDialog", "File &name:"},
                                                         {"QFileDialog", "Look in:"}};
    // translate() returns the source text when it has no translation, so a result that differs
    // shows that one was loaded.
    for (const auto& [context, text] : texts)
        EXPECT_NE(QCoreApplication::translate(context, text), QString::fromUtf8(text)) << text;
}

// The window at sizes from a small netbook to a large screen: the results
// panel lies wholly inside it, as wide as its minimum at least, with its
// heading; on a wide window the form keeps its designed width beside it.
TEST_F(WindowTest, ResultsPanelStaysInsideTheWindowAtEverySize) {
    // The size is read before the loop starts resizing the window.
    const QSize opening = window.size();
    for (const QSize size :
         {opening, QSize(1366, 768), QSize(1920, 1080), QSize(1024, 600), QSize(640, 480)}) {
        window.resize(size);
        QApplication::processEvents();
        const QWidget* panel = window.resultsPanel();
        const QRect inWindow(panel->mapTo(&window, QPoint()), panel->size());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(window.rect().contains(inWindow)) << size.width() << "x" << size.height();
        EXPECT_GE(inWindow.width(), 200) << size.width();
        // The panel begins below the menu bar, however many rows the bar needs at this width.
        EXPECT_GE(inWindow.top(), window.menuBar()->height()) << size.width();
        const auto* heading = panel->findChild<QLabel*>(QStringLiteral("resultsHeading"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), QStringLiteral("Результаты"));
        // The list must keep real room of its own, not merely a strip under the heading.
        EXPECT_GT(window.resultsView()->height(), 2 * heading->height()) << size.width();
        if (size.width() >= 1366) {
            EXPECT_GE(inWindow.left(), window.formSurface()->width());
        }
    }
}

// A session in the window: each run under its header, each step in order,
// and a run that fails keeps what it showed before the failure.
TEST_F(WindowTest, TheSheetShowsEveryRunUnderItsHeader) {
    ModalWatchdog boxes;
    // A fixed clock makes the time in the headers the same on each run, so the whole text can be
    // compared.
    window.sheet().setClock([] { return QTime(10, 15); });
    for (const char* a : {"1", "-5", "4"}) boxes.answer(QString::fromUtf8(a));
    window.runControl(QStringLiteral("input"));
    boxes.message(QStringLiteral("2 корня"));
    window.runControl(QStringLiteral("sq"));
    // One answer is enough: 1e400 fails as soon as it is taken, so b and c are never asked. The
    // question with its answer stays on the sheet, followed by the error.
    boxes.answer(QStringLiteral("1e400"));
    boxes.message(QStringLiteral("Ошибка вычисления"));
    window.runControl(QStringLiteral("input"));

    EXPECT_EQ(window.sheet().text(), QStringLiteral("ввод коэффицентов — 10:15\n"
                                                    "a = → 1\nb = → -5\nc = → 4\na = 1\nb = -5\nс = 4\n"
                                                    "квадратное уравнение — 10:15\n"
                                                    "дискриминант =9\n2 корня\nx1 =4.0\nx2 =1.0\n"
                                                    "ввод коэффицентов — 10:15\n"
                                                    "a = → 1e400\n"
                                                    "Ошибка вычисления: число вне допустимого диапазона — "
                                                    "команда остановлена"));
    const QAbstractItemModel* shown = window.resultsView()->model();
    // The first run gives a header and six lines, the second a header and four, the failed one a
    // header and two: 7 + 5 + 3 = 15. The second header is thus row 7, counted from 0.
    EXPECT_EQ(shown->rowCount(), 15);
    EXPECT_TRUE(shown->index(7, 0).data(Qt::FontRole).value<QFont>().bold());  // a header
}

// Finds an action by its object name, which stays the same when a caption is reworded, among those
// added to the widget itself. Gives null if none has the name.
QAction* actionNamed(QWidget* w, const char* name) {
    for (QAction* a : w->actions())
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

TEST_F(WindowTest, SheetMenuCopiesSelectsEverythingAndClears) {
    window.runControl(QStringLiteral("sq"));  // a = 0: its refusal in Label15
    window.runControl(QStringLiteral("je"));  // nothing but the header
    QWidget* view = window.resultsView();
    // Under this policy Qt builds the context menu from the widget's own actions, so the list read
    // below is the menu as it appears.
    EXPECT_EQ(view->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList captions;
    for (const QAction* a : view->actions()) captions << a->text();
    // The empty strings are the separators, whose actions have no text.
    EXPECT_EQ(captions,
              QStringList({QStringLiteral("Копировать"), QStringLiteral("Выделить всё"),
                           QStringLiteral("Очистить"), QStringLiteral("Вернуть очищенное"), QString(),
                           QStringLiteral("Сохранить лист…"), QStringLiteral("Печать…"), QString(),
                           QStringLiteral("Сохранить как пример…"), QStringLiteral("Открыть пример…")}));
    // The canvas holds the same action object as the results list, not a second one with an equal
    // caption.
    EXPECT_TRUE(window.canvasWidget()->actions().contains(actionNamed(view, "saveSheet")));
    EXPECT_EQ(actionNamed(view, "saveSheet")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(actionNamed(view, "printSheet")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    actionNamed(view, "selectAllResults")->trigger();
    actionNamed(view, "copyResults")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), window.sheet().text());
    // Two lines from "sq", its header and its refusal, and one from "je", its header.
    EXPECT_EQ(window.sheet().lines().size(), 3u);

    actionNamed(view, "clearResults")->trigger();
    EXPECT_EQ(window.resultsView()->model()->rowCount(), 0);
    window.runControl(QStringLiteral("je"));
    // A run after clearing starts the sheet afresh: what was cleared does not return with it.
    EXPECT_EQ(window.sheet().lines().size(), 1u);
}

// Ctrl+Shift+S asks where in the save dialog, which adds ".pdf".
TEST_F(WindowTest, TheSheetIsSavedAsPdfWhereTheDialogSays) {
    ModalWatchdog boxes;
    QTemporaryDir dir;
    window.runControl(QStringLiteral("sq"));
    boxes.expect([&](QWidget* box) {
        auto* dialog = qobject_cast<QFileDialog*>(box);
        ASSERT_NE(dialog, nullptr) << box->metaObject()->className();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(dir.filePath(QStringLiteral("урок")));  // typed, as a user would
        static_cast<QDialog*>(dialog)->accept();              // as the Save button does
    });
    // The key goes to the window itself, and a shortcut fires only in an active window.
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The name was typed without a suffix, so finding the file here also shows that the dialog
    // added ".pdf".
    QFile pdf(dir.filePath(QStringLiteral("урок.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes, so an empty file or one of another kind fails.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(WindowTest, AnUnwritablePlaceIsReportedAndTheSheetStays) {
    ModalWatchdog boxes;
    window.runControl(QStringLiteral("sq"));
    const QString before = window.sheet().text();
    // The folder does not exist, and opening a file does not create one, so the save fails
    // whatever rights the tests run with.
    boxes.message(QStringLiteral("Не удалось сохранить лист в /nonexistent/урок.pdf"));
    EXPECT_FALSE(window.saveSheet(QStringLiteral("/nonexistent/урок.pdf")));
    EXPECT_EQ(window.sheet().text(), before);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/nonexistent/урок.pdf")));
}

// Ctrl+P opens the standard print dialog; printed to a PDF file there, the
// sheet comes out as from "Сохранить лист…", with its picture.
TEST_F(WindowTest, TheSheetIsPrintedThroughThePrintDialog) {
    ModalWatchdog boxes;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("печать.pdf"));
    // Typed into the boxes and then taken with "dg", a second way to enter coefficients beside the
    // questions of "input".
    for (const auto& [box, typed] :
         {std::pair(TextBox::Text5, "1"), {TextBox::Text6, "-5"}, {TextBox::Text7, "4"}})
        window.textBox(box)->setText(QString::fromUtf8(typed));
    window.runControl(QStringLiteral("dg"));
    boxes.message(QStringLiteral("2 корня"));
    // Draws the parabola, which gives the sheet the picture looked for in the printed file.
    window.runControl(QStringLiteral("sf"));
    boxes.expect([&](QWidget* box) {
        auto* dialog = qobject_cast<QPrintDialog*>(box);
        ASSERT_NE(dialog, nullptr) << box->metaObject()->className();
        // Never a real printer from a test: the dialog's own entry for a PDF file.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(printers && file);
        const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
        // findText gives -1 when no entry matches; stopping here keeps the dialog from being
        // accepted with another printer selected.
        ASSERT_GE(toFile, 0);
        printers->setCurrentIndex(toFile);
        file->setText(path);
        dialog->accept();
    });
    // The message box of the run gone first, which the offscreen platform
    // would otherwise leave the window inactive after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // An image in a PDF is an object whose dictionary carries this entry, and it can be searched
    // for as plain bytes even when the image data is compressed.
    EXPECT_TRUE(pdf.readAll().contains("/Subtype /Image"));
}

// A command that does nothing but offer a value, so whatever the sheet shows below its header
// comes from the offer.
void offersARoot(Form1&, UiPort& ui) { ui.offer("x1", "2.0"); }

TEST(WindowResults, OfferedValuesGoOnTheSheetUnderTheirRunsHeader) {
    const CommandTable table = {{"aq", "биквадратное уравнение", Trigger::MenuEntry, offersARoot}};
    MainWindow window(table);
    window.sheet().setClock([] { return QTime(9, 5); });
    window.runControl(QStringLiteral("aq"));
    window.runControl(QStringLiteral("aq"));
    // Running the command twice repeats both lines: equal values are not merged, and the second
    // goes under its own header. The hour is padded to two digits, 9:05 becoming "09:05".
    EXPECT_EQ(window.sheet().text(), QStringLiteral("биквадратное уравнение — 09:05\nx1 = 2.0\n"
                                                    "биквадратное уравнение — 09:05\nx1 = 2.0"));
    EXPECT_EQ(window.resultsView()->model()->rowCount(), 4);
}

}  // namespace
}  // namespace aw
