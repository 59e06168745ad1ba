// The main window on the offscreen platform. A watchdog answers the modal
// boxes a test expects and fails the test on any other, instead of hanging.

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "commands/registry.h"
#include "port/canvas.h"
#include "ui/canvas_widget.h"
#include "ui/form_font.h"
#include "ui/input_box.h"
#include "ui/main_window.h"
#include "ui/qt_translations.h"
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

    // The next box is handled by the given function.
    void then(Handler handle) { expected_.push_back(std::move(handle)); }
    // The next box is an input box: type the text and press OK.
    void answer(const QString& text) {
        expected_.push_back([text](QWidget* box) {
            EXPECT_GE(box->width(), kBoxWidth);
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
            EXPECT_GE(m->width(), kBoxWidth);
            EXPECT_TRUE(m->text().contains(words)) << m->text().toStdString();
            EXPECT_EQ(m->windowTitle(), QString::fromUtf8(kApplicationTitle));
            m->accept();
        });
    }

private:
    // A command's box is not modal for the toolkit (the main window holds
    // its own input back); any other box is.
    static QWidget* openBox() {
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible()) return w;
        return nullptr;
    }

    void poll() {
        QWidget* box = openBox();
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

TEST_F(WindowTest, EveryMenuEntryIsVisibleAtTheFormsWidth) {
    window.resize(983, window.height());
    QApplication::processEvents();
    const WrappingMenuBar* menu = window.menuBar();
    int rows = 0, lastTop = -1;
    for (int i = 0; i < menu->count(); ++i) {
        const QRect r(menu->mapTo(&window, menu->entryRect(i).topLeft()), menu->entryRect(i).size());
        EXPECT_TRUE(window.rect().contains(r)) << menu->caption(i).toStdString();
        if (r.top() != lastTop) ++rows, lastTop = r.top();
    }
    EXPECT_GT(rows, 1);
    // The designed controls start below the last row.
    EXPECT_GE(window.formScroll()->mapTo(&window, QPoint()).y(), menu->entryRect(31).bottom());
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

TEST_F(WindowTest, OpensInsideTheScreenWithTheFormScrolling) {
    // The offscreen screen, 800 × 600, is smaller than the form.
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.geometry())) << window.width() << " × " << window.height();
    EXPECT_GT(window.formScroll()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(window.formScroll()->verticalScrollBar()->value(), 0);  // the form from its top
}

TEST_F(WindowTest, EverySizeShowsTheMenuBarFormAndResults) {
    // Available areas of screens: a large one, a school laptop's 1366 × 768 at
    // 100 %, 1920 × 1080 at 150 %, 2880 × 1800 at 200 % and 640 × 480, less
    // their panels.
    const QRect areas[] = {
        {0, 0, 1920, 1040}, {0, 0, 1366, 728}, {0, 0, 1280, 680}, {0, 0, 1440, 860}, {0, 0, 640, 450}};
    for (const QRect& area : areas) {
        const QSize size = window.openingSize(area);
        SCOPED_TRACE(std::to_string(area.width()) + " × " + std::to_string(area.height()));
        EXPECT_LE(size.width(), area.width());
        EXPECT_LE(size.height(), area.height());
        window.resize(size);
        QApplication::processEvents();
        const QWidget* results = window.resultsList();
        const QRect resultsRect(results->mapTo(&window, QPoint()), results->size());
        EXPECT_TRUE(window.rect().contains(resultsRect));
        EXPECT_GE(results->height(), 60);
        const QWidget* form = window.formScroll()->viewport();
        EXPECT_GE(form->height(), 80);
        EXPECT_FALSE(QRect(form->mapTo(&window, QPoint()), form->size()).intersects(resultsRect));
        const bool scrolls = window.formScroll()->verticalScrollBar()->maximum() > 0 ||
                             window.formScroll()->horizontalScrollBar()->maximum() > 0;
        EXPECT_EQ(scrolls, size.height() == area.height() || size.width() < window.formSurface()->width());
        for (int i = 0; i < window.menuBar()->count(); ++i)
            EXPECT_LE(window.menuBar()->entryRect(i).right(), size.width());
    }
}

TEST_F(WindowTest, TabScrollsTheFormToTheControlItReaches) {
    window.resize(640, 450);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QWidget* view = window.formScroll()->viewport();
    // From the canvas through the text boxes and the buttons.
    for (int stop = 0; stop < 15; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && view->isAncestorOf(focus)) << stop;
        const QRect seen(focus->mapTo(view, QPoint()), focus->size());
        EXPECT_TRUE(view->rect().contains(seen)) << focus->objectName().toStdString();
    }
}

TEST_F(WindowTest, CaptionsFitTheirControlsOrShowAsTooltips) {
    // Label4's 48 letters cannot fit its one line at a readable size.
    QStringList cut;
    for (QWidget* w : window.formSurface()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!textFits(*w)) cut << w->objectName();
    EXPECT_EQ(cut, QStringList{QStringLiteral("Label4")});
    EXPECT_EQ(window.label(Label::Label4)->toolTip(), window.label(Label::Label4)->text());
    EXPECT_TRUE(window.label(Label::Label8)->toolTip().isEmpty());
    EXPECT_LE(window.formSurface()->font().pixelSize(), 12);
    EXPECT_GE(window.formSurface()->font().pixelSize(), 9);
}

int canvasClicks = 0;
void countsAClick(Form1&, UiPort&) { ++canvasClicks; }

TEST(WindowKeyboard, SpaceAndEnterOnTheCanvasAreItsClick) {
    const CommandTable table = {{"Picture1", "щелчок по рисунку", Trigger::CanvasClick, countsAClick}};
    MainWindow window(table);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Space, Qt::NoModifier},
                                                              {Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier}};
    canvasClicks = 0;
    for (const auto& [key, modifiers] : keys) QTest::keyClick(window.canvasWidget(), key, modifiers);
    EXPECT_EQ(canvasClicks, 3);
    QTest::keyClick(window.canvasWidget(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(canvasClicks, 3);
}

TEST_F(WindowTest, ShiftF10OpensTheContextMenuOfTheFocusedControl) {
    QStringList seen;
    QTimer::singleShot(50, [&seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (const QAction* a : menu->actions()) seen << a->text();
        menu->close();
    });
    QTest::keyClick(window.canvasWidget(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(seen, QStringList{QStringLiteral("Сохранить рисунок…")});
}

TEST_F(WindowTest, TypingInTheMenuBarFindsTheNextEntryStartingSo) {
    // letters typed after F10 → the entry highlighted
    const std::pair<const char*, int> cases[] = {{"с", 3},     {"сс", 8}, {"ссс", 9}, {"пос", 15},
                                                 {"пост", 15}, {"л", 30}, {"И", 31},  {"щ", 0}};
    window.activateWindow();
    for (const auto& [typed, entry] : cases) {
        QTest::keyClick(window.canvasWidget(), Qt::Key_F10);
        for (const QChar letter : QString::fromUtf8(typed)) {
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
        EXPECT_EQ(entry->parent(), bar);
        EXPECT_EQ(bar->indexOfChild(entry), i);
        ASSERT_NE(entry->actionInterface(), nullptr);
        EXPECT_EQ(entry->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    bar->child(4)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());  // sq
    EXPECT_EQ(labelText(Label::Label15), QStringLiteral("нуль не может быть первым коэффицентом уравнения"));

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

TEST_F(WindowTest, ClosingTheWindowWhileABoxIsOpenEndsTheCommand) {
    ModalWatchdog boxes;
    boxes.then([this](QWidget*) { window.close(); });  // at "a =": b and c are never asked
    window.runControl(QStringLiteral("input"));
    EXPECT_FALSE(window.isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QDialog*>(w) && w->isVisible());
    EXPECT_EQ(window.textBox(TextBox::Text5)->text(), QStringLiteral("Text5"));
}

TEST_F(WindowTest, AChainOfMessagesKeepsOkInOnePlace) {
    ModalWatchdog boxes;
    QList<QRect> okAt;
    for (int i = 0; i < 12; ++i)  // the instructions' twelve messages
        boxes.then([&okAt](QWidget* box) {
            auto* m = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(m, nullptr);
            const QAbstractButton* ok = m->button(QMessageBox::Ok);
            okAt << QRect(ok->mapToGlobal(QPoint()), ok->size());
            m->accept();
        });
    window.runControl(QStringLiteral("inst1"));
    ASSERT_EQ(okAt.size(), 12);
    for (const QRect& r : okAt) EXPECT_EQ(r, okAt.front());
}

TEST_F(WindowTest, PictureIsSavedInPicturesAsPngAtEitherSize) {
    QTemporaryDir folder;
    ModalWatchdog boxes;
    QString start;
    const auto save = [&](const QString& file, int filter) {
        boxes.then([&, file, filter](QWidget* box) {
            auto* dialog = qobject_cast<QFileDialog*>(box);
            ASSERT_NE(dialog, nullptr);
            start = dialog->directory().absolutePath();
            EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("png"));
            ASSERT_EQ(dialog->nameFilters().size(), 2);
            dialog->selectNameFilter(dialog->nameFilters()[filter]);
            dialog->setDirectory(folder.path());
            dialog->selectFile(file);
            static_cast<QDialog*>(dialog)->accept();
        });
        window.saveCanvasAs();
    };
    save(QStringLiteral("экран"), 0);
    save(QStringLiteral("печать"), 1);
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(pictures).exists()) pictures = QDir::homePath();
    EXPECT_EQ(start, QDir(pictures).absolutePath());
    const QImage screen(folder.filePath(QStringLiteral("экран.png")));
    const QImage print(folder.filePath(QStringLiteral("печать.png")));
    EXPECT_EQ(screen.size(), window.canvas().image().size());
    EXPECT_EQ(print.width(), screen.width() * 3);  // at ratio 1
    // Both print as large as the canvas shows at 96 pixels to the inch.
    EXPECT_NEAR(screen.width() / (screen.dotsPerMeterX() * 0.0254), 661 / 96.0, 0.01);
    EXPECT_NEAR(print.width() / (print.dotsPerMeterX() * 0.0254), 661 / 96.0, 0.01);
}

TEST(WindowTexts, QtsOwnTextsAreRussian) {
    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance()));
    const std::pair<const char*, const char*> texts[] = {{"QLineEdit", "&Undo"},
                                                         {"QLineEdit", "Select All"},
                                                         {"QFileDialog", "File &name:"},
                                                         {"QFileDialog", "Look in:"}};
    for (const auto& [context, text] : texts)
        EXPECT_NE(QCoreApplication::translate(context, text), QString::fromUtf8(text)) << text;
}

void offersARoot(Form1&, UiPort& ui) { ui.offer("x1", "2.0"); }

TEST(WindowResults, OfferedValuesGoToTheResultsList) {
    const CommandTable table = {{"aq", "биквадратное уравнение", Trigger::MenuEntry, offersARoot}};
    MainWindow window(table);
    window.runControl(QStringLiteral("aq"));
    window.runControl(QStringLiteral("aq"));
    ASSERT_EQ(window.resultsList()->count(), 2);
    EXPECT_EQ(window.resultsList()->item(1)->text(), QStringLiteral("биквадратное уравнение: x1 = 2.0"));
}

}  // namespace
}  // namespace aw
