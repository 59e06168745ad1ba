// The window as a screen reader meets it, through the toolkit's own
// accessibility interfaces (no bus needed): names, descriptions and actions,
// actions that return before their command runs, the events of new results,
// and boxes in a chain that keep the focus among themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "port/command_help.h"
#include "sheet/sheet.h"
#include "tests/support/accessibility_on.h"
#include "tests/support/window_fixture.h"
#include "ui/canvas_widget.h"
#include "ui/wrapping_menu_bar.h"

namespace aw {
namespace {

QAccessibleInterface* accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
QString nameOf(QObject* o) { return accessible(o)->text(QAccessible::Name); }
QString descriptionOf(QObject* o) { return accessible(o)->text(QAccessible::Description); }

// Every accessibility event while it lives, as a screen reader's bridge would get it.
class EventRecorder {
public:
    struct Seen {
        QAccessible::Event type;
        QObject* object;
        int child;
    };

    EventRecorder() {
        recorder_ = this;
        QAccessible::installUpdateHandler(&EventRecorder::handle);
        EXPECT_TRUE(switchAccessibilityOn());
        EXPECT_TRUE(QAccessible::isActive());
    }
    ~EventRecorder() {
        QAccessible::installUpdateHandler(nullptr);
        recorder_ = nullptr;
    }
    std::vector<Seen> seen;

private:
    static void handle(QAccessibleEvent* e) {
        if (recorder_) recorder_->seen.push_back({e->type(), e->object(), e->child()});
    }
    static inline EventRecorder* recorder_ = nullptr;
};

TEST_F(WindowTest, ControlsAreNamedAndDescribedForScreenReaders) {
    // The list by its heading; labels and text boxes by what they show, no
    // internal name read after it.
    EXPECT_EQ(nameOf(window.resultsView()), QStringLiteral("Результаты"));
    for (int i = 0; i < kLabelCount; ++i)
        EXPECT_EQ(descriptionOf(window.label(allLabels(i))), window.label(allLabels(i))->toolTip())
            << name(allLabels(i));  // only a cut caption's whole text
    for (int i = 0; i < kTextBoxCount; ++i) {
        EXPECT_EQ(descriptionOf(window.textBox(allTextBoxes(i))), QString()) << name(allTextBoxes(i));
        EXPECT_FALSE(nameOf(window.textBox(allTextBoxes(i))).isEmpty()) << name(allTextBoxes(i));
    }
    // The entries and buttons say what they solve.
    QAccessibleInterface* bar = accessible(window.menuBar());
    EXPECT_EQ(bar->child(16)->text(QAccessible::Description),
              QStringLiteral("ax⁴ + bx² + c = 0 — спросит a, b, c"));
    EXPECT_EQ(descriptionOf(window.button(QStringLiteral("Command1"))),
              window.button(QStringLiteral("Command1"))->toolTip());

    // The canvas: a press action for its click, and a description that helps.
    QAccessibleInterface* canvas = accessible(window.canvasWidget());
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Рисунок"));
    EXPECT_EQ(canvas->text(QAccessible::Description), QStringLiteral("Пробел — щелчок по рисунку"));
    ASSERT_NE(canvas->actionInterface(), nullptr);
    EXPECT_TRUE(canvas->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The form's scroll area and the splitter's handles: no tab stop, no empty name.
    EXPECT_EQ(window.formScroll()->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(accessible(window.formScroll())->state().focusable);
    EXPECT_FALSE(nameOf(window.formScroll()).isEmpty());
    auto* splitter = window.findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    for (int i = 0; i < splitter->count(); ++i) {
        EXPECT_EQ(splitter->handle(i)->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(nameOf(splitter->handle(i)).isEmpty());
    }
}

TEST_F(WindowTest, AnInputBoxsFieldIsNamedByItsPrompt) {
    ModalWatchdog boxes;
    QStringList names;
    for (int i = 0; i < 3; ++i)
        boxes.expect([&names](QWidget* box) {
            auto* field = box->findChild<QLineEdit*>(QStringLiteral("inputField"));
            ASSERT_NE(field, nullptr);
            names << nameOf(field);
            static_cast<QDialog*>(box)->accept();
        });
    window.runControl(QStringLiteral("input"));
    EXPECT_EQ(names, QStringList({QStringLiteral("a ="), QStringLiteral("b ="), QStringLiteral("c =")}));
}

TEST_F(WindowTest, TheCanvasIsDescribedByWhatTheLastRunDrewOrPrinted) {
    const auto described = [this] { return descriptionOf(window.canvasWidget()); };
    const QString hint = QStringLiteral("Пробел — щелчок по рисунку");
    ModalWatchdog boxes;
    for (const char* a : {"1", "-5", "4"}) boxes.answer(QString::fromUtf8(a));
    window.runControl(QStringLiteral("input"));
    EXPECT_EQ(described(), hint);  // nothing drawn yet
    boxes.message(QStringLiteral("2 корня"));
    window.runControl(QStringLiteral("sf"));
    const QString parabola = QStringLiteral("график: квадратичная функция, корни 1.0 и 4.0. ") + hint;
    EXPECT_EQ(described(), parabola);
    boxes.message(QStringLiteral("2 корня"));
    window.runControl(QStringLiteral("sq"));  // draws nothing: the picture is as it was
    EXPECT_EQ(described(), parabola);
    window.runControl(QStringLiteral("Picture1"));  // ticks on the same frame
    EXPECT_EQ(described(), parabola);
    window.runControl(QStringLiteral("nv"));
    EXPECT_EQ(described(), QStringLiteral("Телевизор смотрит Даша; Телевизор смотрит Глеб. ") + hint);
    window.runControl(QStringLiteral("Command5"));
    EXPECT_EQ(described(), hint);
    boxes.answer(QStringLiteral("1"));
    boxes.answer(QStringLiteral("20"));
    window.runControl(QStringLiteral("ft"));
    EXPECT_TRUE(described().startsWith(QStringLiteral("1.4142135623731; 1.55377397403004; ")))
        << described().toStdString();
    EXPECT_TRUE(described().contains(QStringLiteral(" … и ещё строк: 12. "))) << described().toStdString();
}

// Pressed through the accessibility interface, a menu entry, a button and
// the canvas start their commands once the call has returned: the caller is
// never kept waiting while the command's boxes are open.
TEST_F(WindowTest, AnAccessiblePressReturnsBeforeTheCommandsBoxOpens) {
    const auto press = [](QAccessibleInterface* control) {
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->actionInterface(), nullptr);
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    struct Case {
        const char* what;
        QAccessibleInterface* control;
        int boxes;  // that the command opens
    };
    const Case cases[] = {
        {"ввод коэффицентов", accessible(window.menuBar())->child(6), 3},
        {"домик", accessible(window.button(QStringLiteral("Command1"))), 1},
        {"щелчок по рисунку", accessible(window.canvasWidget()), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModalWatchdog boxes;
        int answered = 0;
        for (int i = 0; i < c.boxes; ++i)
            boxes.expect([&answered](QWidget* box) {
                ++answered;
                static_cast<QDialog*>(box)->accept();
            });
        const std::size_t before = window.sheet().lines().size();
        press(c.control);
        EXPECT_EQ(window.sheet().lines().size(), before) << "the command ran inside the call";
        EXPECT_EQ(answered, 0);
        // Then it runs, as a click runs it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window.sheet().lines().size() > before && answered == c.boxes; }, 3000));
        EXPECT_TRUE(window.sheet().lines()[before].text.startsWith(QString::fromUtf8(c.what)));
        QTest::qWait(50);  // the command to its end
    }
}

TEST_F(WindowTest, ARunThatAddsLinesMakesTheNewestCurrentWithItsEvent) {
    EventRecorder events;
    ModalWatchdog boxes;
    for (const char* a : {"1", "-5", "4"}) boxes.answer(QString::fromUtf8(a));
    window.runControl(QStringLiteral("input"));
    boxes.message(QStringLiteral("2 корня"));
    events.seen.clear();
    window.runControl(QStringLiteral("sq"));

    QListView* list = window.resultsView();
    const int newest = list->model()->rowCount() - 1;
    ASSERT_GT(newest, 0);
    EXPECT_EQ(list->currentIndex().row(), newest);
    EXPECT_EQ(list->currentIndex().data().toString(), QStringLiteral("x2 =1.0"));
    EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());  // the selection is the user's
    int told = 0;
    for (const EventRecorder::Seen& e : events.seen) {
        if (e.object != list || e.type != QAccessible::ActiveDescendantChanged) continue;
        ++told;
        QAccessibleInterface* line = accessible(list)->child(e.child);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("x2 =1.0"));
    }
    EXPECT_EQ(told, 1);  // once a run, for its newest line
}

// Between the boxes of a chain the focus goes from box to box: never back to
// the window, which a screen reader would announce each time.
TEST_F(WindowTest, BoxesInAChainKeepTheFocusAmongThemselves) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ModalWatchdog boxes;
    int opened = 0;
    QStringList backToWindow;
    for (int i = 0; i < 12; ++i)  // the instructions' twelve messages
        boxes.expect([&](QWidget* box) {
            ++opened;
            static_cast<QDialog*>(box)->accept();
        });
    // The window that has the focus, each time it changes: a box, or else.
    const auto connection = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* now) {
        if (opened == 0 || opened >= 12) return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool box = now && std::any_of(windows.cbegin(), windows.cend(), [now](QWidget* w) {
                             return qobject_cast<QDialog*>(w) && w->windowHandle() == now;
                         });
        if (!box)
            backToWindow << (now ? now->title() : QStringLiteral("no window")) +
                                QStringLiteral(" after box ") + QString::number(opened);
    });
    // As each box after the first shows, the one answered before it is still up:
    // a window manager has no moment in which to give the focus to the window.
    struct ShowWatch : QObject {
        std::vector<int> others;  // the boxes on the screen as each box shows
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Show && qobject_cast<QDialog*>(o)) {
                int up = 0;
                for (QWidget* w : QApplication::topLevelWidgets())
                    up += w != o && qobject_cast<QDialog*>(w) && w->isVisible();
                others.push_back(up);
            }
            return false;
        }
    } shows;
    qApp->installEventFilter(&shows);
    window.runControl(QStringLiteral("inst1"));
    qApp->removeEventFilter(&shows);
    QObject::disconnect(connection);
    EXPECT_EQ(opened, 12);
    EXPECT_TRUE(backToWindow.isEmpty()) << backToWindow.join(QStringLiteral(", ")).toStdString();
    ASSERT_EQ(shows.others.size(), 12u);
    EXPECT_EQ(shows.others.front(), 0);
    for (std::size_t i = 1; i < shows.others.size(); ++i) EXPECT_EQ(shows.others[i], 1) << "box " << i + 1;
    // The command done, the window has the focus again and no box is left.
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QDialog*>(w) && w->isVisible()) << w->metaObject()->className();
}

}  // namespace
}  // namespace aw
