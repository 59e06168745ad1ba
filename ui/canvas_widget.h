#pragma once
// Shows the canvas's image inside a sunken border. The image is drawn off
// screen by the commands; this widget only paints it when asked. Space on the
// focused canvas is its click, as the click's command does not use where the
// click was; Enter does nothing, so that one pressed too often after a box
// runs nothing.
//
// The widget also reads the picture out: where the pointer is, in the
// coordinates of the scale in force, or the mark it is near. The arrows move
// a crosshair (Shift: ten pixels at a time) that the readout follows. The
// crosshair is drawn over the image on the screen only: never into the
// picture that is saved or printed.

#include <optional>

#include <QPoint>
#include <QString>
#include <QWidget>

namespace aw {

class Canvas;
class PlotMarks;

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;  // pixels each side

    CanvasWidget(const Canvas& canvas, const PlotMarks& marks, QWidget* parent = nullptr);

    // What the readout says now: empty when the pointer is off the canvas and
    // no crosshair is shown, or no command has set a scale.
    QString readout() const { return readout_; }
    // The crosshair's pixel of the inner area, when it is shown.
    std::optional<QPoint> crosshair() const { return cross_; }
    // Reads the picture out again: after a command changed its scale or marks.
    void refreshReadout();
    // What the picture shows, for assistive technology ("график: квадратичная
    // функция, корни 1.0 и 4.0"); empty for an empty picture.
    void describe(const QString& content);

public slots:
    // The canvas's click, as a left press or Space gives it.
    void click() { emit clicked(); }

signals:
    void clicked();
    void saveRequested();
    void readoutChanged(const QString& text);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    // The point read out, in the inner area's logical pixels.
    std::optional<QPointF> readPoint() const;
    void moveCrosshair(int dx, int dy);
    void hideCrosshair();
    // The mark the readout names, if any, as a tooltip at a point of the widget.
    void showMarkTip(QPoint at);

    const Canvas& canvas_;
    const PlotMarks& marks_;
    std::optional<QPointF> pointer_;  // inner area, logical pixels
    std::optional<QPoint> cross_;
    QString readout_;
    QString markTip_;  // the readout when it names a mark
};

}  // namespace aw
