// The lesson in the window: nothing lost (the question before its runs go,
// Ctrl+Z after "Очистить", the lesson of a killed program offered back), what
// the window remembers between starts, and examples: a session saved as a
// script replays as the window showed it, and a script opened in the window
// shows what the replay shows.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "commands/registry.h"
#include "port/canvas.h"
#include "port/canvas_summary.h"
#include "replay/replay.h"
#include "sheet/sheet.h"
#include "sheet/sheet_pictures.h"
#include "tests/support/window_fixture.h"
#include "ui/canvas_widget.h"
#include "ui/lesson_keeper.h"
#include "ui/main_window.h"

namespace aw {
namespace {

// The settings and kept lessons of this test program as at a first start.
void forgetEverything() {
    const QString name = QCoreApplication::applicationName();
    QSettings(name, name).clear();
    QDir(LessonKeeper::folder()).removeRecursively();
}

std::unique_ptr<MainWindow> openedWindow() {
    auto window = std::make_unique<MainWindow>(commandTable());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

class Lesson : public testing::Test {
protected:
    Lesson() {
        forgetEverything();
        window = openedWindow();
        window->sheet().setClock([] { return QTime(10, 15); });
    }
    ~Lesson() override {
        window.reset();
        forgetEverything();  // for the tests after, when all run in one program
    }
    void type(TextBox box, const char* text) { window->textBox(box)->setText(QString::fromUtf8(text)); }
    QString write(const QString& name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

struct Replayed {
    Sheet sheet;
    std::string transcript, err;
    int status = -1;
};

// The script replayed with a dump of what the window shows at its end.
std::unique_ptr<Replayed> replay(const QByteArray& script) {
    auto out = std::make_unique<Replayed>();
    out->sheet.setClock([] { return QTime(10, 15); });
    std::istringstream in(script.toStdString() + "dump labels textboxes canvas\n");
    std::ostringstream transcript, err;
    out->status = runReplay(in, transcript, err, commandTable(), out->sheet);
    out->transcript = transcript.str();
    out->err = err.str();
    return out;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The sheets line for line, their pictures pixel for pixel.
void expectSameSheet(const Sheet& shown, const Sheet& replayed) {
    ASSERT_EQ(shown.lines().size(), replayed.lines().size()) << "window:\n"
                                                             << shown.text().toStdString() << "\nreplay:\n"
                                                             << replayed.text().toStdString();
    for (std::size_t i = 0; i < shown.lines().size(); ++i) {
        const SheetLine &a = shown.lines()[i], &b = replayed.lines()[i];
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.text.toStdString(), b.text.toStdString()) << i;
        if (a.picture && b.picture) {
            EXPECT_TRUE(a.picture->image() == b.picture->image()) << "picture " << i;
        }
    }
}

// The labels, text boxes and canvas of the window as the replay's dump has them.
void expectWindowAsDumped(const MainWindow& window, const std::string& transcript) {
    for (int i = 0; i < kLabelCount; ++i)
        EXPECT_NE(transcript.find(std::string("label ") + name(allLabels(i)) + ' ' +
                                  transcriptQuoted(window.label(allLabels(i))->text().toStdString()) + '\n'),
                  std::string::npos)
            << name(allLabels(i));
    for (int i = 0; i < kTextBoxCount; ++i)
        EXPECT_NE(
            transcript.find(std::string("textbox ") + name(allTextBoxes(i)) + ' ' +
                            transcriptQuoted(window.textBox(allTextBoxes(i))->text().toStdString()) + '\n'),
            std::string::npos)
            << name(allTextBoxes(i));
    EXPECT_NE(transcript.find("canvas " + describe(summarize(window.canvas())) + '\n'), std::string::npos)
        << transcript;
}

// A session as a teacher gives it: boxes typed into, a plot, a click on the
// canvas, answers with a cancel among them, a command with messages.
void giveALesson(MainWindow& window, ModalWatchdog& boxes) {
    for (const auto& [box, typed] : {std::pair(TextBox::Text5, "1"),
                                     {TextBox::Text6, "-5"},
                                     {TextBox::Text7, "4"},
                                     {TextBox::Text13, "просто так"}})
        window.textBox(box)->setText(QString::fromUtf8(typed));
    window.runControl(QStringLiteral("dg"));
    boxes.message(QStringLiteral("2 корня"));
    window.runControl(QStringLiteral("sf"));
    QTest::mouseClick(window.canvasWidget(), Qt::LeftButton);  // Picture1
    boxes.answer(QStringLiteral("2"));
    boxes.expect([](QWidget* box) { static_cast<QDialog*>(box)->reject(); });
    boxes.answer(QStringLiteral(" -8"));
    window.runControl(QStringLiteral("input"));
    boxes.message(QStringLiteral("2 корня"));
    window.runControl(QStringLiteral("sq"));
    for (const char* side : {"3", "4", "5"}) boxes.answer(QString::fromUtf8(side));
    boxes.message(QStringLiteral("Треугольник с заданными сторонами существует"));
    window.runControl(QStringLiteral("mp"));
}

TEST_F(Lesson, ASessionSavedAsAnExampleReplaysAsTheWindowShowedIt) {
    {
        ModalWatchdog boxes;
        window->lessonTitle()->setText(QStringLiteral("Квадратичная функция"));
        giveALesson(*window, boxes);
    }
    EXPECT_EQ(window->sheet().pictureCount(), 2);  // the parabola, the marks of the click
    const QString path = dir.filePath(QStringLiteral("пример.script"));
    ASSERT_TRUE(window->saveExample(path));
    const QByteArray script = readAll(path);
    EXPECT_TRUE(script.contains("title Квадратичная функция\n"));
    EXPECT_TRUE(script.contains("type Text13 просто так\n"));
    EXPECT_TRUE(script.contains("answer 2\ncancel\nanswer  -8\nrun input\n"));
    EXPECT_TRUE(script.contains("run Picture1\n"));
    EXPECT_FALSE(script.contains("time "));

    const auto replayed = replay(script);
    ASSERT_EQ(replayed->status, 0) << replayed->err;
    expectSameSheet(window->sheet(), replayed->sheet);
    expectWindowAsDumped(*window, replayed->transcript);
    EXPECT_EQ(replayed->sheet.heading(), QStringLiteral("Квадратичная функция"));
}

TEST_F(Lesson, AnExampleOpenedInTheWindowShowsWhatTheReplayShows) {
    const QByteArray script =
        "# a worked example\n"
        "title Системы\n"
        "answer 1\nanswer -5\ncancel\nrun input\n"
        "run sf\nrun Picture1\n"
        "type Text5 2\ntype Text6 3\ntype Text7 1\nrun dg\n"
        "dump labels\n"
        "answer 13\nanswer 6\nrun vc\n";
    ModalWatchdog boxes;  // none: the answers come from the script, the messages go on the sheet
    window->runControl(QStringLiteral("je"));
    boxes.choose(QStringLiteral("Сохранить лист урока?"), QStringLiteral("Не сохранять"));
    ASSERT_TRUE(window->openExample(write(QStringLiteral("пример.script"), script)));

    const auto replayed = replay(script);
    ASSERT_EQ(replayed->status, 0) << replayed->err;
    expectSameSheet(window->sheet(), replayed->sheet);  // from a window as it opens: the run before is gone
    expectWindowAsDumped(*window, replayed->transcript);
    EXPECT_EQ(window->lessonTitle()->text(), QStringLiteral("Системы"));
    EXPECT_GT(window->sheet().pictureCount(), 0);
}

TEST_F(Lesson, ALineThatCannotRunStopsTheExampleWithABoxNamingItAndTheWindowGoesOn) {
    struct Case {
        const char* script;
        const char* said;
    };
    const Case cases[] = {
        {"answer 1\nanswer 2\nanswer 3\nrun input\nrun sqq\nrun sq\n", "в строке 5:\nнет команды «sqq»"},
        {"run sq\n\nrun input\nrun sq\n", "в строке 3:\nнет ответа для поля ввода «a =»"},
        {"answer 1\nrun sq\nrun sq\n", "в строке 3:\nпрошлой команде"},
        {"answer 1\n", "в строке 1:\nв конце сценария остались ответы"},
        {"type Text4 1\n", "в строке 1:\nнет текстового поля «Text4»"},
    };
    for (const Case& c : cases) {
        ModalWatchdog boxes;
        if (window->sheet().hasUnsavedRuns())
            boxes.choose(QStringLiteral("Сохранить лист урока?"), QStringLiteral("Не сохранять"));
        boxes.message(QStringLiteral("Пример «плохой.script» остановлен ") + QString::fromUtf8(c.said));
        EXPECT_FALSE(window->openExample(write(QStringLiteral("плохой.script"), c.script))) << c.script;
        // Still usable: a command runs with its boxes again.
        for (const char* a : {"1", "-5", "4"}) boxes.answer(QString::fromUtf8(a));
        window->runControl(QStringLiteral("input"));
        EXPECT_EQ(window->textBox(TextBox::Text6)->text(), QStringLiteral("-5")) << c.script;
    }
    ModalWatchdog boxes;  // read before the sheet's runs are put at stake: no question
    boxes.message(QStringLiteral("Не удалось открыть пример"));
    EXPECT_FALSE(window->openExample(dir.filePath(QStringLiteral("нет такого.script"))));
}

TEST_F(Lesson, ClosingWithUnsavedRunsAsksAndOnlyAGoodSaveOrDontSaveCloses) {
    ModalWatchdog boxes;
    window->runControl(QStringLiteral("sq"));

    boxes.choose(QStringLiteral("Сохранить лист урока?"), QStringLiteral("Отмена"));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    // Сохранить, and the save fails: the window stays.
    boxes.choose(QStringLiteral("Сохранить лист урока?"), QStringLiteral("Сохранить"));
    boxes.expect([](QWidget* box) {
        auto* dialog = qobject_cast<QFileDialog*>(box);
        ASSERT_NE(dialog, nullptr) << box->metaObject()->className();
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("/nonexistent/урок.pdf"));
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    boxes.message(QStringLiteral("Не удалось сохранить лист"));
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    // Saved: closing asks no more, until a run comes.
    ASSERT_TRUE(window->saveSheet(dir.filePath(QStringLiteral("урок.pdf"))));
    window->runControl(QStringLiteral("je"));
    boxes.choose(QStringLiteral("Сохранить лист урока?"), QStringLiteral("Не сохранять"));
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(QFile::exists(window->keeper().path()));  // closed as the user chose: nothing to offer back

    auto saved = openedWindow();
    saved->runControl(QStringLiteral("sq"));
    ASSERT_TRUE(saved->saveSheet(dir.filePath(QStringLiteral("урок.pdf"))));
    EXPECT_TRUE(saved->close());  // no question
}

TEST_F(Lesson, CtrlZAfterClearingBringsTheRunsBackUntilTheNextRun) {
    window->runControl(QStringLiteral("sq"));
    window->runControl(QStringLiteral("je"));
    const QString before = window->sheet().text();
    window->clearSheet();
    EXPECT_EQ(window->resultsView()->model()->rowCount(), 0);
    window->activateWindow();
    QTest::keyClick(window->resultsView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->sheet().text(), before);
    // Ctrl+Z in a text box is that box's own undo.
    window->clearSheet();
    QTest::keyClicks(window->textBox(TextBox::Text5), QStringLiteral("7"));
    QTest::keyClick(window->textBox(TextBox::Text5), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->textBox(TextBox::Text5)->text(), QStringLiteral("Text5"));
    EXPECT_EQ(window->sheet().runCount(), 0);
    QTest::keyClick(window->resultsView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->sheet().text(), before);

    // After the next run the cleared runs are gone for good.
    window->clearSheet();
    window->runControl(QStringLiteral("je"));
    QTest::keyClick(window->resultsView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->sheet().runCount(), 1);
    // The example of the session clears its sheet where the window did.
    ASSERT_TRUE(window->saveExample(dir.filePath(QStringLiteral("e.script"))));
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("e.script"))).contains("run je\nclear-sheet\nrun je\n"));
}

TEST_F(Lesson, TheWindowsPlaceAndFoldersComeBackOnTheNextStart) {
    QTemporaryDir sheets, examples;
    window->resize(770, 520);  // on the offscreen screen of 800 × 600, its title bar in sight
    window->move(20, 40);
    window->findChild<QSplitter*>()->setSizes({500, 260});
    QApplication::processEvents();
    const QRect place = window->geometry();
    const QList<int> split = window->findChild<QSplitter*>()->sizes();
    window->runControl(QStringLiteral("sq"));
    ASSERT_TRUE(window->saveSheet(sheets.filePath(QStringLiteral("лист.pdf"))));
    ASSERT_TRUE(window->saveExample(examples.filePath(QStringLiteral("пример.script"))));
    ASSERT_TRUE(window->close());
    window.reset();

    window = openedWindow();
    QApplication::processEvents();
    EXPECT_EQ(window->geometry(), place);
    EXPECT_EQ(window->findChild<QSplitter*>()->sizes(), split);
    ModalWatchdog boxes;
    QStringList folders;
    for (int i = 0; i < 2; ++i)
        boxes.expect([&folders](QWidget* box) {
            auto* dialog = qobject_cast<QFileDialog*>(box);
            ASSERT_NE(dialog, nullptr);
            folders << QDir(dialog->directory()).absolutePath();
            dialog->reject();
        });
    window->saveSheetAs();
    window->openExampleAs();
    EXPECT_EQ(folders,
              QStringList({QDir(sheets.path()).absolutePath(), QDir(examples.path()).absolutePath()}));

    // Left on a screen that is no longer there: inside the present one.
    window->move(5000, 4000);
    ASSERT_TRUE(window->close());
    window.reset();
    window = openedWindow();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
        << window->frameGeometry().x() << ", " << window->frameGeometry().y();
}

TEST_F(Lesson, TheLessonOfAKilledProgramIsOfferedBackAtTheNextStart) {
    const QByteArray script =
        "title Урок\n"
        "type Text5 1\ntype Text6 -5\ntype Text7 4\nrun dg\nrun sf\n"
        "answer 2\ncancel\nanswer -8\nrun input\nrun sq\n";
    // The program's own name, so that this window looks where the program keeps it.
    const QString testName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("algebra-workbench"));
    const auto restoreName = qScopeGuard([&] { QCoreApplication::setApplicationName(testName); });
    QDir(LessonKeeper::folder()).removeRecursively();

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();  // this test's own data folder
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(AW_EXECUTABLE), {write(QStringLiteral("урок.script"), script)});
    ASSERT_TRUE(program.waitForStarted());
    // Until the program has kept its last run.
    QElapsedTimer waited;
    waited.start();
    QString kept;
    while (kept.isEmpty() && waited.elapsed() < 60'000) {
        QTest::qWait(50);
        for (const QFileInfo& f : QDir(LessonKeeper::folder()).entryInfoList({QStringLiteral("*.script")}))
            if (readAll(f.filePath()).contains("run sq\n")) kept = f.filePath();
    }
    ASSERT_FALSE(kept.isEmpty()) << "the program kept no lesson";
    program.kill();
    ASSERT_TRUE(program.waitForFinished());

    const QByteArray keptScript = readAll(kept);
    EXPECT_TRUE(keptScript.contains("time ")) << keptScript.toStdString();

    auto next = openedWindow();
    ModalWatchdog boxes;
    boxes.choose(QStringLiteral("Восстановить лист прошлого урока?"), QStringLiteral("Восстановить"));
    next->offerKeptLesson();
    // As the killed program had it, the times on the headers among it.
    const auto replayed = replay(keptScript);
    ASSERT_EQ(replayed->status, 0) << replayed->err;
    expectSameSheet(next->sheet(), replayed->sheet);
    EXPECT_EQ(replay(script)->transcript, replayed->transcript);
    expectWindowAsDumped(*next, replayed->transcript);
    EXPECT_EQ(next->lessonTitle()->text(), QStringLiteral("Урок"));
    EXPECT_FALSE(QFile::exists(kept));  // now the lesson of this window
    EXPECT_TRUE(readAll(next->keeper().path()).contains("run sq\n"));

    // Given up: offered no more.
    next.reset();  // as killed: its lesson stays
    auto third = openedWindow();
    boxes.choose(QStringLiteral("Восстановить лист прошлого урока?"), QStringLiteral("Не восстанавливать"));
    third->offerKeptLesson();
    EXPECT_EQ(third->sheet().runCount(), 0);
    third->offerKeptLesson();  // no box now
}

}  // namespace
}  // namespace aw
