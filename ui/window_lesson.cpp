// The window's part in keeping the lesson: the question before its runs are
// lost, "Очистить" and its undoing, examples saved and opened, and the lesson
// kept against a crash and offered back at the next start.

#include <fstream>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QUndoStack>

#include "port/canvas.h"
#include "replay/script_writer.h"
#include "sheet/output_file.h"
#include "sheet/sheet.h"
#include "ui/canvas_widget.h"
#include "ui/example_player.h"
#include "ui/form_font.h"
#include "ui/input_box.h"
#include "ui/lesson_keeper.h"
#include "ui/lesson_questions.h"
#include "ui/main_window.h"
#include "ui/sheet_clearing.h"
#include "ui/window_port.h"
#include "ui/window_settings.h"

namespace aw {

namespace {

const QString kExampleFilter = QStringLiteral("Пример (*.script)");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

// True when the caller may drop the lesson: nothing is unsaved, the sheet has just been saved, or
// the user gave it up.
bool MainWindow::confirmLeavingLesson() {
    if (!sheet_->hasUnsavedRuns()) return true;
    switch (askToSaveSheet(this)) {
        case SaveAnswer::Save: return saveSheetAs();  // a save cancelled or failed keeps the lesson
        case SaveAnswer::DontSave: return true;
        case SaveAnswer::Cancel: return false;
    }
    return false;
}

void MainWindow::clearSheet() {
    // An empty sheet adds no step, so undo does not meet one that changes nothing.
    if (sheet_->lines().empty()) return;
    // push() takes ownership of the step and calls its redo() at once; that call is what clears
    // the sheet.
    undo_->push(new SheetClearing(*sheet_, *session_));
}

// Brings the kept copy into line with the session: written anew while the session has runs,
// discarded when it has none. Once the window has closed it does nothing, so a run that ends late
// does not touch the copy.
void MainWindow::keepLesson() {
    if (closed_) return;
    if (session_->runCount() == 0) {  // nothing to bring back
        keeper_->discard();
        return;
    }
    QString why;
    // keep() stands first so that it is tried on each call, even after an earlier failure;
    // keepFailed_ silences only the message.
    if (keeper_->keep(session_->text(true), &why) || keepFailed_) return;
    keepFailed_ = true;  // said once, not after every run
    showMessageBox(this, QStringLiteral("Лист урока не удаётся сохранять на случай сбоя:\n") + why);
}

void MainWindow::startAfresh() {
    // The undo steps hold runs taken from the old lesson; left on the stack, one could put them
    // back on the new sheet.
    undo_->clear();
    state_ = Form1();
    for (int i = 0; i < kLabelCount; ++i) {
        QLabel* l = label(allLabels(i));
        l->setText(QString::fromUtf8(layoutOf(allLabels(i)).initialText));
        showCutTextAsTooltip(*l);
    }
    for (int i = 0; i < kTextBoxCount; ++i)
        textBox(allTextBoxes(i))->setText(QString::fromUtf8(layoutOf(allTextBoxes(i)).initialText));
    port_->canvas().reset();
    canvasWidget_->update();
    *session_ = SessionScript();
    title_->clear();
    sheet_->clear();
    // Marked after clearing, so that confirmLeavingLesson() has no runs of the old lesson to ask
    // about.
    sheet_->setSaved();
    keeper_->discard();
}

// Plays a script into the present lesson without clearing it first; callers that want a new one
// call startAfresh() before. True only when the script was played to its end.
bool MainWindow::play(const QString& name, const QString& path) {
    // Read line by line as it plays, each line bounded, whatever the file's size.
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    // Set for as long as the script plays: saving or opening an example returns at once meanwhile.
    playing_ = true;
    const std::optional<PlayStopped> stopped = playScript(*this, *port_, in);
    playing_ = false;
    // Done after a stop as well, so the runs played before the stopping line are kept too.
    keepLesson();
    canvasWidget_->update();
    // A window closed during the play gets no message box, but the result still tells whether the
    // script finished.
    if (!stopped || closed_) return !stopped;
    showMessageBox(
        this,
        QStringLiteral("%1 остановлен в строке %2:\n%3").arg(name).arg(stopped->line).arg(stopped->reason));
    return false;
}

void MainWindow::saveExampleAs() {
    if (box_ || running_ || playing_) return;
    QFileDialog dialog(this, QStringLiteral("Сохранить как пример"), lastFolder(Folder::Examples),
                       kExampleFilter);
    dialog.setObjectName(QStringLiteral("exampleDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Appended when the user types a name without a suffix.
    dialog.setDefaultSuffix(QStringLiteral("script"));
    dialog.selectFile(QStringLiteral("пример.script"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    saveExample(dialog.selectedFiles().constFirst());
}

bool MainWindow::saveExample(const QString& path) {
    const std::string text = "# Пример урока, записанный " +
                             QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString() +
                             ": двойной щелчок открывает его в окне программы;\n"
                             "# лист урока без окна: algebra-workbench --replay ФАЙЛ --sheet лист.pdf\n" +
                             session_->text(false);
    QString why;
    const bool written = writeTextFile(path, text, &why);
    if (written) {
        // Only after a successful write, so a folder that refused the file is not proposed next
        // time.
        rememberFolder(Folder::Examples, path);
        return true;
    }
    showMessageBox(
        this, QStringLiteral("Не удалось сохранить пример в ") + shown(path) + QStringLiteral(":\n") + why);
    return false;
}

void MainWindow::openExampleAs() {
    if (box_ || running_ || playing_) return;
    QFileDialog dialog(this, QStringLiteral("Открыть пример"), lastFolder(Folder::Examples),
                       kExampleFilter + QStringLiteral(";;Все файлы (*)"));
    dialog.setObjectName(QStringLiteral("exampleDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    openExample(dialog.selectedFiles().constFirst());
}

bool MainWindow::openExample(const QString& path) {
    // Looked at again although openExampleAs() did so: the file dialog ran its own event loop in
    // between.
    if (box_ || running_ || playing_) return false;
    // Opened only to learn whether it can be read, before the user is asked about the lesson and
    // before startAfresh(). A file that cannot be opened thus costs nothing; play() opens it again
    // by its path.
    QFile file(path);
    QString why;
    if (QFileInfo(path).isDir())
        why = QStringLiteral("это папка");
    else if (!file.open(QIODevice::ReadOnly))
        why = file.errorString();
    if (!why.isEmpty()) {
        showMessageBox(
            this, QStringLiteral("Не удалось открыть пример ") + shown(path) + QStringLiteral(":\n") + why);
        return false;
    }
    file.close();
    // Comes before anything is changed: on a refusal the lesson and the remembered folder both
    // stay.
    if (!confirmLeavingLesson()) return false;
    rememberFolder(Folder::Examples, path);
    startAfresh();
    return play(QStringLiteral("Пример «%1»").arg(QFileInfo(path).fileName()), path);
}

// Goes through the lessons left behind until one is accepted. One without runs is removed unasked,
// a refused one is removed after the question, and those after an accepted one stay where they
// are: of three, if the second is accepted, the third is neither offered nor removed.
void MainWindow::offerKeptLesson() {
    for (const LessonKeeper::LeftBehind& left : LessonKeeper::leftBehind()) {
        if (left.runs == 0) {  // nothing to bring back
            LessonKeeper::remove(left.path);
            continue;
        }
        const QString details =
            QStringLiteral("Программа закрылась, не сохранив урок: команд выполнено %1, последняя — %2 в %3.")
                .arg(left.runs)
                .arg(left.when.toString(QStringLiteral("dd.MM.yyyy")),
                     left.when.toString(QStringLiteral("HH:mm")));
        if (askToRestoreLesson(this, details)) {
            startAfresh();
            play(QStringLiteral("Лист прошлого урока"), left.path);
            // Only after play() has finished reading the file. By then play() has also called
            // keepLesson() for the runs now in the new session.
            LessonKeeper::remove(left.path);
            return;
        }
        LessonKeeper::remove(left.path);
    }
}

}  // namespace aw
