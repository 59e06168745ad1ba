/*
 * Turns the events of a run into a Russian phrase for what the canvas shows. runStarted resets the
 * per-run state, the event methods record what happens, and runFinished picks the words: printed
 * lines first, then the framed plot with its marks, then the plain caption. The frame's caption
 * and curve flag outlive a run, so a later run that draws over an old frame is still described by
 * it.
 */
#include "ui/canvas_description.h"

#include <algorithm>

#include <QStringList>

namespace aw {

namespace {

// More points than a frame's dots: the run plotted a curve.
constexpr long long kCurvePoints = 100;

QString qs(const std::string& s) { return QString::fromStdString(s).trimmed(); }

// "корни 1.0 и 4.0", "двойной корень 2.0", "вершина -1.0": the marks on the
// x axis, left to right.
QString marksInWords(std::vector<PlotMark> marks) {
    std::stable_sort(marks.begin(), marks.end(),
                     [](const PlotMark& a, const PlotMark& b) { return a.x < b.x; });
    QStringList roots, doubleRoots, vertices;
    for (const PlotMark& m : marks) {
        QStringList* to = m.kind == PlotMark::Kind::Root         ? &roots
                          : m.kind == PlotMark::Kind::DoubleRoot ? &doubleRoots
                          : m.kind == PlotMark::Kind::Vertex     ? &vertices
                                                                 : nullptr;
        // Compared by trimmed text, so two roots that both read 1.0 are named once, in the
        // singular.
        if (to && !to->contains(qs(m.text))) *to << qs(m.text);
    }
    QStringList parts;
    if (roots.size() == 1) parts << QStringLiteral("корень ") + roots.front();
    if (roots.size() > 1) {
        // Taking the last root off leaves the rest for the commas: 1.0, 2.0, 4.0 gives "корни 1.0,
        // 2.0 и 4.0".
        const QString last = roots.takeLast();
        parts << QStringLiteral("корни ") + roots.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
    }
    if (!doubleRoots.isEmpty())
        parts << QStringLiteral("двойной корень ") + doubleRoots.join(QStringLiteral(", "));
    // A double root is the vertex: it is not named twice.
    if (doubleRoots.isEmpty() && !vertices.isEmpty())
        parts << QStringLiteral("вершина ") + vertices.join(QStringLiteral(", "));
    return parts.join(QStringLiteral(", "));
}

}  // namespace

void CanvasDescription::runStarted(const std::string& caption) {
    caption_ = caption;
    lines_.clear();
    printed_ = 0;
    drew_ = cleared_ = framed_ = false;
}

void CanvasDescription::scaleSet() {
    framed_ = true;
    frameCaption_ = caption_;
}

void CanvasDescription::cleared() {
    lines_.clear();
    printed_ = 0;
    drew_ = false;
    cleared_ = true;
    frameCaption_.clear();  // nothing of the frame is left to see
}

void CanvasDescription::printed(const std::string& text) {
    const QString line = qs(text);
    if (line.isEmpty()) return;  // a blank line shows nothing
    drew_ = true;
    // Lines past kLinesNamed are only counted; runFinished reports the difference as the
    // remainder.
    if (lines_.size() < kLinesNamed) lines_.push_back(line.toStdString());
    ++printed_;
}

void CanvasDescription::runFinished(const std::vector<PlotMark>& marks, long long points) {
    // Without a new scale the flag keeps its earlier value, so a few points added to a curve still
    // read as "график". Exactly 100 points do not make a curve.
    if (framed_) frameCurve_ = points > kCurvePoints;
    if (points > 0) drew_ = true;
    if (printed_ > 0) {
        QStringList lines;
        for (const std::string& l : lines_) lines << QString::fromStdString(l);
        words_ = lines.join(QStringLiteral("; "));
        const long long more = printed_ - static_cast<long long>(lines_.size());
        if (more > 0) words_ += QStringLiteral(" … и ещё строк: %1").arg(more);
    } else if (drew_ && !frameCaption_.empty()) {
        words_ = (frameCurve_ ? QStringLiteral("график: ") : QStringLiteral("рисунок: ")) + qs(frameCaption_);
        const QString named = marksInWords(marks);
        if (!named.isEmpty()) words_ += QStringLiteral(", ") + named;
    } else if (drew_) {
        words_ = QStringLiteral("рисунок: ") + qs(caption_);
    } else if (cleared_) {
        // Cleared with nothing drawn after. A run that did not clear either keeps the previous
        // words.
        words_.clear();
    }
}

}  // namespace aw
