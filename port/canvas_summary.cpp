/*
 * Reduces the canvas's picture to an ink count, a bounding box and a hash in one pass over the
 * pixels, then formats them as one line of text. Ink is whatever differs from the background
 * colour, so something drawn in that colour is not counted.
 */
#include "port/canvas_summary.h"

#include <algorithm>
#include <cstdio>

#include <QImage>

namespace aw {

CanvasSummary summarize(const Canvas& canvas) {
    // FNV-1a over the pixels' colour values rather than the image's bytes, so
    // that the hash does not depend on the byte order of the machine.
    constexpr std::uint64_t kOffset = 14695981039346656037ull, kPrime = 1099511628211ull;
    const QImage& image = canvas.image();
    const QRgb background = Canvas::toRgb32(Canvas::kBackground) & 0xFFFFFFu;
    CanvasSummary s;
    s.hash = kOffset;
    // The box starts inside out, so the first inked pixel sets all four sides.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = row[x] & 0xFFFFFFu;
            s.hash = (s.hash ^ rgb) * kPrime;
            if (rgb == background) continue;
            ++s.inked;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows come in ascending order, so the latest inked row is the lowest.
            bottom = y;
        }
    }
    if (s.inked > 0) {
        s.left = left;
        s.top = top;
        s.right = right;
        s.bottom = bottom;
    }
    return s;
}

std::string describe(const CanvasSummary& s) {
    if (s.inked == 0) return "ink 0";
    char text[96];
    std::snprintf(text, sizeof text, "ink %lld box %d %d %d %d hash %016llx", s.inked, s.left, s.top, s.right,
                  s.bottom, static_cast<unsigned long long>(s.hash));
    return text;
}

}  // namespace aw
