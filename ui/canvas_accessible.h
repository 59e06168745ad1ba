#pragma once
// The canvas as assistive technology sees it: a picture named "Рисунок",
// described by what the last run drew or printed on it, with a press action
// that is its click, started after the call returns as a Space press starts it.

class QAccessibleInterface;
class QObject;
class QString;

namespace aw {

// The accessibility factory for CanvasWidget; nothing for other objects.
QAccessibleInterface* accessibleCanvas(const QString& className, QObject* object);

}  // namespace aw
