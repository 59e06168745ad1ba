/*
 * Encodes a canvas image once into PNG bytes, together with a framed, reduced copy, and decodes
 * them afresh on each request. The pixel ratio is kept beside the bytes and put back on decoding.
 * Two free functions compare pixels with the exact background colour, to detect an empty canvas or
 * whiten it.
 */
#include "sheet/sheet_pictures.h"

#include <QBuffer>
#include <QPainter>

#include "port/canvas.h"

namespace aw {

namespace {

constexpr QRgb kBackground = Canvas::toRgb32(Canvas::kBackground);
const QColor kPreviewFrame(0xA0, 0xA0, 0xA0);

QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Decoded bytes come with ratio 1, so the kept one is set again.
QImage decoded(const QByteArray& bytes, qreal ratio) {
    QImage image = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace

SheetPicture::SheetPicture(const QImage& canvas)
    : png_(png(canvas)), ratio_(canvas.devicePixelRatio()), size_(canvas.deviceIndependentSize().toSize()) {
    // Device pixels: at ratio 1.5, 180 rows, which previewSize_ turns back into 120.
    const int height = static_cast<int>(kPreviewHeight * ratio_);
    QImage preview = canvas.scaledToHeight(height, Qt::SmoothTransformation);
    preview.setDevicePixelRatio(1);  // framed in its own pixels
    {
        // The painter must end before the preview is encoded.
        QPainter frame(&preview);
        frame.setPen(kPreviewFrame);
        frame.drawRect(preview.rect().adjusted(0, 0, -1, -1));
    }
    previewPng_ = png(preview);
    previewSize_ = (QSizeF(preview.size()) / ratio_).toSize();
}

QImage SheetPicture::image() const { return decoded(png_, ratio_); }

QImage SheetPicture::preview() const { return decoded(previewPng_, ratio_); }

// An image without pixels counts as blank.
bool isBlankCanvas(const QImage& canvas) {
    const QImage image = canvas.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] | 0xFF000000u) != kBackground) return false;
    }
    return true;
}

QImage onWhite(const QImage& canvas) {
    QImage image = canvas.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // scanLine detaches shared pixels, so the caller's canvas stays unchanged.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] | 0xFF000000u) == kBackground) row[x] = 0xFFFFFFFFu;
    }
    return image;
}

}  // namespace aw
