/*
 * Turns a pointer position into status text. A mark within reach takes precedence; otherwise the
 * pixel is converted to user coordinates, and each axis gets its own number of decimals from the
 * span of one pixel.
 */
#include "ui/pointer_readout.h"

#include <algorithm>
#include <cmath>

#include "port/canvas.h"
#include "ui/plot_marks.h"

namespace aw {

namespace {

// A number with a true minus sign, and no sign on a value that rounds to 0.
QString coordinate(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(QLatin1Char('-'))) {
        // "-0.00" has only zeros and the point after its sign, so it becomes "0.00"; "-0.05" keeps
        // a minus.
        const bool zero = std::all_of(text.cbegin() + 1, text.cend(),
                                      [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); });
        text.remove(0, 1);
        if (!zero) text.prepend(QChar(0x2212));
    }
    return text;
}

}  // namespace

int decimalsFor(double perPixel) {
    if (!(perPixel > 0) || !std::isfinite(perPixel)) return 0;
    // A pixel of 0.02 units gives 2 decimals, one of 0.05 gives 1, and one of 5 would give -1,
    // raised to 0.
    return std::clamp(static_cast<int>(std::lround(-std::log10(perPixel))), 0, 15);
}

QString markText(const PlotMark& mark) {
    const QString value = QString::fromStdString(mark.text), name = QString::fromStdString(mark.name);
    switch (mark.kind) {
        case PlotMark::Kind::Root: return QStringLiteral("корень %1 = %2").arg(name, value);
        case PlotMark::Kind::DoubleRoot: return QStringLiteral("двойной корень %1 = %2").arg(name, value);
        case PlotMark::Kind::Vertex: return QStringLiteral("вершина %1 = %2").arg(name, value);
        case PlotMark::Kind::AxesCrossing: return QStringLiteral("пересечение осей (0; 0)");
    }
    return value;
}

QString pointerReadout(const Canvas& canvas, const PlotMarks& marks, QPointF at) {
    if (!marks.scaleSetByCommand()) return {};
    // The far edges are excluded, and a NaN coordinate fails the test as well.
    if (!(at.x() >= 0 && at.x() < Canvas::kWidth && at.y() >= 0 && at.y() < Canvas::kHeight)) return {};
    if (const PlotMark* mark = marks.near(canvas, at, kMarkRadius)) return markText(*mark);
    const Scale s = canvas.scale();
    const double perX = (static_cast<double>(s.right) - s.left) / Canvas::kWidth;
    // Negative when top is greater than bottom; the sign is needed to find y, and only the
    // decimals use the absolute value.
    const double perY = (static_cast<double>(s.bottom) - s.top) / Canvas::kHeight;
    const double x = s.left + at.x() * perX, y = s.top + at.y() * perY;
    return QStringLiteral("x = %1  y = %2")
        .arg(coordinate(x, decimalsFor(std::fabs(perX))), coordinate(y, decimalsFor(std::fabs(perY))));
}

}  // namespace aw
