#pragma once
// Twips, the unit of the window's layout: 1440 to the inch, 15 to a pixel at
// the window's 96 pixels to the inch.

namespace aw {

inline constexpr int kTwipsPerPixel = 15;
// The pixels to the inch that the window's layout is drawn for.
inline constexpr int kPixelsPerInch = 1440 / kTwipsPerPixel;

struct TwipRect {
    int left, top, width, height;
};

}  // namespace aw
