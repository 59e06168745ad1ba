#pragma once
// The pen widths the plots draw with, and the one colour they give as a raw
// value rather than a palette entry.

#include "port/colours.h"

namespace aw {

// Pen widths in pixels.
inline constexpr int kLinePen = 5;  // axes, curves and the marked stretches of the x axis
inline constexpr int kDotPen = 7;   // the dots at the roots and the vertex
inline constexpr int kThinPen = 2;  // the hyperbola drawn around its vertex

// The dot and text that announce the vertex: the colour value 5 (red 5 of
// 255, black to the eye), not palette entry 5.
inline constexpr Colour kVertexAnnouncementColour = 5;

}  // namespace aw
