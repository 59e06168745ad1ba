/*
 * Presents a WrappingMenuBar to Qt's accessibility layer. The factory at the end wraps the bar in
 * an interface whose children stand for its entries; they are made on demand and registered with
 * Qt's cache. A child holds just a guarded pointer to the bar and an index, so text, place and
 * state are read from the bar at the moment of asking. A press travels back to the bar's trigger
 * through the event loop.
 */
#include "ui/menu_bar_accessible.h"

#include <vector>

#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

#include "ui/wrapping_menu_bar.h"

namespace aw {

namespace {

class EntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EntryAccessible(WrappingMenuBar* bar, int index) : bar_(bar), index_(index) {}

    // The cache can keep this object after the bar is destroyed, when the QPointer reads null, or
    // after the bar has come to hold fewer entries. The methods that read an entry check this
    // first.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return bar_->caption(index_);
        if (t == QAccessible::Description) return bar_->tip(index_);  // what it solves and asks
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // entryRect is in the bar's own coordinates while accessibility asks for screen ones, so the
    // corner is mapped and the size kept.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = bar_->entryRect(index_);
        return {bar_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.focusable = true;
        s.invisible = !bar_->isVisible();
        // An entry highlighted outside keyboard mode is hot-tracked but not focused.
        s.hotTracked = bar_->activeEntry() == index_;
        s.focused = s.hotTracked && bar_->inKeyboardMode();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast must come before the conversion to void*: the action base lies at another
        // address than the first base.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (!isValid() || action != pressAction()) return;
        // After the call returns, as a click's release runs it: the command
        // may open boxes and run long, and the caller is waiting.
        QTimer::singleShot(0, bar_.data(), [bar = bar_, i = index_] {
            // The lambda holds a copy of the QPointer and the index, not this, so it doesn't
            // depend on the interface still existing when the timer fires.
            if (bar) bar->trigger(i);
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<WrappingMenuBar> bar_;
    int index_;
};

class MenuBarAccessible : public QAccessibleWidget {
public:
    explicit MenuBarAccessible(WrappingMenuBar* bar) : QAccessibleWidget(bar, QAccessible::MenuBar) {}

    int childCount() const override { return bar()->count(); }
    // Fills the list up to i, so a position in entries_ equals the entry's index: asking for child
    // 3 first registers 0, 1, 2 and 3.
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount()) return nullptr;
        // Made once each and kept by the accessibility cache, so that an
        // entry is the same object every time it is asked for.
        while (static_cast<int>(entries_.size()) <= i)
            entries_.push_back(QAccessible::registerAccessibleInterface(
                new EntryAccessible(bar(), static_cast<int>(entries_.size()))));
        return QAccessible::accessibleInterface(entries_[static_cast<std::size_t>(i)]);
    }
    // Comparing pointers works because child() returns the same object for the same index.
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = bar()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (bar()->entryRect(i).contains(at)) return child(i);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QStringLiteral("Меню");
        return QAccessibleWidget::text(t);
    }

private:
    // The cast holds because the constructor takes nothing but a WrappingMenuBar.
    WrappingMenuBar* bar() const { return static_cast<WrappingMenuBar*>(widget()); }
    // Ids, not pointers, as the cache owns the interfaces; mutable because the const child() adds
    // to it.
    mutable std::vector<QAccessible::Id> entries_;
};

}  // namespace

QAccessibleInterface* accessibleMenuBar(const QString&, QObject* object) {
    if (auto* bar = qobject_cast<WrappingMenuBar*>(object)) return new MenuBarAccessible(bar);
    return nullptr;
}

}  // namespace aw
