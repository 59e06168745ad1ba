#pragma once
// The pictures of the lesson sheet: the canvas as a drawing run left it, held
// as PNG (without loss, and a few tens of kilobytes rather than the
// image's megabyte and more), with a small preview for the results panel;
// and the same picture on paper, where the canvas's background is white.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace aw {

class SheetPicture {
public:
    // The preview's height in the results panel, in logical pixels.
    static constexpr int kPreviewHeight = 120;

    // The canvas's image, at its pixel ratio.
    explicit SheetPicture(const QImage& canvas);

    // The canvas as it was, at its pixel ratio.
    QImage image() const;
    // Scaled down to kPreviewHeight, framed, at the canvas's pixel ratio.
    QImage preview() const;
    QSize size() const { return size_; }                // logical pixels
    QSize previewSize() const { return previewSize_; }  // logical pixels
    // What the picture holds in memory.
    qsizetype bytes() const { return png_.size() + previewPng_.size(); }

private:
    QByteArray png_, previewPng_;
    qreal ratio_;
    QSize size_, previewSize_;
};

// Whether the image holds nothing but the canvas's background.
bool isBlankCanvas(const QImage& canvas);

// The picture for paper: every pixel of the canvas's background colour white,
// all the others, the digits' edges among them, as they are.
QImage onWhite(const QImage& canvas);

}  // namespace aw
