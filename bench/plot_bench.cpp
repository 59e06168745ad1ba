// Each plotting command's run drawn into a fresh canvas against a bare loop
// of its formula, on a short run (132 001 points) and a long one (20 million
// and more); then the canvas click with 100 000 ticks, the golden-section
// sequence with a million terms and setting the scale. Prints the median of each over the
// repetitions and the ratio of the run to its bare loop.
//
//   plot_bench [REPETITIONS] [NAME...]    (default 7 repetitions, every row)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "bench/bare_loops.h"
#include "commands/plotting/frames.h"
#include "commands/puzzles/triangle_golden.h"
#include "commands/quadratic/house.h"
#include "commands/quadratic/solver.h"
#include "commands/shell/screen.h"
#include "port/canvas_port.h"
#include "replay/replay.h"

namespace aw::bench {
namespace {

// A port like the window's without its widgets: answers from a queue, texts
// kept nowhere, no transcript.
class QuietPort : public CanvasPort {
public:
    explicit QuietPort(std::deque<std::string> answers = {}) : answers_(std::move(answers)) {}
    void showMessage(const std::string&) override {}
    std::string ask(const std::string&, const AskOptions&) override {
        if (answers_.empty()) return {};
        std::string a = answers_.front();
        answers_.pop_front();
        return a;
    }
    void setCaption(Label, const std::string&) override {}
    std::string getText(TextBox) override { return {}; }
    void setText(TextBox, const std::string&) override {}
    void offer(const std::string&, const std::string&) override {}
    void commandStarted(const CommandEntry&) override {}
    void commandFinished(const CommandEntry&) override {}
    void commandFailed(const CommandEntry&, const std::string&) override {}

private:
    std::deque<std::string> answers_;
};

using Clock = std::chrono::steady_clock;

volatile double sink;  // where the bare loops' sums and a pixel of each picture go

// The time of a command's work up to a picture on the canvas: reading the
// image draws whatever the canvas keeps waiting, as the window's repaint does.
double secondsOf(const std::function<void()>& work, const CanvasPort* drawnOn = nullptr) {
    const auto start = Clock::now();
    work();
    if (drawnOn) sink = drawnOn->canvas().image().constBits()[0];
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One plotting command on one run length: the coefficients that give the
// range, the command's run and the bare loop of the same formula over it.
struct PlotCase {
    std::string name;
    double a, b, c;
    // The run as the command makes it, after the frame from the roots and pen 5.
    std::function<void(Form1&, UiPort&)> run;
    std::function<double(const Form1&)> bare;
};

Sweep overRange(const Form1& f, double h) {
    const double step = toDouble(signedStep(f, h));
    return {toDouble(f.xLeft), toDouble(f.xRight), step};
}

// The frame every case draws in, untimed: the roots, the window, the axes.
void frame(Form1& f, UiPort& ui, double a, double b, double c) {
    f.a = a;
    f.b = b;
    f.c = c;
    solveQuadraticEquation(f, ui);
    frameFromRoots(f, ui);
    ui.setPenWidth(kLinePen);
}

std::vector<PlotCase> plotCases() {
    constexpr double h = 0.00005;
    const auto quadratic = [](Form1& f, UiPort& ui) {
        plotRun(f, ui, f.xLeft, f.xRight, signedStep(f, h), Quadratic(f));
    };
    const auto bareQ = [](const Form1& f) {
        const Quadratic q(f);
        return bareQuadratic(overRange(f, h), q.a, q.b, q.c);
    };
    const auto hyperbola = [](Form1& f, UiPort& ui) {
        const Value s = signedStep(f, h);
        const double k = 1;
        plotRun(f, ui, f.xLeft, -s, s, [k](auto x) { return k / x; });
        plotRun(f, ui, s, f.xRight, s, [k](auto x) { return k / x; });
    };
    const auto bareH = [](const Form1& f) {
        const double s = toDouble(signedStep(f, h));
        return bareHyperbola({toDouble(f.xLeft), -s, s}, 1) + bareHyperbola({s, toDouble(f.xRight), s}, 1);
    };
    const auto cubic = [](Form1& f, UiPort& ui) {
        const Quadratic q(f);
        plotRun(f, ui, f.xLeft, f.xRight, signedStep(f, h),
                [q](double x) { return ((1 * std::pow(x, 3) + q.a * (x * x)) + q.b * x) + q.c; });
    };
    const auto bareC = [](const Form1& f) {
        const Quadratic q(f);
        return bareCubic(overRange(f, h), 1, q.a, q.b, q.c);
    };
    const auto quartic = [](Form1& f, UiPort& ui) {
        const Quadratic q(f);
        plotRun(f, ui, f.xLeft, f.xRight, signedStep(f, h), [q](double x) {
            return (((1 * std::pow(x, 4) + 1 * std::pow(x, 3)) + q.a * (x * x)) + q.b * x) + q.c;
        });
    };
    const auto bareP = [](const Form1& f) {
        const Quadratic q(f);
        return bareQuartic(overRange(f, h), 1, 1, q.a, q.b, q.c);
    };
    const auto sine = [](Form1& f, UiPort& ui) {
        plotRun(f, ui, f.xLeft, f.xRight, signedStep(f, h), [](double x) { return 1 * std::sin(x) + 0; });
    };
    const auto bareS = [](const Form1& f) { return bareSine(overRange(f, h), 1, 0); };
    const auto cosine = [](Form1& f, UiPort& ui) {
        plotRun(f, ui, f.xLeft, f.xRight, signedStep(f, h), [](double x) { return 1 * std::cos(x) + 0; });
    };
    const auto bareK = [](const Form1& f) { return bareCosine(overRange(f, h), 1, 0); };
    const auto radical = [](Form1& f, UiPort& ui) {
        const Quadratic q(f);
        plotRun(f, ui, 0, f.xRight, 0.0005, [q](double x) { return (q.a * x + q.b * std::sqrt(x)) + q.c; });
    };
    const auto bareR = [](const Form1& f) {
        const Quadratic q(f);
        return bareRadical({0, toDouble(f.xRight), 0.0005}, q.a, q.b, q.c);
    };
    // Roots 1 and 4 give the range −0.8 … 5.8: 132 001 points at step 0.00005.
    // Roots 0 and 460 give −276 … 736: 20 240 001 points. The inequality's runs
    // go downward (a < 0); the radical's from 0 to xRight at step 0.0005.
    return {
        {"sf", 1, -5, 4, quadratic, bareQ},   {"sf", 1, -460, 0, quadratic, bareQ},
        {"sw", -1, 5, -4, quadratic, bareQ},  {"sw", -1, 460, 0, quadratic, bareQ},
        {"tp", 1, -5, 4, hyperbola, bareH},   {"tp", 1, -460, 0, hyperbola, bareH},
        {"ax", 1, -5, 4, cubic, bareC},       {"ax", 1, -460, 0, cubic, bareC},
        {"pi", 1, -5, 4, quartic, bareP},     {"pi", 1, -460, 0, quartic, bareP},
        {"cd", 1, -5, 4, sine, bareS},        {"cd", 1, -460, 0, sine, bareS},
        {"ce", 1, -5, 4, cosine, bareK},      {"ce", 1, -460, 0, cosine, bareK},
        {"ag", 1, -41.25, 0, radical, bareR},  // xRight 66: 132 001 points
        {"ag", 1, -6250, 0, radical, bareR},   // xRight 10 000: 20 000 001 points
    };
}

bool wanted(const std::vector<std::string>& names, const std::string& name) {
    return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
}

void printRow(const std::string& name, long long points, double run, double bare) {
    if (bare > 0)
        std::printf("%-8s %11lld %10.3f ms %10.3f ms %7.2f\n", name.c_str(), points, run * 1e3, bare * 1e3,
                    run / bare);
    else
        std::printf("%-8s %11lld %10.3f ms %13s %7s\n", name.c_str(), points, run * 1e3, "-", "-");
}

void benchPlot(const PlotCase& pc, int repetitions) {
    std::vector<double> runs, bares;
    long long points = 0;
    for (int r = -1; r < repetitions; ++r) {  // a first round untimed, to warm the caches
        QuietPort port;                       // a fresh canvas, so that pixels are really written
        Form1 f;
        frame(f, port, pc.a, pc.b, pc.c);
        port.resetPointCount();
        const Form1 before = f;
        const double run = secondsOf([&] { pc.run(f, port); }, &port);
        points = port.pointsPlotted();
        const double bare = secondsOf([&] { sink = pc.bare(before); });
        if (r < 0) continue;
        runs.push_back(run);
        bares.push_back(bare);
    }
    printRow(pc.name, points, median(runs), median(bares));
}

// The house's figure (a circle and 24 segments) in the frame of the roots 1
// and 4, with a radius on the canvas and one that runs far beyond it.
void benchHouse(const char* radius, int repetitions) {
    std::vector<double> runs;
    for (int r = 0; r < repetitions; ++r) {
        std::ostringstream transcript;
        ReplayPort port(transcript);
        port.type(TextBox::Text5, "1");
        port.type(TextBox::Text6, "-5");
        port.type(TextBox::Text7, "4");
        port.queueAnswer(std::string(radius));
        Form1 f;
        runs.push_back(secondsOf([&] { drawHouse(f, port); }, &port));
    }
    printRow(std::string("house r=") + radius, 0, median(runs), 0);
}

// The click with 100 000 ticks along a window as wide as their range.
void benchClick(int repetitions) {
    std::vector<double> runs;
    long long points = 0;
    for (int r = 0; r < repetitions; ++r) {
        QuietPort port;
        port.setScale(-50000, 1, 50000, -1);
        port.setPenWidth(kLinePen);
        Form1 f;
        f.xLeft = -50000.0;
        f.xRight = 49999.0;
        runs.push_back(secondsOf([&] { markAxisOnClick(f, port); }, &port));
        points = port.pointsPlotted();
    }
    printRow("click", points, median(runs), 0);
}

// "золотое сечение…" with a million terms: all but the first lines fall below the canvas.
void benchSequence(int repetitions) {
    std::vector<double> runs;
    for (int r = 0; r < repetitions; ++r) {
        QuietPort port({"5", "1000000"});
        Form1 f;
        runs.push_back(secondsOf([&] { printGoldenSectionSequence(f, port); }, &port));
    }
    printRow("sequence", 0, median(runs), 0);
}

// Setting the canvas's scale and readying its dots, as a frame and the
// first plotting run after it do: the pixels' cells worked back for both axes.
void benchScale(int repetitions) {
    std::vector<double> runs;
    QuietPort port;
    for (int r = 0; r < repetitions; ++r)
        runs.push_back(secondsOf([&] {
            port.setScale(-0.8 - r * 1e-6, 2.88, 5.8, -2.88);
            (void)port.canvas().dotsForRun(0);
        }));
    printRow("scale", 0, median(runs), 0);
}

}  // namespace
}  // namespace aw::bench

int main(int argc, char** argv) {
    using namespace aw::bench;
    qputenv("QT_QPA_PLATFORM", "offscreen");  // the canvas writes its texts with the toolkit's fonts
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    int repetitions = 7;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const long n = std::strtol(argv[i], &end, 10);
        if (*end == '\0' && n > 0)
            repetitions = static_cast<int>(n);
        else
            names.emplace_back(argv[i]);
    }
    // A third of a second of work before anything is timed, so that the
    // processor has reached its speed: without it the first row ran up to
    // half as slow again, run and bare loop alike, now and then (measured).
    for (const auto start = Clock::now(); Clock::now() - start < std::chrono::milliseconds(300);)
        sink = bareQuadratic({0, 1, 0.00005}, 1, -5, 4);
    std::printf("medians of %d repetitions\n", repetitions);
    std::printf("%-8s %11s %13s %13s %7s\n", "run", "points", "program", "bare loop", "ratio");
    for (const PlotCase& pc : plotCases())
        if (wanted(names, pc.name)) benchPlot(pc, repetitions);
    if (wanted(names, "house")) {
        benchHouse("1", repetitions);
        benchHouse("1000", repetitions);
    }
    if (wanted(names, "click")) benchClick(repetitions);
    if (wanted(names, "sequence")) benchSequence(repetitions);
    if (wanted(names, "scale")) benchScale(repetitions);
    return 0;
}
