#pragma once
// Shows the canvas's image inside a sunken border. The image is drawn off
// screen by the commands; this widget only paints it when asked. Space or
// Enter on the focused canvas is its click, as the click's command does not
// use where the click was.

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
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    const Canvas& canvas_;
};

}  // namespace aw
