#pragma once
// The modal boxes of the window: the input box with its prompt, entry field,
// OK and Cancel, and the message box with one OK button. Both are at least
// kBoxWidth wide, so that titles show whole; messages of up to two lines all
// make one box, so that a chain of them keeps OK in one place.

#include <optional>

#include <QString>

class QDialog;
class QWidget;

namespace aw {

// The one title of every box the program opens.
inline const char* const kApplicationTitle = "Алгебраический практикум";
inline constexpr int kBoxWidth = 320;      // logical pixels
inline constexpr int kMessageWidth = 480;  // the message box's text, whatever its length
// Set on a box of a command while the window runs it: once answered, the box
// stays on the screen until the next box of the command is up or the
// command ends, so that the focus goes from box to box.
inline constexpr const char* kLingers = "lingers";

// The text as typed, or nothing when the box was cancelled. xPos and yPos are
// twips from the screen's left and top edges; without them the box is centred
// across and placed a third of the way down.
std::optional<QString> askInBox(QWidget* parent, const QString& prompt, const QString& defaultText,
                                std::optional<int> xPos, std::optional<int> yPos);

void showMessageBox(QWidget* parent, const QString& text);

// The least width at which a box shows its title whole: the title at the
// box's font, made bold as title bars often have it, and room for the title
// bar's icon and buttons.
int titleWidth(const QWidget& box, const QString& title);

}  // namespace aw
