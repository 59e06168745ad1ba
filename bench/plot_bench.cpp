// The plotting run of "квадратичная функция" for a = 1, b = −5, c = 4 (132 001
// points at pen width 5) drawn through the real canvas, the same loop only
// computing its points, and a wide run of 20 million points. Prints the time
// per point of each and how much the drawing costs against the computing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "commands/plotting/frames.h"
#include "ui/replay.h"

namespace aw {
namespace {

Form1 parabola() {
    Form1 f;
    f.a = 1.0;
    f.b = -5.0;
    f.c = 4.0;
    return f;
}

// The state the parabola plot leaves for its loop: the range, the window
// −|left| … |right| by a third of f(right) each way, pen width 5. For −0.8 to
// 5.8 that is the plot of "квадратичная функция" for 1, −5, 4.
void frame(ReplayPort& port, Form1& f, double left, double right) {
    f.xLeft = left;
    f.xRight = right;
    const double p = std::fabs(toDouble(quadraticAt(f, f.xRight)));
    port.setScale(-std::fabs(left), p / 3, std::fabs(right), -p / 3);
    port.setPenWidth(5);
}

void setPoints(benchmark::State& state, long long perIteration) {
    state.counters["points"] = static_cast<double>(perIteration);
    state.counters["per_point"] =
        benchmark::Counter(static_cast<double>(perIteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlotThroughCanvas(benchmark::State& state) {
    std::ostringstream transcript;  // stays empty: uncoloured points write nothing
    ReplayPort port(transcript);
    Form1 f = parabola();
    frame(port, f, -0.8, 5.8);
    for (auto _ : state) {
        port.resetPointCount();
        plotRun(f, port, f.xLeft, f.xRight, 0.00005, Quadratic(f));
        benchmark::ClobberMemory();
    }
    setPoints(state, port.pointsPlotted());
}

// The machine may be busy with other work: each figure is the best of several
// repetitions, the one least disturbed.
double best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_PlotThroughCanvas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ComputeStatistics("min", best);

void BM_ComputeOnly(benchmark::State& state) {
    Form1 f = parabola();
    f.xLeft = -0.8;
    f.xRight = 5.8;
    long long points = 0;
    plotRunWith(f, f.xLeft, f.xRight, 0.00005, Quadratic(f),
                [&points](const PointBatch& b) { points += b.n; });
    for (auto _ : state)
        plotRunWith(f, f.xLeft, f.xRight, 0.00005, Quadratic(f),
                    [](const PointBatch& b) { benchmark::DoNotOptimize(b); });
    setPoints(state, points);
}
BENCHMARK(BM_ComputeOnly)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ComputeStatistics("min", best);

void BM_WideRun(benchmark::State& state) {
    std::ostringstream transcript;  // stays empty: uncoloured points write nothing
    ReplayPort port(transcript);
    Form1 f = parabola();
    frame(port, f, -500, 500);  // 20 000 001 points at step 0.00005
    for (auto _ : state) {
        port.resetPointCount();
        plotRun(f, port, f.xLeft, f.xRight, 0.00005, Quadratic(f));
        benchmark::ClobberMemory();
    }
    setPoints(state, port.pointsPlotted());
}
BENCHMARK(BM_WideRun)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(7)
    ->ComputeStatistics("min", best);

// The console report, and the figures kept for the summary.
class Summary : public benchmark::ConsoleReporter {
public:
    Summary() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min" && !run.error_occurred) {
                Figures& fig = figures[run.run_name.function_name];
                fig.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                fig.points = run.counters.at("points").value;
            }
    }
    struct Figures {
        double seconds = 0, points = 0;
        double perPointNs() const { return points > 0 ? seconds / points * 1e9 : 0; }
    };
    std::map<std::string, Figures> figures;
};

}  // namespace
}  // namespace aw

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    aw::Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();

    const auto& fig = summary.figures;
    const auto find = [&](const char* name) {
        const auto it = fig.find(name);
        return it == fig.end() ? aw::Summary::Figures{} : it->second;
    };
    const auto plot = find("BM_PlotThroughCanvas"), compute = find("BM_ComputeOnly"),
               wide = find("BM_WideRun");
    std::printf("best of the repetitions, per point: plot %.2f ns, compute only %.2f ns, wide run %.2f ns\n",
                plot.perPointNs(), compute.perPointNs(), wide.perPointNs());
    if (compute.perPointNs() > 0)
        std::printf("plot / compute only: %.2f (target at most 3)\n",
                    plot.perPointNs() / compute.perPointNs());
    if (wide.points > 0)
        std::printf("wide run: %.0f points in %.3f s (target under 0.5 s)\n", wide.points, wide.seconds);
    return 0;
}
