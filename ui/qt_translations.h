#pragma once
// Qt's own texts — the standard dialogs, the text boxes' context menu — in
// Russian like the rest of the window, whatever the system's language.

class QCoreApplication;

namespace aw {

// Loads Qt's Russian translations once; false when they are not installed.
bool installQtTranslations(QCoreApplication& app);

}  // namespace aw
