#pragma once
// The wrapping menu bar as assistive technology sees it: a menu bar whose
// children are its entries, each a menu item named by its caption, with the
// press action that runs it.

class QAccessibleInterface;
class QObject;
class QString;

namespace aw {

// The accessibility factory for WrappingMenuBar; nothing for other objects.
QAccessibleInterface* accessibleMenuBar(const QString& className, QObject* object);

}  // namespace aw
