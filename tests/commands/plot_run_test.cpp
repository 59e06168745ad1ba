// The plotting run draws what plotting every point one by one draws: the same
// pixels, the same count of points, the same current point and counter, and
// the same failure at the same point.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "commands/plotting/frames.h"
#include "core/arithmetic_failure.h"
#include "replay/replay.h"

namespace aw {
namespace {

// A port that lends a run no dots: every point goes to plotPoint.
class EveryPointPort : public ReplayPort {
public:
    using ReplayPort::ReplayPort;
    DotRaster* dotsForRun() override { return nullptr; }
};

struct Curve {
    const char* what;
    Scale window;
    int pen;
    double ratio;  // image pixels per logical pixel
    double start, end, step;
    std::function<std::optional<double>(double)> g;
};

struct Outcome {
    QImage image;
    long long points;
    PointF current;
    double x;
    std::string failure;
};

template <class G>
Outcome plotWith(CanvasPort& port, const Curve& r, const G& g) {
    port.canvas().setPixelRatio(r.ratio);
    port.setScale(r.window.left, r.window.top, r.window.right, r.window.bottom);
    port.setPenWidth(r.pen);
    port.plotPoint(r.start, 0, std::nullopt);  // a dot before the run, which the run may land on
    Form1 f;
    Outcome o;
    try {
        plotRun(f, port, r.start, r.end, r.step, g);
    } catch (const ArithmeticFailure& failure) {
        o.failure = failure.reason();
    }
    o.image = port.canvas().image();
    o.points = port.pointsPlotted();
    o.current = port.canvas().currentPoint();
    o.x = toDouble(f.x);
    return o;
}

// The run through the sieve against every point to the canvas, alike in all.
template <class G>
void expectOneByOne(const Curve& r, const G& g) {
    std::ostringstream a, b;
    ReplayPort sieved(a);
    EveryPointPort every(b);
    const Outcome fast = plotWith(sieved, r, g), slow = plotWith(every, r, g);
    EXPECT_TRUE(fast.image == slow.image) << r.what;
    EXPECT_EQ(fast.points, slow.points) << r.what;
    EXPECT_EQ(fast.current.x, slow.current.x) << r.what;
    EXPECT_EQ(fast.current.y, slow.current.y) << r.what;
    EXPECT_EQ(fast.x, slow.x) << r.what;
    EXPECT_EQ(fast.failure, slow.failure) << r.what;
    const bool fails = std::string(r.what).rfind("beyond", 0) == 0;
    EXPECT_EQ(fast.failure.empty(), !fails) << r.what;
}

TEST(PlotRun, DrawsWhatEveryPointDrawsOneByOne) {
    const auto value = [](double (*g)(double)) {
        return [g](double x) { return std::optional<double>(g(x)); };
    };
    const Curve runs[] = {
        {"steep parabola", {-0.8f, 2.88f, 5.8f, -2.88f}, 5, 1, -0.8, 5.8, 0.00005, value([](double x) {
             return (x * x - 5 * x) + 4;
         })},
        {"downward run", {-0.8f, 2.88f, 5.8f, -2.88f}, 5, 1, 5.8, -0.8, -0.00005, value([](double x) {
             return -(x * x - 5 * x) - 4;
         })},
        {"wide and flat", {-276, 67712, 736, -67712}, 5, 1, -276, 736, 0.0005, value([](double x) {
             return x * x - 460 * x;
         })},
        {"wave at pen 1", {-7, 1.5f, 7, -1.5f}, 1, 1, -7, 7, 0.0001, value([](double x) {
             return std::sin(x);
         })},
        {"hyperbola, 0 not drawn",
         {-3, 3, 3, -3},
         2,
         1,
         -3,
         -0.0005,
         0.0005,
         [](double x) {
             const double y = 1 / x;
             return y > -0.5 ? std::nullopt : std::optional<double>(y);
         }},
        {"beyond single precision", {-1, 1, 1, -1}, 5, 1, -1, 1, 0.001, value([](double x) {
             return x > 0.5 ? 1e39 : x;
         })},
        {"beyond the double range", {-1, 1, 1, -1}, 5, 1, -1, 1, 0.001, value([](double x) {
             return x > 0.5 ? HUGE_VAL : x;
         })},
        {"run off the canvas", {10, 1, 20, -1}, 3, 1, -2, 2, 0.0001, value([](double x) { return x; })},
        {"steep parabola at twice the pixels",
         {-0.8f, 2.88f, 5.8f, -2.88f},
         5,
         2,
         -0.8,
         5.8,
         0.00005,
         value([](double x) { return (x * x - 5 * x) + 4; })},
        {"wave at one and a half", {-7, 1.5f, 7, -1.5f}, 2, 1.5, -7, 7, 0.0001, value([](double x) {
             return std::sin(x);
         })},
    };
    for (const Curve& r : runs) expectOneByOne(r, r.g);
}

// A formula that takes a pair of doubles is worked out four points at a time
// (two pairs) where they change nothing: the parabola and the hyperbola.
TEST(PlotRun, FormulasWorkedOutInPairsDrawAsOneByOne) {
    const auto parabola = [](double a, double b, double c) {
        Form1 f;
        f.a = a;
        f.b = b;
        f.c = c;
        return Quadratic(f);
    };
    const auto hyperbola = [](auto x) { return 1.0 / x; };
    const Scale steep{-0.8f, 2.88f, 5.8f, -2.88f};
    const Curve parabolas[] = {
        {"steep parabola", steep, 5, 1, -0.8, 5.8, 0.00005, {}},
        {"steep parabola at twice the pixels", steep, 5, 2, -0.8, 5.8, 0.00005, {}},
        {"wide and flat", {-276, 67712, 736, -67712}, 5, 1, -276, 736, 0.0005, {}},
        {"run off the canvas", {10, 1, 20, -1}, 3, 1, -2, 2, 0.0001, {}},
        {"through a band above the vertex", {-0.8f, 6, 5.8f, 5}, 3, 1, -0.8, 5.8, 0.00005, {}},
    };
    for (const Curve& r : parabolas) expectOneByOne(r, parabola(1, -5, 4));
    expectOneByOne({"downward run", steep, 5, 1, 5.8, -0.8, -0.00005, {}}, parabola(-1, 5, -4));
    // Off the canvas above it or below, then beyond single precision: the
    // run fails at the first point beyond.
    expectOneByOne({"beyond single precision", {-1, 1, 1, -1}, 5, 1, -0.5, 1, 0.001, {}},
                   parabola(1e39, 0, 0));
    expectOneByOne({"beyond single precision below", {-1, 1, 1, -1}, 5, 1, -0.5, 1, 0.001, {}},
                   parabola(-1e39, 0, 0));
    // Not a number at one point of the run alone, 0.123 elsewhere: the run fails
    // there, whichever of its four it is.
    for (const int n : {40100, 40101, 40102, 40103}) {
        double at = 0;
        for (int i = 0; i < n; ++i) at += 0.00001;
        const auto holeAt = [at](auto x) { return (x - at) / (x - at) * 0.123; };
        expectOneByOne({"beyond the double range at one point", {-1, 1, 1, -1}, 5, 1, 0, 1, 0.00001, {}},
                       holeAt);
    }
    const Curve hyperbolas[] = {
        {"hyperbola left of 0", {-3, 3, 3, -3}, 2, 1, -3, -0.0005, 0.0005, {}},
        {"hyperbola right of 0", {-3, 3, 3, -3}, 2, 1.5, 0.0005, 3, 0.0005, {}},
        {"hyperbola going down", {-3, 3, 3, -3}, 1, 1, 3, 0.0005, -0.0005, {}},
        // From far below the canvas to far above it, off the canvas throughout.
        {"hyperbola across 0", {-3, 3, 3, -3}, 2, 1, -0.1, 0.1, 0.00001, {}},
    };
    for (const Curve& r : hyperbolas) expectOneByOne(r, hyperbola);
}

}  // namespace
}  // namespace aw
