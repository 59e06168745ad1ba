// The lesson sheet at its full length: recording ten thousand lines, with
// the oldest runs dropped as new ones come; a sheet full of drawings, what it
// holds in memory and what keeping each picture costs; and writing either
// sheet as a PDF at 300 dots an inch.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <fstream>
#include <sstream>
#include <string>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "commands/registry.h"
#include "replay/replay.h"
#include "sheet/sheet.h"
#include "sheet/sheet_document.h"
#include "sheet/sheet_pictures.h"

namespace aw {
namespace {

// Runs of ten lines: a header, a question, a text box, a label, an offer and messages.
void recordRuns(Sheet& sheet, int runs) {
    for (int r = 0; r < runs; ++r) {
        sheet.record(SheetEvent::runStarted("биквадратное уравнение"));
        sheet.record(SheetEvent::asked("a =", std::to_string(r)));
        sheet.record(SheetEvent::textSet(TextBox::Text5, std::to_string(r)));
        sheet.record(SheetEvent::caption("дискриминант =9"));
        sheet.record(SheetEvent::offered({{"x1", "2.0"}, {"-x1", "-2.0"}}, Together::Roots));
        for (int i = 0; i < 5; ++i) sheet.record(SheetEvent::message("2 корня"));
    }
}

// The process's resident memory, in bytes.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A parabola through the roots i and j, each run another picture: the
// coefficients typed, then "ввод чисел1" and "квадратичная функция".
std::string parabolas(int runs) {
    std::ostringstream script;
    for (int r = 0; r < runs; ++r) {
        const int i = r % 17 - 8, j = i + 1 + r % 5;
        script << "type Text5 1\ntype Text6 " << -(i + j) << "\ntype Text7 " << i * j << "\nrun dg\nrun sf\n";
    }
    return script.str();
}

void fillWithDrawings(Sheet& sheet, int runs) {
    std::istringstream script(parabolas(runs));
    std::ostringstream transcript, err;
    runReplay(script, transcript, err, commandTable(), sheet);
}

void BM_RecordPastTheLimit(benchmark::State& state) {
    for (auto _ : state) {
        Sheet sheet;
        recordRuns(sheet, 2'000);  // twenty thousand lines, half of them dropped
        benchmark::DoNotOptimize(sheet.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * 20'000);
}
BENCHMARK(BM_RecordPastTheLimit)->Unit(benchmark::kMillisecond);

// What keeping one drawing run's picture adds to its run: PNG and preview.
void BM_KeepAPicture(benchmark::State& state) {
    Sheet sheet;
    fillWithDrawings(sheet, 1);
    const QImage canvas = sheet.lines().back().picture->image();
    for (auto _ : state) benchmark::DoNotOptimize(SheetPicture(canvas).bytes());
    state.counters["KiB"] = static_cast<double>(SheetPicture(canvas).bytes()) / 1024;
}
BENCHMARK(BM_KeepAPicture)->Unit(benchmark::kMillisecond);

// A sheet of parabolas past its bound: what it keeps, and the memory that takes.
void BM_FullSheetOfDrawings(benchmark::State& state) {
    double resident = 0;
    Sheet* kept = nullptr;
    for (auto _ : state) {
        const double before = residentBytes();
        auto* sheet = new Sheet;
        fillWithDrawings(*sheet, 400);
        resident = residentBytes() - before;
        delete kept;
        kept = sheet;
    }
    state.counters["runs"] = kept->runCount();
    state.counters["lines"] = kept->rowCount() - kept->pictureCount();
    state.counters["pictures"] = kept->pictureCount();
    state.counters["picture_KiB"] = static_cast<double>(kept->pictureBytes()) / 1024;
    state.counters["resident_MiB"] = resident / (1024 * 1024);
    delete kept;
}
BENCHMARK(BM_FullSheetOfDrawings)->Unit(benchmark::kMillisecond)->Iterations(1);

void writePdf(benchmark::State& state, const Sheet& sheet) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("лист.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(writeSheetPdf(path, sheet, {QStringLiteral("Лист урока"), {}}));
    state.SetItemsProcessed(state.iterations() * sheet.rowCount());
    state.counters["KiB"] = static_cast<double>(QFileInfo(path).size()) / 1024;
}

void BM_WriteFullSheetPdf(benchmark::State& state) {
    Sheet sheet;
    recordRuns(sheet, 1'000);
    writePdf(state, sheet);
}
BENCHMARK(BM_WriteFullSheetPdf)->Unit(benchmark::kMillisecond);

void BM_WriteFullSheetOfDrawingsPdf(benchmark::State& state) {
    Sheet sheet;
    fillWithDrawings(sheet, 400);
    state.counters["pictures"] = sheet.pictureCount();
    writePdf(state, sheet);
}
BENCHMARK(BM_WriteFullSheetOfDrawingsPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace aw

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts for the PDF
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
