#pragma once
// What the status bar says of a point of the canvas: its x and y in the
// coordinates of the scale in force, with as many decimals as one pixel of
// that scale tells apart ("x = 2.35  y = −1.20"), or, near a point the
// drawing marked, that mark as the command wrote it ("корень x1 = 4.0").

#include <QPointF>
#include <QString>

namespace aw {

class Canvas;
class PlotMarks;
struct PlotMark;

// How near the pointer must come to a mark, in logical pixels, for the
// readout to name it: a little more than the dot of 7 pixels.
inline constexpr double kMarkRadius = 6;

// The decimals a value shows when one pixel spans `perPixel` units: those of
// the power of ten nearest to the pixel, none for pixels of a unit or more.
int decimalsFor(double perPixel);

// A mark as the readout names it.
QString markText(const PlotMark& mark);

// The readout at a point of the canvas's inner area in logical pixels (a
// pixel's middle at +0.5); empty outside it, or while no command has set a
// scale.
QString pointerReadout(const Canvas& canvas, const PlotMarks& marks, QPointF at);

}  // namespace aw
