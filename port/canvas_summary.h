#pragma once
// A short description of the canvas's picture that any changed pixel changes:
// how many pixels are inked, the box around them and a hash of the whole image.
// The replay's dump prints it, so the transcripts compare the pictures.

#include <cstdint>
#include <string>

#include "port/canvas.h"

namespace aw {

struct CanvasSummary {
    long long inked = 0;                           // pixels not in the background colour
    int left = 0, top = 0, right = 0, bottom = 0;  // the inked box, pixels inclusive; 0s when none
    std::uint64_t hash = 0;                        // of every pixel's 24-bit colour, row by row
};

CanvasSummary summarize(const Canvas& canvas);

// "ink 0" for an empty canvas, otherwise "ink N box L T R B hash H" with H in
// 16 hexadecimal digits.
std::string describe(const CanvasSummary& summary);

}  // namespace aw
