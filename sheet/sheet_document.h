#pragma once
// The lesson sheet on paper: A4 pages with the lesson's heading and the date
// at the top, then every line of the sheet, each run's picture after its
// lines, sharp at the device's resolution, embedded without loss and on
// white; each page numbered. The same painting serves the PDF file and the
// printer.

#include <QDate>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace aw {

class Sheet;

// What goes on the pages besides the sheet's lines.
struct SheetCover {
    QString title;
    QDate date;
};

// Paints the pages on a device not yet painted on; gives the number of
// pages, 0 when the device could not be opened.
int paintSheet(QPagedPaintDevice& device, const Sheet& sheet, const SheetCover& cover);

// Writes the pages as a PDF at 300 dots an inch, by the rules of
// writeOutputFile (output_file.h); on failure, gives false and the reason.
bool writeSheetPdf(const QString& path, const Sheet& sheet, const SheetCover& cover,
                   QString* error = nullptr);

// Asks for a printer through the standard dialog and prints the pages there;
// false when the printer could not be started.
bool printSheetWithDialog(QWidget* parent, const Sheet& sheet, const SheetCover& cover);

}  // namespace aw
