/*
 * Renders the canvas as an image in two sizes and saves the one the user picks. Both are made
 * before the dialog opens, because the filter texts quote their pixel sizes, and the chosen filter
 * then decides which is written. The stored resolution grows with the pixels, so both print
 * equally large.
 */
#include "ui/picture_file.h"

#include <cmath>

#include <QDir>
#include <QFileDialog>

#include "port/canvas.h"
#include "port/twips.h"
#include "sheet/output_file.h"
#include "ui/input_box.h"
#include "ui/window_settings.h"

namespace aw {

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

QString sizeText(const QImage& image) {
    return QStringLiteral("%1 × %2").arg(image.width()).arg(image.height());
}

}  // namespace

QImage canvasPicture(const Canvas& canvas, PictureSize size) {
    QImage picture = canvas.image();
    double ratio = canvas.pixelRatio();
    if (size == PictureSize::Print) {
        // Whole multiples only: a pixel ratio of 1 gives 3, 1.5 gives 2, and 2 gives 2, ending at
        // 4. The small subtraction keeps a rounding error just above a whole number from adding
        // another step.
        const int times = static_cast<int>(std::ceil(kPrintRatio / ratio - 1e-9));
        if (times > 1) {
            // The fast transformation repeats pixels without blending, so thin lines stay sharp.
            picture = picture.scaled(picture.width() * times, picture.height() * times, Qt::IgnoreAspectRatio,
                                     Qt::FastTransformation);
            ratio *= times;
        }
    }
    picture.setDevicePixelRatio(1);
    // At 96 pixels per inch a ratio of 1 gives 3780 dots per metre, and a ratio of 3 gives 11339.
    const int dotsPerMetre = static_cast<int>(std::lround(kPixelsPerInch * ratio * kInchesPerMetre));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}

void saveCanvasPicture(QWidget* parent, const Canvas& canvas) {
    const QImage screen = canvasPicture(canvas, PictureSize::Screen);
    const QImage print = canvasPicture(canvas, PictureSize::Print);
    const QStringList filters = {
        QStringLiteral("Рисунок PNG, как на экране, %1 точек (*.png)").arg(sizeText(screen)),
        QStringLiteral("Рисунок PNG для печати, %1 точек (*.png)").arg(sizeText(print)),
    };
    QFileDialog dialog(parent, QStringLiteral("Сохранить рисунок"), lastFolder(Folder::Pictures));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(QStringLiteral("рисунок.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    const QImage& picture = dialog.selectedNameFilter() == filters[1] ? print : screen;
    QString why;
    // The folder is remembered only after a successful write.
    if (writePngFile(path, picture, &why))
        rememberFolder(Folder::Pictures, path);
    else
        showMessageBox(parent, QStringLiteral("Не удалось сохранить рисунок в ") +
                                   QDir::toNativeSeparators(path) + QStringLiteral(":\n") + why);
}

}  // namespace aw
