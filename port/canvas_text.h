#pragma once
// The lines a canvas prints. One painter writes them all, and a line of
// digits and signs, the numbers commands print by the thousand, is laid out
// from a table of those glyphs instead of by the toolkit's text layout: the
// same glyphs at the same places, so the same pixels. In black, such a glyph
// is blended straight into the image (see glyph_masks.h); one the blend
// cannot take waits and is drawn with those waiting beside it, before
// anything but black dots is drawn, before the next glyph is blended and
// before the image is read: a black dot drawn over a black letter or under it
// leaves the same pixels.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>

class QImage;
class QPainter;

namespace aw {

class GlyphMasks;

class CanvasText {
public:
    CanvasText(QImage& image, int lineHeight);
    ~CanvasText();
    CanvasText(const CanvasText&) = delete;
    CanvasText& operator=(const CanvasText&) = delete;

    // One line with its top-left corner at a point of the image in logical
    // pixels; byTable when the image's pixels are logical ones, so that the
    // glyph table fits them.
    void print(QPointF topLeft, const std::string& text, std::uint32_t rgb32, bool byTable);
    // Draws the lines waiting, before a dot in another colour than theirs.
    void beforeDot(std::uint32_t rgb32) {
        if (!glyphs_.isEmpty() && rgb32 != kBlack) draw();
    }
    // Draws the lines waiting and lets the painter go: before the image is
    // read, cleared, copied or drawn on otherwise.
    void finish();

private:
    static constexpr std::uint32_t kBlack = 0xFF000000u;
    void ensurePainter(std::uint32_t rgb32);
    void draw();
    bool fromTable(const std::string& text) const;

    QImage& image_;
    int lineHeight_;  // pixels
    std::unique_ptr<QPainter> painter_;
    std::uint32_t penRgb_ = 0;
    QFont font_;
    bool fontReady_ = false;

    // The table: glyph and advance of each character laid out alone, usable
    // when no pair of them is laid out otherwise (no kerning, no ligature).
    // It depends on the font only, so every canvas shares it.
    struct Table {
        bool usable = false;
        QRawFont raw;
        double ascent = 0;
        std::array<quint32, 128> glyph{};
        std::array<double, 128> advance{};
        std::array<bool, 128> has{};
    };
    static Table learnGlyphs(const QFont& font);
    // Learned from font_ at the first line printed, once for the program.
    const Table& table() const;
    // The table's glyphs as the toolkit draws them, learned as they are met.
    GlyphMasks& glyphMasks() const;

    QList<quint32> glyphs_;  // waiting, in black
    QList<QPointF> positions_;
};

}  // namespace aw
