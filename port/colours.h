#pragma once
// The colours the program knows by name: the face colour of the window's
// controls and the 16 colours of the palette.

#include <cstdint>

namespace aw {

// A 24-bit colour value: red in bits 0 to 7, green in 8 to 15, blue in 16 to 23.
using Colour = std::uint32_t;

// The light grey of labels, the menu bar and the empty canvas.
inline constexpr Colour kFaceColour = 0xF0F0F0;

// The 16 entries of the palette, in its order.
enum class Palette {
    Black,
    Blue,
    Green,
    Cyan,
    Red,
    Magenta,
    Brown,
    LightGrey,
    Grey,
    LightBlue,
    LightGreen,
    LightCyan,
    LightRed,
    LightMagenta,
    LightYellow,
    White,
};

// The colour of a palette entry.
constexpr Colour paletteColor(Palette entry) {
    constexpr Colour kPalette[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return kPalette[static_cast<int>(entry)];
}

}  // namespace aw
