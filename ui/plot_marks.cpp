/*
 * Keeps the named points of the current drawing and finds the one under the pointer. runStarted
 * must come before a run's marks, since scaleSet uses the position it records to tell old marks
 * from new. Coordinates are converted to pixels at each lookup, so the search follows the scale
 * then in force.
 */
#include "ui/plot_marks.h"

#include <cmath>

#include "port/canvas.h"

namespace aw {

namespace {

// Of two marks at one place, the one read first: a double root is also the
// vertex, and a root may lie at the origin.
int rank(PlotMark::Kind kind) {
    switch (kind) {
        case PlotMark::Kind::DoubleRoot: return 0;
        case PlotMark::Kind::Root: return 1;
        case PlotMark::Kind::Vertex: return 2;
        case PlotMark::Kind::AxesCrossing: return 3;
    }
    return 4;
}

bool same(const PlotMark& a, const PlotMark& b) {
    return a.kind == b.kind && a.name == b.name && a.x == b.x && a.y == b.y && a.text == b.text;
}

}  // namespace

void PlotMarks::scaleSet() {
    scaled_ = true;
    // With 5 marks held at the start of the run and 2 added since, the first 5 go. The reset to 0
    // then lets a second scale in the same run remove nothing.
    marks_.erase(marks_.begin(), marks_.begin() + static_cast<std::ptrdiff_t>(firstOfRun_));
    firstOfRun_ = 0;
}

void PlotMarks::cleared() {
    marks_.clear();
    firstOfRun_ = 0;
}

void PlotMarks::add(const PlotMark& mark) {
    for (const PlotMark& m : marks_)
        if (same(m, mark)) return;
    marks_.push_back(mark);
}

QPointF canvasPixelOf(const Canvas& canvas, double x, double y) {
    const Scale s = canvas.scale();
    // As the canvas draws it: in single precision.
    const double fx = static_cast<float>(x), fy = static_cast<float>(y);
    // With top 10 and bottom -10, y = 5 gives -5 / -20, a quarter of the height from the top.
    return {(fx - s.left) / (static_cast<double>(s.right) - s.left) * Canvas::kWidth,
            (fy - s.top) / (static_cast<double>(s.bottom) - s.top) * Canvas::kHeight};
}

const PlotMark* PlotMarks::near(const Canvas& canvas, QPointF at, double radius) const {
    const PlotMark* best = nullptr;
    double bestDistance = 0;
    for (const PlotMark& m : marks_) {
        const QPointF p = canvasPixelOf(canvas, m.x, m.y);
        const double distance = std::hypot(p.x() - at.x(), p.y() - at.y());
        // Written as a negation so that a NaN distance is skipped too.
        if (!(distance <= radius)) continue;
        // Distances within half a pixel count as equal and rank decides: a root at 3.0 beats a
        // vertex at 2.7, whichever is held first.
        const bool nearer = !best || distance < bestDistance - 0.5 ||
                            (distance <= bestDistance + 0.5 && rank(m.kind) < rank(best->kind));
        if (nearer) {
            best = &m;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace aw
