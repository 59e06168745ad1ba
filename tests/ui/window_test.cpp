// The main window on the offscreen platform. A watchdog answers the modal
// boxes a test expects and fails the test on any other, instead of hanging.

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "commands/registry.h"
#include "ui/canvas_widget.h"
#include "ui/main_window.h"
#include "ui/sheet.h"
#include "ui/wrapping_menu_bar.h"

namespace aw {
namespace {

class ModalWatchdog {
public:
    using Handler = std::function<void(QWidget*)>;

    ModalWatchdog() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    ~ModalWatchdog() { EXPECT_TRUE(expected_.empty()) << expected_.size() << " expected boxes never opened"; }

    // The next box is an input box: type the text and press OK.
    void answer(const QString& text) {
        expected_.push_back([text](QWidget* box) {
            auto* field = box->findChild<QLineEdit*>(QStringLiteral("inputField"));
            ASSERT_NE(field, nullptr) << "expected an input box";
            field->setText(text);
            static_cast<QDialog*>(box)->accept();
        });
    }
    // The next box is a message box whose text contains the given words.
    void message(const QString& words) {
        expected_.push_back([words](QWidget* box) {
            auto* m = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(m, nullptr) << "expected a message box";
            EXPECT_TRUE(m->text().contains(words)) << m->text().toStdString();
            EXPECT_EQ(m->windowTitle(), QStringLiteral("Algebra Workbench"));
            m->accept();
        });
    }

private:
    void poll() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == handled_) return;
        handled_ = box;
        if (expected_.empty()) {
            ADD_FAILURE() << "unexpected modal box: " << box->metaObject()->className();
            if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
            return;
        }
        const Handler handle = expected_.front();
        expected_.pop_front();
        handle(box);
    }

    QTimer timer_;
    std::deque<Handler> expected_;
    QPointer<QWidget> handled_;
};

class WindowTest : public testing::Test {
protected:
    WindowTest() : window(commandTable()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QString labelText(Label l) { return window.label(l)->text(); }

    MainWindow window;
};

TEST_F(WindowTest, MenuBarHoldsThe32CommandsInOrder) {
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
    ASSERT_EQ(menu->count(), 32);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(menu->caption(i), QString::fromUtf8(captions[i])) << i;
}

TEST_F(WindowTest, EveryMenuEntryIsVisibleAtTheDefaultWidth) {
    EXPECT_EQ(window.formSurface()->width(), 983);
    const WrappingMenuBar* menu = window.menuBar();
    int rows = 0, lastTop = -1;
    for (int i = 0; i < menu->count(); ++i) {
        const QRect r(menu->mapTo(&window, menu->entryRect(i).topLeft()), menu->entryRect(i).size());
        EXPECT_TRUE(window.rect().contains(r)) << menu->caption(i).toStdString();
        if (r.top() != lastTop) ++rows, lastTop = r.top();
    }
    EXPECT_GT(rows, 1);
    // The designed controls start below the last row.
    EXPECT_GE(window.formSurface()->mapTo(&window, QPoint()).y(), menu->entryRect(31).bottom());
}

TEST_F(WindowTest, MenuBarReflowsWhenTheWindowNarrows) {
    const int before = window.menuBar()->height();
    window.resize(500, window.height());
    QApplication::processEvents();
    EXPECT_GT(window.menuBar()->height(), before);
    for (int i = 0; i < window.menuBar()->count(); ++i)
        EXPECT_LE(window.menuBar()->entryRect(i).right(), 500);
}

TEST_F(WindowTest, ControlsStartWithTheirDesignedTexts) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("углы треугольника"));
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("Label15"));
    EXPECT_EQ(labelText(Label::Label12), QStringLiteral("с ="));
    EXPECT_EQ(labelText(Label::Label4), QStringLiteral("коофиценты для уравнения, функции и неравенства "));
    for (int i = 0; i < kTextBoxCount; ++i)
        EXPECT_EQ(window.textBox(allTextBoxes(i))->text(), QString::fromUtf8(name(allTextBoxes(i))));
    EXPECT_EQ(window.button("Command4")->text(), QStringLiteral("Вторая Олимипиадная задача"));
    // Geometry in twips, 15 to a pixel; the row at top 9600 is in view.
    EXPECT_EQ(window.canvasWidget()->geometry(), QRect(0, 72, 665, 528));
    EXPECT_EQ(window.textBox(TextBox::Text16)->geometry(), QRect(464, 640, 65, 33));
    EXPECT_TRUE(window.formSurface()->rect().contains(window.textBox(TextBox::Text16)->geometry()));
    EXPECT_TRUE(window.canvasWidget()->hasFocus());
}

TEST_F(WindowTest, ClickingAMenuEntryRunsItsCommand) {
    const WrappingMenuBar* menu = window.menuBar();
    QTest::mouseClick(const_cast<WrappingMenuBar*>(menu), Qt::LeftButton, {}, menu->entryRect(4).center());
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("нуль не может быть первым коэффицентом уравнения"));
}

TEST_F(WindowTest, KeyboardEntersTheMenuBarWithF10) {
    window.activateWindow();
    QTest::keyClick(window.canvasWidget(), Qt::Key_F10);
    EXPECT_EQ(window.menuBar()->activeEntry(), 0);
    for (int i = 0; i < 4; ++i) QTest::keyClick(window.menuBar(), Qt::Key_Right);
    EXPECT_EQ(window.menuBar()->activeEntry(), 4);
    QTest::keyClick(window.menuBar(), Qt::Key_Return);
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("нуль не может быть первым коэффицентом уравнения"));
    EXPECT_EQ(window.menuBar()->activeEntry(), -1);
}

TEST_F(WindowTest, AFailureIsReportedAndTheWindowStaysUsable) {
    ModalWatchdog boxes;
    window.textBox(TextBox::Text5)->setText(QStringLiteral("1e400"));
    boxes.message(QStringLiteral("Ошибка вычисления: число вне допустимого диапазона"));
    window.runControl(QStringLiteral("dg"));

    boxes.answer(QStringLiteral("1"));
    boxes.answer(QStringLiteral("-5"));
    boxes.answer(QStringLiteral("4"));
    window.runControl(QStringLiteral("input"));
    EXPECT_EQ(window.textBox(TextBox::Text6)->text(), QStringLiteral("-5"));
    boxes.message(QStringLiteral("2 корня"));
    window.button("Command5")->click();  // any other control still works
    window.runControl(QStringLiteral("sq"));
    EXPECT_EQ(labelText(Label::Label19), QStringLiteral("x1 =4.0"));
    EXPECT_EQ(labelText(Label::Label20), QStringLiteral("x2 =1.0"));
}

void offersARoot(Form1&, UiPort& ui) { ui.offer("x1", "2.0"); }

TEST(WindowResults, OfferedValuesGoOnTheSheetUnderTheirRunsHeader) {
    const CommandTable table = {{"aq", "биквадратное уравнение", Trigger::MenuEntry, offersARoot}};
    MainWindow window(table);
    window.sheet().setClock([] { return QTime(9, 5); });
    window.runControl(QStringLiteral("aq"));
    window.runControl(QStringLiteral("aq"));
    EXPECT_EQ(window.sheet().text(), QStringLiteral("биквадратное уравнение — 09:05\nx1 = 2.0\n"
                                                    "биквадратное уравнение — 09:05\nx1 = 2.0"));
    EXPECT_EQ(window.resultsView()->model()->rowCount(), 4);
}

}  // namespace
}  // namespace aw
