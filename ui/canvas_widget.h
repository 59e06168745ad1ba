#pragma once
// Shows the canvas's image inside a sunken border. The image is drawn off
// screen by the commands; this widget only paints it when asked.

#include <QWidget>

namespace aw {

class Canvas;

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;  // pixels each side

    CanvasWidget(const Canvas& canvas, QWidget* parent = nullptr);

signals:
    void clicked();
    void saveRequested();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    const Canvas& canvas_;
};

}  // namespace aw
