#include "port/glyph_masks.h"

#include <cmath>
#include <random>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QGlyphRun>
#include <QImage>
#include <QPainter>

namespace aw {

namespace {

constexpr int kCharacters = 128;
// Room around a glyph learned, more than any glyph of a 12-pixel font reaches.
constexpr int kPad = 24;
constexpr int kScratch = 2 * kPad + 16;
constexpr int kAway = 3;  // how far the check moves the glyph, in whole pixels
constexpr std::uint32_t kWhite = 0xFFFFFFFFu, kOpaqueBlack = 0xFF000000u;

// Four pixels moved towards black, each channel keeping keep/255 of itself,
// rounded as the toolkit rounds its antialiased text: with t = v · keep, the
// channel becomes (t + t / 256 + 128) / 256. Keeping all (255) leaves a
// channel as it is, so the alpha channel and the pixels beside the glyph keep
// 255 and stay as they are.
inline void towardsBlack(std::uint8_t* pixels, const std::uint8_t* keep) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep));
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(k, zero));
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(k, zero));
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), half), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), half), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(lo, hi));
#else
    for (int i = 0; i < 16; ++i) {
        const unsigned t = pixels[i] * unsigned{keep[i]};
        pixels[i] = static_cast<std::uint8_t>((t + (t >> 8) + 128) >> 8);
    }
#endif
}

QImage scratch(std::uint32_t fill) {
    QImage image(kScratch, kScratch, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void drawByToolkit(QImage& image, const QRawFont& raw, quint32 glyph, QPointF at) {
    QPainter painter(&image);
    painter.setPen(QColor::fromRgb(kOpaqueBlack));
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes({glyph});
    run.setPositions({at});
    painter.drawGlyphRun(QPointF(0, 0), run);
}

std::uint32_t* row(QImage& image, int y) { return reinterpret_cast<std::uint32_t*>(image.scanLine(y)); }

// Pixels of random colours, made once and the same for every check.
const QImage& colours() {
    static const QImage image = [] {
        std::mt19937 random(1);
        QImage c = scratch(0);
        for (int y = 0; y < kScratch; ++y)
            for (int x = 0; x < kScratch; ++x) row(c, y)[x] = kOpaqueBlack | (random() & 0xFFFFFFu);
        return c;
    }();
    return image;
}

}  // namespace

GlyphMasks::GlyphMasks(QRawFont raw, double ascent)
    : raw_(std::move(raw)),
      ascent_(ascent),
      onGrid_(std::floor(ascent * kFractions) == ascent * kFractions),
      masks_(kCharacters * kFractions) {}

GlyphMasks::Spot GlyphMasks::find(unsigned char character, quint32 glyph, double x, double top, int width,
                                  int height) {
    // On the grid, x in 64ths is a whole number, and so is top.
    const double sixtyFourths = x * kFractions;
    if (!onGrid_ || character >= kCharacters || !(x >= 0 && x < width && top >= 0 && top < height)) return {};
    const auto at = static_cast<int>(sixtyFourths), line = static_cast<int>(top);
    if (at != sixtyFourths || line != top) return {};
    const int fraction = at % kFractions;
    Mask& m = masks_[character * kFractions + fraction];
    if (m.state == Mask::State::Unknown) m = learn(glyph, fraction);
    if (m.state != Mask::State::Usable) return {};
    const int left = at / kFractions + m.left, up = line + m.top;
    if (left < 0 || up < 0 || left + m.width > width || up + m.height > height) return {};
    return {&m, left, up};
}

void GlyphMasks::blendBlack(const Spot& spot, std::uint32_t* bits, std::ptrdiff_t stride) {
    const Mask& m = *spot.mask;
    const std::uint8_t* keep = m.keep.data();
    for (int r = 0; r < m.height; ++r) {
        auto* p = reinterpret_cast<std::uint8_t*>(bits + (spot.up + r) * stride + spot.left);
        for (int i = 0; i < m.width; i += 4, p += 16, keep += 16) towardsBlack(p, keep);
    }
}

GlyphMasks::Mask GlyphMasks::learn(quint32 glyph, int fraction) const {
    Mask m;
    m.state = Mask::State::Unusable;
    const double at = kPad + static_cast<double>(fraction) / kFractions;
    QImage white = scratch(kWhite);
    drawByToolkit(white, raw_, glyph, QPointF(at, kPad + ascent_));
    // The coverage is what black took of white; grey, or the toolkit blends otherwise.
    int x0 = kScratch, y0 = kScratch, x1 = -1, y1 = -1;
    for (int y = 0; y < kScratch; ++y)
        for (int x = 0; x < kScratch; ++x) {
            const std::uint32_t p = row(white, y)[x];
            if (p == kWhite) continue;
            const std::uint32_t b = p & 0xFF;
            if (p != (kOpaqueBlack | b << 16 | b << 8 | b)) return m;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) {  // a blank glyph: nothing to blend
        m.state = Mask::State::Usable;
        return m;
    }
    if (x0 == 0 || y0 == 0 || x1 >= kScratch - 1 - kAway || y1 >= kScratch - 1 - kAway) return m;
    // Whole groups of four pixels, those beside the glyph kept as they are.
    m.left = x0 - kPad, m.top = y0, m.width = (x1 - x0 + 4) / 4 * 4, m.height = y1 - y0 + 1;
    if (x0 + m.width + kAway >= kScratch) return m;
    m.keep.assign(static_cast<std::size_t>(m.width) * m.height * 4, 255);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x <= x1 - x0; ++x)
            for (int channel = 0; channel < 3; ++channel)
                m.keep[(y * m.width + x) * 4 + channel] = row(white, y0 + y)[x0 + x] & 0xFF;
    m.top -= kPad;

    // The check: over pixels of random colours, and a whole number of pixels
    // away, the toolkit's pixels and the blend's are the same.
    QImage byToolkit = colours().copy(), byBlend = colours().copy();
    drawByToolkit(byToolkit, raw_, glyph, QPointF(at + kAway, kPad + kAway + ascent_));
    blendBlack({&m, kPad + kAway + m.left, kPad + kAway + m.top}, row(byBlend, 0),
               byBlend.bytesPerLine() / 4);
    if (byBlend == byToolkit) m.state = Mask::State::Usable;
    return m;
}

}  // namespace aw
