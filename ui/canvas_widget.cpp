/*
 * Turns mouse and keyboard input over a drawn image into clicks, a coordinate readout and a
 * tooltip. Pointer moves and arrow keys change pointer_ or cross_, and refreshReadout() then
 * derives readout_ and markTip_ from whichever readPoint() picks. Both positions are kept relative
 * to the image, so kBorder is subtracted on the way in and added again for painting and tooltips.
 * A changed position must be stored before refreshReadout() runs, and showMarkTip() comes after
 * it, because it shows the markTip_ left there.
 */
#include "ui/canvas_widget.h"

#include <algorithm>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "port/canvas.h"
#include "ui/canvas_accessible.h"
#include "ui/plot_marks.h"
#include "ui/pointer_readout.h"

namespace aw {

CanvasWidget::CanvasWidget(const Canvas& canvas, const PlotMarks& marks, QWidget* parent)
    : QWidget(parent), canvas_(canvas), marks_(marks) {
    // A static initialiser runs once per process, so the factory is installed once however many
    // canvases are made; the comma expression only supplies a value to store.
    static const bool accessible = (QAccessible::installFactory(accessibleCanvas), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before painting, so paintEvent() has to cover every pixel
    // itself, which its first fillRect() does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events would arrive only while a button is held, and the readout
    // would not follow a hovering pointer.
    setMouseTracking(true);
    setAccessibleName(QStringLiteral("Рисунок"));
    describe(QString());
}

void CanvasWidget::describe(const QString& content) {
    // Kept short: a screen reader reads it after the name, and again when it changes.
    const QString hint = QStringLiteral("Пробел — щелчок по рисунку");
    // Empty content gives the hint alone; "график" gives "график. Пробел — щелчок по рисунку".
    const QString text = content.isEmpty() ? hint : content + QStringLiteral(". ") + hint;
    if (text != accessibleDescription()) setAccessibleDescription(text);
}

// The crosshair wins over the pointer while it is shown. Half a pixel is added to read the pixel's
// centre: crosshair (10, 20) is read at (10.5, 20.5).
std::optional<QPointF> CanvasWidget::readPoint() const {
    if (cross_) return QPointF(cross_->x() + 0.5, cross_->y() + 0.5);
    return pointer_;
}

void CanvasWidget::refreshReadout() {
    const std::optional<QPointF> at = readPoint();
    const QString text = at ? pointerReadout(canvas_, marks_, *at) : QString();
    // A mark counts only when there is a readout to show. markTip_ is set before the early return
    // below, so it stays current even when the words are unchanged and no signal goes out.
    const PlotMark* mark = at && !text.isEmpty() ? marks_.near(canvas_, *at, kMarkRadius) : nullptr;
    markTip_ = mark ? text : QString();
    if (text == readout_) return;
    readout_ = text;
    emit readoutChanged(readout_);
}

void CanvasWidget::showMarkTip(QPoint at) {
    if (markTip_.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(at), markTip_, this);
}

bool CanvasWidget::event(QEvent* e) {
    // The tip depends on the position, so the request is answered here instead of through a fixed
    // toolTip(). It counts as handled even with no mark near, when showMarkTip() hides any tip.
    if (e->type() == QEvent::ToolTip) {
        showMarkTip(static_cast<QHelpEvent*>(e)->pos());
        return true;
    }
    return QWidget::event(e);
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
    if (cross_) {
        // Over the image, on the screen only.
        const QPointF c(kBorder + cross_->x() + 0.5, kBorder + cross_->y() + 0.5);
        QPen pen(palette().highlight().color(), 1, Qt::DashLine);
        p.setPen(pen);
        p.drawLine(QPointF(kBorder, c.y()), QPointF(kBorder + Canvas::kWidth, c.y()));
        p.drawLine(QPointF(c.x(), kBorder), QPointF(c.x(), kBorder + Canvas::kHeight));
    }
    if (hasFocus()) {
        // The focus mark: a solid ring in the highlight colour over the border.
        QPen pen(palette().highlight().color(), kBorder);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the rectangle is inset by half the pen's width: 1 pixel
        // for a border of 2. The ring then fills the border without covering the image.
        p.drawRect(QRectF(rect()).adjusted(kBorder / 2.0, kBorder / 2.0, -kBorder / 2.0, -kBorder / 2.0));
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
    // Any button takes the focus, so the keys work afterwards, but only the left one clicks.
    setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton) emit clicked();
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* e) {
    // Over the border this lies outside the image: widget x = 1 becomes -1. It is stored before
    // the crosshair is hidden, since hideCrosshair() already reads the new position.
    pointer_ = e->position() - QPointF(kBorder, kBorder);
    if (cross_) hideCrosshair();
    refreshReadout();
    // Only a tip already on the screen is updated; the first one waits for Qt's ToolTip event.
    if (QToolTip::isVisible()) showMarkTip(e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

void CanvasWidget::leaveEvent(QEvent* e) {
    // A crosshair, if shown, stays and keeps supplying the readout.
    pointer_.reset();
    refreshReadout();
    QWidget::leaveEvent(e);
}

// The first press both places the crosshair and moves it: with the pointer at x = 37.6, Right
// starts from 37 and ends at 38. Clamping stops it at the image's edges and also brings in a start
// taken from over the border.
void CanvasWidget::moveCrosshair(int dx, int dy) {
    if (!cross_) {
        // From the pointer when it is on the canvas, else from the middle.
        const QPointF from = pointer_.value_or(QPointF(Canvas::kWidth / 2, Canvas::kHeight / 2));
        cross_ = QPoint(static_cast<int>(std::floor(from.x())), static_cast<int>(std::floor(from.y())));
    }
    cross_ = QPoint(std::clamp(cross_->x() + dx, 0, Canvas::kWidth - 1),
                    std::clamp(cross_->y() + dy, 0, Canvas::kHeight - 1));
    update();
    refreshReadout();
    showMarkTip(QPoint(kBorder + cross_->x(), kBorder + cross_->y()));
}

void CanvasWidget::hideCrosshair() {
    if (!cross_) return;
    cross_.reset();
    update();
    refreshReadout();
}

void CanvasWidget::keyPressEvent(QKeyEvent* e) {
    // Keys of the numeric keypad carry this modifier; left in, it would make them count as neither
    // plain nor shifted.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const int step = mods == Qt::ShiftModifier ? 10 : 1;
    const bool plain = mods == Qt::NoModifier;
    switch (e->key()) {
        case Qt::Key_Space:
            // Holding Space down clicks once, as the repeats are passed on to QWidget.
            if (plain && !e->isAutoRepeat()) {
                emit clicked();
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Returning without the base call leaves the event accepted, so it does not travel on
            // to the parent widget.
            if (plain) return;  // no click: an Enter too many after a box runs nothing
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (plain || mods == Qt::ShiftModifier) {
                const int key = e->key();
                // y grows downwards, so Up is the negative step.
                moveCrosshair(key == Qt::Key_Left    ? -step
                              : key == Qt::Key_Right ? step
                                                     : 0,
                              key == Qt::Key_Up     ? -step
                              : key == Qt::Key_Down ? step
                                                    : 0);
                return;
            }
            break;
        case Qt::Key_Escape:
            // With no crosshair to hide, Escape goes to the base class and stays available to the
            // parent.
            if (cross_ && plain) {
                hideCrosshair();
                QToolTip::hideText();
                return;
            }
            break;
        default: break;
    }
    QWidget::keyPressEvent(e);
}

void CanvasWidget::focusOutEvent(QFocusEvent* e) {
    hideCrosshair();
    QWidget::focusOutEvent(e);
}

void CanvasWidget::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Сохранить рисунок…"), this, &CanvasWidget::saveRequested);
    if (!actions().isEmpty()) {  // what the window adds: the sheet's saving and printing
        menu.addSeparator();
        // addActions() does not take ownership, so the window's actions outlive this menu, which
        // is gone when the function returns.
        menu.addActions(actions());
    }
    // From the keyboard, at the canvas's middle rather than where the mouse is.
    const QPoint at = e->reason() == QContextMenuEvent::Mouse ? e->globalPos() : mapToGlobal(rect().center());
    menu.exec(at);
}

}  // namespace aw
