#include "sheet/sheet_document.h"

#include <algorithm>
#include <deque>

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "port/twips.h"
#include "sheet/output_file.h"
#include "sheet/sheet.h"
#include "sheet/sheet_pictures.h"

namespace aw {

namespace {

constexpr int kPdfDpi = 300;
// Past three dots to a screen pixel the picture is enlarged by the device.
constexpr int kMostDotsPerPixel = 3;
constexpr double kMarginMm = 15;

QPageLayout a4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

// Writes blocks down the pages, starting a new page when one does not fit, and
// numbers each page at its foot.
class PageWriter {
public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter, const QFont& footer)
        : device_(device),
          painter_(painter),
          footer_(footer),
          width_(device.width()),
          dpi_(device.logicalDpiY()) {
        footerHeight_ = QFontMetrics(footer_, &device).height() + mm(3);
        bodyHeight_ = device.height() - footerHeight_;
    }

    int mm(double v) const { return static_cast<int>(v * dpi_ / 25.4); }
    int dpi() const { return dpi_; }
    int width() const { return width_; }
    int pages() const { return pages_; }

    // Room for `height` more device units on this page, or a new page.
    void reserve(int height) {
        if (y_ > 0 && y_ + height > bodyHeight_) {
            finishPage();
            device_.newPage();
            ++pages_;
            y_ = 0;
        }
    }
    int heightOf(const QString& text, int indent) const {
        return painter_.boundingRect(QRect(indent, 0, width_ - indent, bodyHeight_), Qt::TextWordWrap, text)
            .height();
    }
    void text(const QString& text, int indent) {
        const int h = heightOf(text, indent);
        reserve(h);
        painter_.drawText(QRect(indent, y_, width_ - indent, h), Qt::TextWordWrap, text);
        y_ += h;
    }
    // A size narrowed to the page if need be.
    QSize fitted(QSize size) const {
        return size.width() > width_ ? size.scaled(width_, bodyHeight_, Qt::KeepAspectRatio) : size;
    }
    // An image `size` device units large, narrowed to the page if need be.
    void image(const QImage& image, QSize size) {
        size = fitted(size);
        reserve(size.height());
        painter_.drawImage(QRect(QPoint(0, y_), size), image);
        y_ += size.height();
    }
    void skip(int height) { y_ += height; }
    void finish() { finishPage(); }

private:
    void finishPage() {
        painter_.save();
        painter_.setFont(footer_);
        painter_.setPen(Qt::black);
        painter_.drawText(QRect(0, bodyHeight_, width_, footerHeight_), Qt::AlignHCenter | Qt::AlignBottom,
                          QString::number(pages_));
        painter_.restore();
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    QFont footer_;
    int width_, dpi_;
    int footerHeight_ = 0, bodyHeight_ = 0;
    int y_ = 0;
    int pages_ = 1;
};

// Device dots to a screen pixel.
int dotsPerPixel(const PageWriter& page) {
    return std::max(1, (page.dpi() + kPixelsPerInch / 2) / kPixelsPerInch);
}

// The canvas at the size it has on the screen, each of its pixels a square of
// whole device dots, so that lines and dots print sharp.
void paintPicture(PageWriter& page, const QImage& picture) {
    const QSize logical = picture.deviceIndependentSize().toSize();
    const int factor = dotsPerPixel(page);
    const QImage dots = picture.scaled(logical * std::min(factor, kMostDotsPerPixel), Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
    page.image(dots, logical * factor);
}

}  // namespace

int paintSheet(QPagedPaintDevice& device, const Sheet& sheet, const SheetCover& cover) {
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    // Lines and digits with their pixels as drawn: no JPEG in the PDF.
    painter.setRenderHint(QPainter::LosslessImageRendering);

    QFont body = painter.font();
    body.setPointSize(10);
    QFont header = body;
    header.setBold(true);
    QFont title = header;
    title.setPointSize(14);
    QFont footer = body;
    footer.setPointSize(8);
    PageWriter page(device, painter, footer);

    painter.setFont(title);
    const int titleHeight = page.heightOf(cover.title, 0);
    painter.setFont(body);
    painter.drawText(QRect(0, 0, page.width(), titleHeight), Qt::AlignRight | Qt::AlignBottom,
                     cover.date.toString(QStringLiteral("dd.MM.yyyy")));
    painter.setFont(title);
    page.text(cover.title, 0);
    page.skip(page.mm(4));

    const int indent = page.mm(5);
    const std::deque<SheetLine>& lines = sheet.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SheetLine& line = lines[i];
        painter.setPen(colourOf(line.kind));
        if (line.picture) {
            page.skip(page.mm(2));
            paintPicture(page, onWhite(line.picture->image()));
        } else if (line.kind == SheetLine::Kind::Header) {
            painter.setFont(header);
            page.skip(page.mm(2));
            // A header never ends a page: it keeps what comes first in its
            // run with it, a line or the picture.
            const SheetLine* next = i + 1 < lines.size() ? &lines[i + 1] : nullptr;
            const int first =
                next && next->picture
                    ? page.mm(2) + page.fitted(next->picture->size() * dotsPerPixel(page)).height()
                    : page.heightOf(QStringLiteral("x"), indent);
            page.reserve(page.heightOf(line.text, 0) + first);
            page.text(line.text, 0);
        } else {
            painter.setFont(body);
            page.text(line.text, indent);
        }
    }
    page.finish();
    painter.end();
    return page.pages();
}

bool writeSheetPdf(const QString& path, const Sheet& sheet, const SheetCover& cover, QString* error) {
    return writeOutputFile(
        path,
        [&](QIODevice& file, QString& why) {
            QPdfWriter pdf(&file);
            pdf.setResolution(kPdfDpi);
            pdf.setPageLayout(a4());
            pdf.setTitle(cover.title);
            pdf.setCreator(QStringLiteral("Algebra Workbench"));
            if (paintSheet(pdf, sheet, cover) > 0) return true;
            why = QStringLiteral("не удалось начать документ PDF");
            return false;
        },
        error);
}

bool printSheetWithDialog(QWidget* parent, const Sheet& sheet, const SheetCover& cover) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(cover.title);
    printer.setPageLayout(a4());  // the dialog may change it
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать листа"));
    // The pages are painted in one pass, all of them: no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return true;
    return paintSheet(printer, sheet, cover) > 0;
}

}  // namespace aw
