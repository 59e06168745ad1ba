#pragma once
// The form's font size and the captions that do not fit their controls. The
// layout's rectangles were drawn for a small font; the form takes the largest
// size at which every caption that can fit at all shows whole.

class QLabel;
class QWidget;

namespace aw {

// The room a form button leaves on the left and right of its caption, inside
// its frame: the button draws there, and textFits measures there.
inline constexpr int kButtonTextMargin = 3;

// Whether the widget's text shows whole at the widget's font: a label's
// lines within the part of it no later sibling covers, and as many lines as
// the layout gives its height; a button's lines inside its frame; a text
// box's text inside its margins.
bool textFits(const QWidget& control);

// Sets the surface's font to the largest pixel size from largest down to
// smallest at which every child's text fits that fits at smallest; gives it.
int fitFormFont(QWidget& surface, int largest, int smallest);

// A label whose text is cut shows the whole text as its tooltip.
void showCutTextAsTooltip(QLabel& label);

}  // namespace aw
