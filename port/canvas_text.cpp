/*
 * Prints lines of text on the image by one of two routes. Black text made of characters from a
 * learned glyph table is blended glyph by glyph, and glyphs the masks cannot take are queued in
 * glyphs_ and positions_; other text goes through the painter's own layout. draw() empties the
 * queue, and finish() also drops the painter, which is otherwise kept between lines. The table and
 * the masks are static, so the canvases share them.
 */
#include "port/canvas_text.h"

#include "port/glyph_masks.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

namespace aw {

namespace {

// What numbers are printed with.
constexpr char kTableCharacters[] = "0123456789 -+.,E";

// The glyph runs of a text as the toolkit lays it out on one line.
QList<QGlyphRun> laidOut(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

}  // namespace

CanvasText::CanvasText(QImage& image, int lineHeight) : image_(image), lineHeight_(lineHeight) {}

// Glyphs still waiting are drawn here, so the image must outlive this object.
CanvasText::~CanvasText() { finish(); }

void CanvasText::ensurePainter(std::uint32_t rgb32) {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setFont(font_);
        painter_->setPen(QColor::fromRgb(rgb32));
        penRgb_ = rgb32;
    } else if (rgb32 != penRgb_) {
        painter_->setPen(QColor::fromRgb(rgb32));
        penRgb_ = rgb32;
    }
}

void CanvasText::print(QPointF topLeft, const std::string& text, std::uint32_t rgb32, bool byTable) {
    // The font has to be set before fromTable() below, since the first call of table() learns from
    // font_.
    if (!fontReady_) {
        font_ = QFont(QStringLiteral("DejaVu Sans"));
        font_.setStyleHint(QFont::SansSerif);
        font_.setPixelSize(12);
        fontReady_ = true;
    }
    if (byTable && rgb32 == kBlack && fromTable(text)) {
        const Table& t = table();
        GlyphMasks& masks = glyphMasks();
        const double top = topLeft.y();
        double x = topLeft.x();
        const int width = image_.width(), height = image_.height();
        const std::ptrdiff_t stride = image_.bytesPerLine() / 4;
        std::uint32_t* bits = nullptr;
        for (const char c : text) {
            const auto i = static_cast<unsigned char>(c);
            if (const GlyphMasks::Spot spot = masks.find(i, t.glyph[i], x, top, width, height)) {
                draw();  // what waits was printed before
                // Fetched only at the first blended glyph: the non-const bits() copies the pixels
                // if the image is shared.
                if (!bits) bits = reinterpret_cast<std::uint32_t*>(image_.bits());
                GlyphMasks::blendBlack(spot, bits, stride);
            } else {
                glyphs_.append(t.glyph[i]);
                // Glyph runs are positioned by baseline: with a top of 30 and an ascent of 11 the
                // glyph goes to y = 41.
                positions_.append(QPointF(x, top + t.ascent));
            }
            x += t.advance[i];
        }
        return;
    }
    // The queue goes first, so that this text lands over the lines printed before it.
    draw();
    ensurePainter(rgb32);
    painter_->drawText(QRectF(topLeft.x(), topLeft.y(), 1 << 20, lineHeight_),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(text));
}

void CanvasText::draw() {
    if (glyphs_.isEmpty()) return;
    // Only black glyphs are queued, so one pen colour serves them.
    ensurePainter(kBlack);
    QGlyphRun run;
    run.setRawFont(table().raw);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    painter_->drawGlyphRun(QPointF(0, 0), run);
    glyphs_.clear();
    positions_.clear();
}

void CanvasText::finish() {
    draw();
    painter_.reset();
}

bool CanvasText::fromTable(const std::string& text) const {
    const Table& t = table();
    if (!t.usable) return false;
    for (const char c : text) {
        const auto i = static_cast<unsigned char>(c);
        // A byte of 128 or more, as in UTF-8 text outside ASCII, lies beyond the table and rejects
        // the whole line.
        if (i >= t.has.size() || !t.has[i]) return false;
    }
    return true;
}

const CanvasText::Table& CanvasText::table() const {
    // The font is the same for every canvas.
    static const Table shared = learnGlyphs(font_);
    return shared;
}

GlyphMasks& CanvasText::glyphMasks() const {
    static GlyphMasks shared(table().raw, table().ascent);
    return shared;
}

// Lays out the 16 characters alone, then their 256 ordered pairs, and returns an unusable table at
// the first mismatch, so that lines then go through drawText.
CanvasText::Table CanvasText::learnGlyphs(const QFont& font) {
    Table t;
    const QString characters = QString::fromLatin1(kTableCharacters);
    bool first = true;
    for (const QChar c : characters) {
        const QList<QGlyphRun> runs = laidOut(QString(c), font);
        if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) return {};
        if (!first && runs[0].rawFont() != t.raw) return {};  // a character from another font
        first = false;
        t.raw = runs[0].rawFont();
        const auto i = static_cast<std::size_t>(c.unicode());
        t.glyph[i] = runs[0].glyphIndexes()[0];
        t.advance[i] = t.raw.advancesForGlyphIndexes(runs[0].glyphIndexes())[0].x();
        t.ascent = runs[0].positions()[0].y();
        t.has[i] = true;
    }
    // Every pair laid out as the two glyphs side by side, at the same height.
    for (const QChar a : characters)
        for (const QChar b : characters) {
            // If a has an advance of 7, b must sit at x = 7; kerned to 6.5, it would not match the
            // advances print() adds up.
            const QList<QGlyphRun> runs = laidOut(QString(a) + b, font);
            const auto ia = static_cast<std::size_t>(a.unicode()), ib = static_cast<std::size_t>(b.unicode());
            const bool same =
                runs.size() == 1 && runs[0].glyphIndexes() == QList<quint32>{t.glyph[ia], t.glyph[ib]} &&
                runs[0].positions().size() == 2 && runs[0].positions()[0] == QPointF(0, t.ascent) &&
                runs[0].positions()[1] == QPointF(t.advance[ia], t.ascent);
            if (!same) return {};
        }
    t.usable = true;
    return t;
}

}  // namespace aw
