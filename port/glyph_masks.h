#pragma once
// Black glyphs of the number table blended straight into the canvas's pixels.
// The toolkit draws a glyph as a coverage mask, one for each fraction of a
// pixel the glyph may start at, moving each pixel towards the pen by its
// coverage. Each mask is learned from the toolkit itself, drawing the glyph
// on white, and used only after blending it here gave the toolkit's very
// pixels over a background of random colours; anything else (a glyph that
// would be clipped, a position not on the toolkit's grid of 1/64 pixel, a
// mask that failed its check) is left to the toolkit.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QRawFont>

namespace aw {

class GlyphMasks {
public:
    GlyphMasks(QRawFont raw, double ascent);

private:
    struct Mask;

public:
    // Where the mask of a glyph goes in an image; empty when the toolkit
    // must draw the glyph.
    struct Spot {
        const Mask* mask = nullptr;
        int left = 0, up = 0;
        explicit operator bool() const { return mask != nullptr; }
    };
    // The spot of the glyph of a character (below 128) with its origin at
    // (x, top + ascent) in an image of the size given.
    Spot find(unsigned char character, quint32 glyph, double x, double top, int width, int height);
    // Blends the glyph black there, as the toolkit would.
    static void blendBlack(const Spot& spot, std::uint32_t* bits, std::ptrdiff_t stride);

private:
    static constexpr int kFractions = 64;  // the toolkit places glyphs in 1/64 pixels
    struct Mask {
        enum class State : std::uint8_t { Unknown, Usable, Unusable } state = State::Unknown;
        int left = 0, top = 0, width = 0, height = 0;  // from the glyph's whole pixel and the line's top
        std::vector<std::uint8_t> keep;                // of each channel of each pixel, in 255ths
    };
    Mask learn(quint32 glyph, int fraction) const;

    QRawFont raw_;
    double ascent_;
    bool onGrid_;              // whether the ascent is on the toolkit's grid
    std::vector<Mask> masks_;  // by character and fraction
};

}  // namespace aw
