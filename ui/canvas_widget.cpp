#include "ui/canvas_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "port/canvas.h"

namespace aw {

CanvasWidget::CanvasWidget(const Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Рисунок"));
    setAccessibleDescription(QStringLiteral("Пробел или Enter — щелчок по рисунку"));
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = kBorder;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    p.fillRect(rect(), palette().window());
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
    p.drawImage(QPoint(kBorder, kBorder), canvas_.image());  // at its own pixel ratio
    if (hasFocus()) {
        // The focus mark: a solid ring in the highlight colour over the border.
        QPen pen(palette().highlight().color(), kBorder);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(kBorder / 2.0, kBorder / 2.0, -kBorder / 2.0, -kBorder / 2.0));
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton) emit clicked();
}

void CanvasWidget::keyPressEvent(QKeyEvent* e) {
    const bool click = e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier;
    switch (e->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (click && !e->isAutoRepeat()) {
                emit clicked();
                return;
            }
            break;
        default: break;
    }
    QWidget::keyPressEvent(e);
}

void CanvasWidget::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Сохранить рисунок…"), this, &CanvasWidget::saveRequested);
    if (!actions().isEmpty()) {  // what the window adds: the sheet's saving and printing
        menu.addSeparator();
        menu.addActions(actions());
    }
    // From the keyboard, at the canvas's middle rather than where the mouse is.
    const QPoint at = e->reason() == QContextMenuEvent::Mouse ? e->globalPos() : mapToGlobal(rect().center());
    menu.exec(at);
}

}  // namespace aw
