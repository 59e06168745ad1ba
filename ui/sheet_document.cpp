/*
 * Lays a sheet out on pages, for a PDF file and for a printer alike, through one painting routine
 * that takes any paged device. paintSheet() draws the cover and then the lines in order, while a
 * PageWriter carries the vertical position down the page and breaks before a block that does not
 * fit. Positions are in device units, converted from millimetres by the device's resolution, so
 * resolution and page layout must be settled before painting begins. The page count returned is
 * also the sign of success: 0 means the painter could not start.
 */
#include "ui/sheet_document.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include "ui/sheet.h"

namespace aw {

namespace {

constexpr int kScreenDpi = 96;
constexpr int kPdfDpi = 300;
constexpr double kMarginMm = 15;
const QColor kFailureColour(0x99, 0x00, 0x00);

// The picture with each screen pixel as a whole square of device dots, so
// that it prints sharp and the same size as on the screen.
QImage printedPicture(const QImage& picture, int dpi) {
    // The nearest whole factor, never below 1: 300 dpi gives (300 + 48) / 96 = 3 and 600 dpi gives
    // 6. A whole factor with the fast transformation repeats pixels instead of blending them.
    const int factor = std::max(1, (dpi + kScreenDpi / 2) / kScreenDpi);
    return picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QPageLayout a4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

// y_ is the top of the next block on the current page. Width, height and resolution are read once
// here, and text is measured with the painter's current font, so the caller sets the font before
// text() or heightOf().
class PageWriter {
public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter)
        : device_(device), painter_(painter), width_(device.width()), height_(device.height()),
          dpi_(device.logicalDpiY()) {}

    // Truncates to whole units: 5 mm at 300 dpi is 59.
    int mm(double v) const { return static_cast<int>(v * dpi_ / 25.4); }
    int dpi() const { return dpi_; }
    int width() const { return width_; }
    int pages() const { return pages_; }

    // Room for `height` more device units on this page, or a new page.
    void reserve(int height) {
        // The test of y_ keeps a block taller than a page from leaving a blank page before it. A
        // block that ends exactly at height_ still fits.
        if (y_ > 0 && y_ + height > height_) {
            device_.newPage();
            ++pages_;
            y_ = 0;
        }
    }
    int heightOf(const QString& text, int indent) const {
        return painter_.boundingRect(QRect(indent, 0, width_ - indent, height_), Qt::TextWordWrap, text).height();
    }
    void text(const QString& text, int indent) {
        const int h = heightOf(text, indent);
        reserve(h);
        painter_.drawText(QRect(indent, y_, width_ - indent, h), Qt::TextWordWrap, text);
        y_ += h;
    }
    void image(const QImage& image) {
        QSize size = image.size();
        if (size.width() > width_) size = size.scaled(width_, height_, Qt::KeepAspectRatio);
        reserve(size.height());
        painter_.drawImage(QRect(QPoint(0, y_), size), image);
        y_ += size.height();
    }
    // May carry y_ past the bottom; the next reserve() then starts a page at 0, so a gap is not
    // repeated at the top of a new page.
    void skip(int height) { y_ += height; }

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    int width_, height_, dpi_;
    int y_ = 0;
    int pages_ = 1;
};

}  // namespace

int paintSheet(QPagedPaintDevice& device, const Sheet& sheet, const SheetCover& cover) {
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    PageWriter page(device, painter);

    QFont titleFont = painter.font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    QFont body = painter.font();
    body.setPointSize(10);
    QFont header = body;
    header.setBold(true);

    painter.setFont(body);
    // Drawn past the PageWriter, which leaves y_ at 0: the title starts in the same band, with the
    // date at its right.
    painter.drawText(QRect(0, 0, page.width(), page.mm(10)), Qt::AlignRight | Qt::AlignBottom,
                     cover.date.toString(QStringLiteral("dd.MM.yyyy")));
    painter.setFont(titleFont);
    page.text(cover.title, 0);
    page.skip(page.mm(4));
    if (!cover.picture.isNull()) {
        page.image(printedPicture(cover.picture, page.dpi()));
        page.skip(page.mm(4));
    }

    const int indent = page.mm(5);
    for (const SheetLine& line : sheet.lines()) {
        painter.setPen(line.kind == SheetLine::Kind::Failure ? kFailureColour : QColor(Qt::black));
        if (line.kind == SheetLine::Kind::Header) {
            painter.setFont(header);
            page.skip(page.mm(2));
            // A header never ends a page: it keeps a line of its run with it.
            page.reserve(page.heightOf(line.text, 0) + page.heightOf(QStringLiteral("x"), indent));
            page.text(line.text, 0);
        } else {
            painter.setFont(body);
            page.text(line.text, indent);
        }
    }
    painter.end();
    return page.pages();
}

bool writeSheetPdf(const QString& path, const Sheet& sheet, const SheetCover& cover, QString* error) {
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so each early
    // return leaves a file already at this path as it was.
    QSaveFile file(path);
    const auto failed = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
    {
        // The inner block destroys the writer, which writes through &file, before the file is
        // committed.
        QPdfWriter pdf(&file);
        pdf.setResolution(kPdfDpi);
        pdf.setPageLayout(a4());
        pdf.setTitle(cover.title);
        pdf.setCreator(QStringLiteral("Algebra Workbench"));
        if (paintSheet(pdf, sheet, cover) == 0) return failed(QStringLiteral("PDF"));
    }
    if (!file.commit()) return failed(file.errorString());
    return true;
}

void printSheet(QWidget* parent, const Sheet& sheet, const SheetCover& cover) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(cover.title);
    printer.setPageLayout(a4());  // the dialog may change it
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать листа"));
    if (dialog.exec() != QDialog::Accepted) return;
    paintSheet(printer, sheet, cover);
}

}  // namespace aw
