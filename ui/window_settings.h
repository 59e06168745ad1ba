#pragma once
// What the window remembers between starts, in the toolkit's settings store:
// its size and place, the split between the form and the results, and the
// folders where pictures, sheets and examples were last saved or opened.

class QMainWindow;
class QSplitter;
class QString;
class QWidget;

namespace aw {

enum class Folder { Pictures, Sheets, Examples };

// The folder last used for such files while it is there; else the user's
// Pictures folder for pictures and Documents for the others, or the home
// folder when that is missing.
QString lastFolder(Folder folder);
// The folder of a file just saved or opened.
void rememberFolder(Folder folder, const QString& file);

// The window's size and place and the split as they were left; false when
// there is nothing to restore (the first start).
bool restoreWindowPlace(QMainWindow& window, QSplitter& split);
void rememberWindowPlace(const QMainWindow& window, const QSplitter& split);
// A window restored on a screen that is no longer there, or larger than the
// present one, comes inside its available area.
void bringOntoScreen(QWidget& window);

}  // namespace aw
