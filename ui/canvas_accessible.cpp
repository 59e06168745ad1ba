/*
 * Gives the canvas widget an accessible object with a press action that clicks it. The factory
 * builds that object for a CanvasWidget and returns null for anything else. The overrides answer
 * for the press action themselves and hand other action names to QAccessibleWidget, so the
 * inherited actions keep working.
 */
#include "ui/canvas_accessible.h"

#include <QAccessibleWidget>
#include <QTimer>

#include "ui/canvas_widget.h"

namespace aw {

namespace {

class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(CanvasWidget* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    QString localizedActionDescription(const QString& action) const override {
        if (action == pressAction()) return QStringLiteral("Щелчок по рисунку");
        return QAccessibleWidget::localizedActionDescription(action);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // After the call returns: the command may open boxes and run long,
        // and the caller is waiting.
        auto* canvas = static_cast<CanvasWidget*>(widget());
        // The canvas is also the timer's context object, so a click still queued when the widget
        // is destroyed is dropped.
        QTimer::singleShot(0, canvas, &CanvasWidget::click);
    }
};

}  // namespace

QAccessibleInterface* accessibleCanvas(const QString&, QObject* object) {
    if (auto* canvas = qobject_cast<CanvasWidget*>(object)) return new CanvasAccessible(canvas);
    return nullptr;
}

}  // namespace aw
