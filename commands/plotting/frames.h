#pragma once
// The frames and the plotting loop that every graph command shares.
//
// A frame sets the plotted range (xLeft, xRight), the window and the axes from
// the quadratic of the current coefficients: around its two roots, or around
// a vertex abscissa held in xVertex. A plotting run then draws a curve point by
// point over that range.

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "commands/plotting/pens.h"
#include "core/arithmetic_failure.h"
#include "core/counted_loop.h"
#include "core/form1.h"
#include "core/number_text.h"
#include "port/ui_port.h"

namespace aw {

// The quadratic f(u) = a·u² + b·u + c, worked out as (a·u² + b·u) + c. The
// curves are computed in doubles; a square is u·u, correctly rounded.
struct Quadratic {
    double a, b, c;
    explicit Quadratic(const Form1& f);
    double operator()(double u) const { return (a * (u * u) + b * u) + c; }
};

// f at u, by the coefficients as the fields hold them now.
Value quadraticAt(const Form1& f, const Value& u);

// --- the steps of the frames, for commands whose frames differ in a step ----

// |x1 − x2|, and a fifth of it when that is more than 1.
Value unitFromRoots(const Form1& f);
// The range three units beyond each root: from x2 − 3u to x1 + 3u when
// x1 > x2, else from x2 + 3u down to x1 − 3u.
void rangeFromRoots(Form1& f, const Value& unit);
// The window −|xLeft| … |xRight| across and |top|/parts … −|bottom|/parts high.
void scaleInParts(const Form1& f, UiPort& ui, const Value& top, const Value& bottom, int parts);
// The window xLeft … xRight across and |p| … −|p| high.
void scaleOverRange(const Form1& f, UiPort& ui, const Value& p);
// The x axis over the range, from (xLeft, 0) to (xRight, 0).
void drawRangeAxis(const Form1& f, UiPort& ui);
// The y axis from (0, |top|) down to (0, −|bottom|).
void drawYAxis(UiPort& ui, const Value& top, const Value& bottom);
// Dots of 7 pixels at both roots, each with its abscissa written beside it.
void markRoots(const Form1& f, UiPort& ui);

// How the vertex is announced: the number as printLine writes it, or with one
// or two decimals (Decimals::OneOrTwo).
enum class Announcement { Number, Formatted };
// xVertex := −b/(2a) in single precision (0 when a = 0), and a dot with a text
// at (xVertex, 0) in whatever window and pen the canvas has at this moment.
void announceVertex(Form1& f, UiPort& ui, Colour colour, Announcement text);
// xLeft := xVertex − 3 and xRight := xVertex + 3, in single precision.
void rangeFromVertex(Form1& f);
// A dot of 7 pixels at (xVertex, 0); the pen stays 7.
void vertexDot(const Form1& f, UiPort& ui);

// --- the frames ---------------------------------------------------------------

// p = f(xRight) and q = f(xLeft) of the frame that ran (q is empty after the
// frame from the roots, which does not compute it).
struct Frame {
    Value p, q;
};

// The range, window and axes from the two roots (d > 0), and the roots marked.
// The pen is left at 7.
Frame frameFromRoots(Form1& f, UiPort& ui);

// What the graph commands choose in the frame from the vertex (d ≤ 0).
struct VertexOptions {
    enum class Vertex { Computed, Taken };
    enum class Window {
        Thirds,             // −|xLeft| … |xRight|, |p|/3 … −|p|/3
        ThirdsBottomFromQ,  // −|xLeft| … |xRight|, |p|/3 … −|q|/3
        Plain,              // xLeft … xRight, |p| … −|p|
    };
    enum class AxisEnd { MinusQ, MinusP };

    Vertex vertex = Vertex::Computed;  // computed from a and b and announced, or xVertex as it is
    Colour announcementColour = kVertexAnnouncementColour;
    Announcement announcement = Announcement::Number;
    Window window = Window::Thirds;
    AxisEnd axisEnd = AxisEnd::MinusQ;  // the lower end of the y axis
    bool dot = true;                    // the vertex dot (pen left at 7), else the pen is left at 5
};

Frame frameFromVertex(Form1& f, UiPort& ui, const VertexOptions& options);

// h when xLeft ≤ xRight, −h otherwise: a run from xLeft to xRight moves towards xRight.
Value signedStep(const Form1& f, double h);

// --- the plotting run ---------------------------------------------------------

// The points of a run handed on together, so that drawing one costs no call.
struct PointBatch {
    static constexpr int kSize = 512;
    int n = 0;
    double xy[2 * kSize];  // x and y of each point side by side
};

// The counted loop with the field x as counter: start, end and step fixed once;
// x runs from start by repeated addition of step while it has not passed end;
// at every x, y = g(x) is the point's ordinate. g gives a double, or an
// optional double that is empty for a point not drawn; it does not throw, as
// a result that is not a finite double is the failure. The points go to flush
// in batches, in order. Afterwards x holds the first value that failed the
// test, as a double (start itself when nothing was drawn). A point that cannot
// be drawn (y beyond the double range, a coordinate beyond single precision)
// is a failure once the points before it are drawn; x is then that point's.
template <class G, class Flush>
void plotRunWith(Form1& f, const Value& start, const Value& end, const Value& step, G&& g, Flush&& flush) {
    const double first = toDouble(start), last = toDouble(end), by = toDouble(step);
    f.x = start;
    const bool up = by >= 0;
    if (!(up ? first <= last : first >= last)) return;
    checkLoopCanEnd(first, last, by);
    const auto inRange = [up, last](double x) { return up ? x <= last : x >= last; };
    PointBatch batch;
    double at = first, y = 0;
    bool drawable = true;
    while (drawable && inRange(at)) {
        // A batch of points with no call between them, so the counter stays in a register.
        int n = 0;
        double x = at;
        for (; n < PointBatch::kSize && inRange(x); x += by) {
            const auto value = g(x);
            double to;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::optional<double>>) {
                if (!value) continue;
                to = *value;
            } else {
                to = value;
            }
            if (!(fitsSingle(x) && fitsSingle(to))) [[unlikely]] {
                drawable = false;
                y = to;
                break;
            }
            batch.xy[2 * n] = x;
            batch.xy[2 * n + 1] = to;
            ++n;
        }
        at = x;
        batch.n = n;
        flush(batch);
    }
    f.x = Value(at);
    if (drawable) return;
    if (!std::isfinite(y)) throw ArithmeticFailure(reason::kOutOfRange);
    toSingle(at);
    toSingle(y);
}

// A curve drawn point by point without a colour, in the pen width in force.
template <class G>
void plotRun(Form1& f, UiPort& ui, const Value& start, const Value& end, const Value& step, G&& g) {
    plotRunWith(f, start, end, step, std::forward<G>(g),
                [&ui](const PointBatch& points) { ui.plotPoints(points.xy, points.n); });
}

// The answer to "only the leading term?" of the polynomial graphs: 1 draws the
// whole polynomial, 0 its leading term, from xLeft to xRight at pen width 5.
// The answer counts when textToNumber reads it as one number (blanks around
// it allowed); any other answer, a text with letters included, draws nothing
// more.
template <class Whole, class Term>
void plotByAnswer(Form1& f, UiPort& ui, const std::string& answer, Whole&& whole, Term&& term) {
    const std::optional<double> n = textToNumber(answer);
    if (n != 1.0 && n != 0.0) return;
    ui.setPenWidth(kLinePen);
    const Value s = signedStep(f, 0.00005);
    if (n == 1.0)
        plotRun(f, ui, f.xLeft, f.xRight, s, std::forward<Whole>(whole));
    else
        plotRun(f, ui, f.xLeft, f.xRight, s, std::forward<Term>(term));
}

}  // namespace aw
