#include "port/canvas_text.h"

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

void CanvasText::print(int left, int top, const std::string& text, std::uint32_t rgb32) {
    if (!fontReady_) {
        font_ = QFont(QStringLiteral("DejaVu Sans"));
        font_.setStyleHint(QFont::SansSerif);
        font_.setPixelSize(12);
        fontReady_ = true;
    }
    if (!tableKnown_) learnGlyphs();
    if (rgb32 == kBlack && fromTable(text)) {
        double x = left;
        for (const char c : text) {
            const auto i = static_cast<unsigned char>(c);
            glyphs_.append(glyph_[i]);
            positions_.append(QPointF(x, top + ascent_));
            x += advance_[i];
        }
        return;
    }
    draw();
    ensurePainter(rgb32);
    painter_->drawText(QRect(left, top, 1 << 20, lineHeight_),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(text));
}

void CanvasText::draw() {
    if (glyphs_.isEmpty()) return;
    ensurePainter(kBlack);
    QGlyphRun run;
    run.setRawFont(raw_);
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
    if (!tableUsable_) return false;
    for (const char c : text) {
        const auto i = static_cast<unsigned char>(c);
        if (i >= inTable_.size() || !inTable_[i]) return false;
    }
    return true;
}

void CanvasText::learnGlyphs() {
    tableKnown_ = true;
    const QString characters = QString::fromLatin1(kTableCharacters);
    bool first = true;
    for (const QChar c : characters) {
        const QList<QGlyphRun> runs = laidOut(QString(c), font_);
        if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) return;
        if (!first && runs[0].rawFont() != raw_) return;  // a character from another font
        first = false;
        raw_ = runs[0].rawFont();
        const auto i = static_cast<std::size_t>(c.unicode());
        glyph_[i] = runs[0].glyphIndexes()[0];
        advance_[i] = raw_.advancesForGlyphIndexes(runs[0].glyphIndexes())[0].x();
        ascent_ = runs[0].positions()[0].y();
        inTable_[i] = true;
    }
    // Every pair laid out as the two glyphs side by side, at the same height.
    for (const QChar a : characters)
        for (const QChar b : characters) {
            const QList<QGlyphRun> runs = laidOut(QString(a) + b, font_);
            const auto ia = static_cast<std::size_t>(a.unicode()), ib = static_cast<std::size_t>(b.unicode());
            const bool same =
                runs.size() == 1 && runs[0].glyphIndexes() == QList<quint32>{glyph_[ia], glyph_[ib]} &&
                runs[0].positions().size() == 2 && runs[0].positions()[0] == QPointF(0, ascent_) &&
                runs[0].positions()[1] == QPointF(advance_[ia], ascent_);
            if (!same) return;
        }
    tableUsable_ = true;
}

}  // namespace aw
