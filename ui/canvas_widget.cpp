#include "ui/canvas_widget.h"

#include <QContextMenuEvent>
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
    p.drawImage(QPoint(kBorder, kBorder), canvas_.image());
    if (hasFocus()) {
        QPen pen(palette().highlight().color());
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton) emit clicked();
}

void CanvasWidget::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Сохранить рисунок…"), this, &CanvasWidget::saveRequested);
    if (!actions().isEmpty()) {  // what the window adds: the sheet's saving and printing
        menu.addSeparator();
        menu.addActions(actions());
    }
    menu.exec(e->globalPos());
}

}  // namespace aw
