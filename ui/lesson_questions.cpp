/*
 * Each function builds a message box on the stack, blocks in its own event loop until it is
 * answered, and turns the clicked button into a plain value; saving or restoring is left to the
 * caller.
 */
#include "ui/lesson_questions.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/input_box.h"

namespace aw {

SaveAnswer askToSaveSheet(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationTitle),
                    QStringLiteral("Сохранить лист урока?"), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("saveSheetQuestion"));
    box.setInformativeText(QStringLiteral("На листе есть команды, которые ещё не сохранены."));
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    // The result of exec() is not used, as its value is opaque for buttons added with custom text;
    // the pointers from addButton stay valid while the box lives.
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == dontSave) return SaveAnswer::DontSave;
    // Отмена, Escape and the title bar's close all end here, as would a box closed with no button
    // clicked.
    return SaveAnswer::Cancel;
}

bool askToRestoreLesson(QWidget* parent, const QString& details) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kApplicationTitle),
                    QStringLiteral("Восстановить лист прошлого урока?"), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("restoreLessonQuestion"));
    box.setInformativeText(details);
    // Neither button has RejectRole, so Qt finds none to stand for Escape and ignores both that
    // key and the title bar's close.
    QPushButton* restore = box.addButton(QStringLiteral("Восстановить"), QMessageBox::AcceptRole);
    // Answered by one or the other: the lesson is not lost by an Escape.
    box.addButton(QStringLiteral("Не восстанавливать"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.exec();
    return box.clickedButton() == restore;
}

}  // namespace aw
