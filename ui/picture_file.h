#pragma once
// Saving the canvas as a PNG file: at the screen's resolution, or larger for
// printing, at the same size on paper.

#include <QImage>
#include <QString>

class QWidget;

namespace aw {

class Canvas;

enum class PictureSize { Screen, Print };

// The canvas's picture: as the screen shows it, or enlarged pixel for pixel
// to at least kPrintRatio pixels per logical pixel. Either one's resolution
// says how large it prints: the logical size at 96 pixels to the inch.
QImage canvasPicture(const Canvas& canvas, PictureSize size);
inline constexpr int kPrintRatio = 3;

// Asks where to save, in the folder last saved to (at first the user's
// Pictures folder), offering both sizes, and saves by the rules of
// writeOutputFile (sheet/output_file.h); reports a failure, with its reason,
// in a message box.
void saveCanvasPicture(QWidget* parent, const Canvas& canvas);

}  // namespace aw
