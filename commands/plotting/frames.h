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
#include "core/even_steps.h"
#include "core/form1.h"
#include "core/number_text.h"
#include "port/dot_raster.h"
#include "port/double_pair.h"
#include "port/ui_port.h"

#if defined(AW_CHECK_FAST_PATH)
#include <cstdio>
#include <cstdlib>
#endif

namespace aw {

// The quadratic f(u) = a·u² + b·u + c, worked out as (a·u² + b·u) + c. The
// curves are computed in doubles; a square is u·u, correctly rounded.
struct Quadratic {
    double a, b, c;
    explicit Quadratic(const Form1& f);
    // u is a double, or a pair of them worked out side by side.
    template <class U>
    U operator()(U u) const {
        return (a * (u * u) + b * u) + c;
    }
};

// f at u, by the coefficients as the fields hold them now.
Value quadraticAt(const Form1& f, const Value& u);

// --- the steps of the frames, for commands whose frames differ in a step ----

// |x1 − x2|, and a fifth of it when that is more than 1.
Value unitFromRoots(const Form1& f);
// The range three units beyond each root: from x2 − 3u to x1 + 3u when
// x1 > x2, else from x2 + 3u down to x1 − 3u.
void rangeFromRoots(Form1& f, const Value& unit);
// The ends of a window across a range: −|smaller end| … |larger end|, which
// shows the origin and the whole range whichever way the range runs (from the
// roots of a < 0 it runs from right to left), or −|xLeft| … |xRight| as the
// ends stand (the house's first window, which it replaces at once for a < 0).
enum class Across { RangeInOrder, EndsAsSet };
struct WindowAcross {
    Value left, right;
};
WindowAcross windowAcross(const Form1& f, Across across = Across::RangeInOrder);
// The window across as windowAcross gives it, |top|/parts … −|bottom|/parts high.
void scaleInParts(const Form1& f, UiPort& ui, const Value& top, const Value& bottom, int parts,
                  Across across = Across::RangeInOrder);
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

// Points between two reports of a run's progress, about.
inline constexpr double kProgressStride = 65536;

namespace detail {

// A point the sieve let go by, checked against the dots' exact test in a
// build made to check it.
inline void checkPassedOver([[maybe_unused]] const DotRaster& dots, [[maybe_unused]] double x,
                            [[maybe_unused]] double y) {
#if defined(AW_CHECK_FAST_PATH)
    if (dots.place(static_cast<float>(x), static_cast<float>(y)).what == DotRaster::Placement::Draws) {
        std::fprintf(stderr, "plotting run: the point (%a, %a) was passed over but changes pixels\n", x, y);
        std::abort();
    }
#endif
}

// Four steps taken at once, checked against taking them one by one in a
// build made to check it.
inline void checkEvenSteps([[maybe_unused]] double x, [[maybe_unused]] double by, [[maybe_unused]] double x1,
                           [[maybe_unused]] double x2, [[maybe_unused]] double x3,
                           [[maybe_unused]] double next) {
#if defined(AW_CHECK_FAST_PATH)
    const double y1 = x + by, y2 = y1 + by, y3 = y2 + by, y4 = y3 + by;
    if (y1 != x1 || y2 != x2 || y3 != x3 || y4 != next) {
        std::fprintf(stderr, "plotting run: four steps of %a from %a taken at once differ\n", by, x);
        std::abort();
    }
#endif
}

// Where a stretch of a run stops: at the run's end or its next report, or at
// a point beyond single precision, which the dots cannot take (then y is its
// ordinate).
struct Stretch {
    double x, y;
    bool atPoint;
    long long points;     // points plotted
    double lastX, lastY;  // the last of them
};

// The hot loop of every curve: step, formula and the sieve's few comparisons
// for the points that change nothing, the dots drawn in place for the others.
// The dots are a copy of the canvas's, so that their fields stay in registers
// while pixels are written, and are given back at the end. Kept out of line
// so that the slower work around it cannot take the registers away, and
// started on a line of the instruction cache so that its speed does not shift
// with the code placed before it (measured: up to a tenth). Runs while x has
// not passed last and is before limit; x is within single precision there.
template <bool Up, class G>
[[gnu::noinline, gnu::aligned(64)]] Stretch drawStretch(DotRaster& canvasDots, double x, double last,
                                                        double limit, double by, G& g) {
    constexpr bool optional = std::is_same_v<std::decay_t<decltype(g(x))>, std::optional<double>>;
    constexpr bool paired = std::is_invocable_r_v<DoublePair, G&, DoublePair>;
    DotRaster dots = canvasDots;
    Stretch s{x, 0, false, 0, 0, 0};
    // Kept apart from s, which is written in the caller's memory, so that they
    // can stay in registers.
    long long points = 0;
    double lastX = 0, lastY = 0;
    EvenSteps steps;  // worked out when first needed
    // The first point past a band: it is most often the first in the next
    // column, which changes pixels, so it is decided exactly before a band is
    // made for the points after it.
    bool pastBand = false;
    while ((Up ? x <= last : x >= last) && (Up ? x < limit : x > limit)) {
        PointSieve::Band band{};
        if (!pastBand) {
            band = dots.sieve().band<Up>(x, last);
            if (Up ? limit < band.until : limit > band.until) band.until = limit;
        }
        double y;
        if (pastBand || !band.holds<Up>(x)) {
            // Past a band, on an edge of a box or at the run's end: the point is decided exactly.
            pastBand = false;
            const auto value = g(x);
            if constexpr (optional) {
                if (!value) {
                    x += by;
                    continue;
                }
                y = *value;
            } else {
                y = value;
            }
        } else {
            // Apart from the last dot's columns only the test of the canvas's edges is left.
            const auto passBand = [&](auto nearLastDot, auto even) {
                if constexpr (paired) {
                    // Four points at a time, as two pairs, up to the first that may change pixels.
                    // The last point passed over is worked out again when the loop ends, so
                    // that its ordinate need not be kept in a register.
                    const long long before = points;
                    double lastX3 = 0;
                    // The ordinates the blocks pass over: on the last dot; else off the canvas
                    // on the side nearer the point before (one on the other side ends the
                    // blocks, and the canvas decides it).
                    const PointSieve::Band::Passing passing =
                        nearLastDot ? band.onLastDot()
                                    : band.offCanvasOn(lastY > 0.5 * band.onLow + 0.5 * band.onHigh);
                    // What the even steps add to x for the next four: adding −0 leaves every x as it is.
                    [[maybe_unused]] const DoublePair evenFirst{-0.0, steps.d},
                        evenSecond{steps.twice, steps.thrice};
                    for (;;) {
                        // The next four x (two pairs) at once where the steps are even, else one after
                        // another.
                        DoublePair x01, x23;
                        double next;
                        if constexpr (even) {
                            x01 = bothLanes(x) + evenFirst;
                            x23 = bothLanes(x) + evenSecond;
                            next = x + steps.fourTimes;
                        } else {
                            const double x1 = x + by, x2 = x1 + by, x3 = x2 + by;
                            next = x3 + by;
                            x01 = DoublePair{x, x1};
                            x23 = DoublePair{x2, x3};
                        }
                        const double x3 = x23[1];
                        if (!band.holds<Up>(x3)) break;
                        if constexpr (even) checkEvenSteps(x, by, x01[1], x23[0], x3, next);
                        const DoublePair y01 = g(x01), y23 = g(x23);
                        if (!PointSieve::Band::allInside(y01, y23, passing)) [[unlikely]] {
                            const int nothing = PointSieve::Band::inside(y01, y23, passing);
                            const double xs[4] = {x01[0], x01[1], x23[0], x3},
                                         ys[4] = {y01[0], y01[1], y23[0], y23[1]};
                            const int passed = __builtin_ctz(~nothing);
                            for (int i = 0; i < passed; ++i) checkPassedOver(dots, xs[i], ys[i]);
                            points += passed;
                            x = xs[passed];
                            y = ys[passed];
                            // The point is drawn next and becomes the last, unless it fails.
                            if (!fitsSingle(y)) [[unlikely]] {
                                if (passed > 0) {
                                    lastX = xs[passed - 1];
                                    lastY = ys[passed - 1];
                                } else if (points != before) {
                                    lastX = lastX3;
                                    lastY = g(lastX3);
                                }
                            }
                            return true;
                        }
                        for (int i = 0; i < 2; ++i) {
                            checkPassedOver(dots, x01[i], y01[i]);
                            checkPassedOver(dots, x23[i], y23[i]);
                        }
                        points += 4;
                        lastX3 = x3;
                        x = next;
                    }
                    if (points != before) {
                        lastX = lastX3;
                        lastY = g(lastX3);
                    }
                }
                for (; band.holds<Up>(x); x += by) {
                    const auto value = g(x);
                    if constexpr (optional) {
                        if (!value) continue;
                        y = *value;
                    } else {
                        y = value;
                    }
                    const bool nothing = nearLastDot ? band.changesNothing(y) : band.offCanvas(y);
                    if (!nothing) [[unlikely]]
                        return true;
                    checkPassedOver(dots, x, y);
                    ++points;
                    lastX = x;
                    lastY = y;
                }
                return false;
            };
            bool even = false;
            if constexpr (paired) {
                if (!steps.holdsFor(x)) steps = EvenSteps::from(x, by);
                even = steps.coversUntil<Up>(band.until);
            }
            const bool found = band.hasLastDot() ? (even ? passBand(std::true_type{}, std::true_type{})
                                                         : passBand(std::true_type{}, std::false_type{}))
                                                 : (even ? passBand(std::false_type{}, std::true_type{})
                                                         : passBand(std::false_type{}, std::false_type{}));
            if (!found) {
                pastBand = true;
                continue;
            }
        }
        // A point that may change pixels: its dot, as plotPoint draws it.
        if (!fitsSingle(y)) [[unlikely]] {
            s.y = y;
            s.atPoint = true;
            break;
        }
        dots.plot(static_cast<float>(x), static_cast<float>(y));
        ++points;
        lastX = x;
        lastY = y;
        x += by;
    }
    s.x = x;
    s.points = points;
    s.lastX = lastX;
    s.lastY = lastY;
    canvasDots = dots;
    return s;
}

// A point handed to the port on its own; one that cannot be drawn fails
// there, with the loop's x at it.
inline void plotAlone(Form1& f, UiPort& ui, double x, double y) {
    if (!(fitsSingle(x) && fitsSingle(y))) [[unlikely]] {
        f.x = Value(x);
        if (!std::isfinite(y)) throw ArithmeticFailure(reason::kOutOfRange);
        toSingle(x);
        toSingle(y);
    }
    ui.plotPoint(x, y);
}

template <bool Up, class G>
void runPoints(Form1& f, UiPort& ui, double first, double last, double by, G& g) {
    constexpr bool optional = std::is_same_v<std::decay_t<decltype(g(first))>, std::optional<double>>;
    const auto inRange = [last](double x) { return Up ? x <= last : x >= last; };
    // Every x of the run lies between its ends, so it is within single
    // precision when they are; else every point goes to the port.
    const bool xFits = fitsSingle(first) && fitsSingle(last);
    double x = first;
    while (inRange(x)) {
        const double limit = x + kProgressStride * by;  // the step moves x in every place of the range
        DotRaster* dots = xFits ? ui.dotsForRun() : nullptr;
        if (dots) {
            const Stretch s = drawStretch<Up>(*dots, x, last, limit, by, g);
            if (s.points > 0)
                ui.dotsReturned(s.points, static_cast<float>(s.lastX), static_cast<float>(s.lastY));
            x = s.x;
            if (s.atPoint) {
                plotAlone(f, ui, x, s.y);  // fails
                x += by;
            }
        } else {
            for (; inRange(x) && (Up ? x < limit : x > limit); x += by) {
                const auto value = g(x);
                if constexpr (optional) {
                    if (value) plotAlone(f, ui, x, *value);
                } else {
                    plotAlone(f, ui, x, static_cast<double>(value));
                }
            }
        }
        f.x = Value(x);
        if (inRange(x)) ui.progress((x - first) / (last - first));
    }
}

}  // namespace detail

// The counted loop with the field x as counter: start, end and step fixed once;
// x runs from start by repeated addition of step while it has not passed end;
// at every x, y = g(x) is the point's ordinate, plotted without a colour in
// the pen width in force. g gives a double, or an optional double that is
// empty for a point not drawn; it does not throw, as a result that is not a
// finite double is the failure. Afterwards x holds the first value that failed
// the test, as a double (start itself when nothing was drawn). A point that
// cannot be drawn (y beyond the double range, a coordinate beyond single
// precision) is a failure once the points before it are drawn; x is then that
// point's. The points that change no pixel only count and move the current
// point: the canvas's sieve tells them where they are made, and the dots of
// the others are drawn there too.
template <class G>
void plotRun(Form1& f, UiPort& ui, const Value& start, const Value& end, const Value& step, G&& g) {
    const double first = toDouble(start), last = toDouble(end), by = toDouble(step);
    f.x = start;
    const bool up = by >= 0;
    if (!(up ? first <= last : first >= last)) return;
    checkLoopCanEnd(first, last, by);
    if (up)
        detail::runPoints<true>(f, ui, first, last, by, g);
    else
        detail::runPoints<false>(f, ui, first, last, by, g);
}

// The answer to "only the leading term?" of the polynomial graphs: 1 draws the
// whole polynomial, 0 its leading term, from xLeft to xRight at pen width 5.
// The answer counts when textToNumber reads it as one number (blanks around
// it allowed, "1,0" as 1); any other answer, a text with letters included,
// draws nothing more.
template <class Whole, class Term>
void plotByAnswer(Form1& f, UiPort& ui, const std::string& answer, Whole&& whole, Term&& term) {
    const std::optional<Value> n = textToNumber(answer);
    if (!n || (*n != 1 && *n != 0)) return;
    ui.setPenWidth(kLinePen);
    const Value s = signedStep(f, 0.00005);
    if (*n == 1)
        plotRun(f, ui, f.xLeft, f.xRight, s, std::forward<Whole>(whole));
    else
        plotRun(f, ui, f.xLeft, f.xRight, s, std::forward<Term>(term));
}

}  // namespace aw
