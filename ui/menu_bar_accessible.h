#pragma once
// The wrapping menu bar as assistive technology sees it: a menu bar whose
// children are its entries, each a menu item named by its caption and
// described by its tip, with the press action that runs it once the call
// has returned.

class QAccessibleInterface;
class QObject;
class QString;

namespace aw {

// The accessibility factory for WrappingMenuBar; nothing for other objects.
QAccessibleInterface* accessibleMenuBar(const QString& className, QObject* object);

}  // namespace aw
