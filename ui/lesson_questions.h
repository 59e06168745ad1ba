#pragma once
// The two questions the window asks about the lesson: whether to save the
// sheet before its runs are lost, and whether to bring back the lesson that
// the program left when it last ended without closing its window.

class QWidget;
class QString;

namespace aw {

enum class SaveAnswer { Save, DontSave, Cancel };

// "Сохранить лист урока?" with Сохранить, Не сохранять and Отмена (Escape).
SaveAnswer askToSaveSheet(QWidget* parent);

// "Восстановить лист прошлого урока?"; true for Восстановить. The details
// say when that lesson was and what it held.
bool askToRestoreLesson(QWidget* parent, const QString& details);

}  // namespace aw
