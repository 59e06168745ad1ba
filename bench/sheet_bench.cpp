// The lesson sheet at its full length: recording ten thousand lines, with
// the oldest runs dropped as new ones come, and writing them with the canvas
// picture as a PDF at 300 dots an inch.

#include <benchmark/benchmark.h>

#include <string>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "sheet/sheet.h"
#include "sheet/sheet_document.h"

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

void BM_RecordPastTheLimit(benchmark::State& state) {
    for (auto _ : state) {
        Sheet sheet;
        recordRuns(sheet, 2'000);  // twenty thousand lines, half of them dropped
        benchmark::DoNotOptimize(sheet.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * 20'000);
}
BENCHMARK(BM_RecordPastTheLimit)->Unit(benchmark::kMillisecond);

void BM_WriteFullSheetPdf(benchmark::State& state) {
    Sheet sheet;
    recordRuns(sheet, 1'000);
    QImage picture(661, 524, QImage::Format_RGB32);
    picture.fill(Qt::lightGray);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("лист.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            writeSheetPdf(path, sheet, {QStringLiteral("углы треугольника"), {}, picture}));
    state.SetItemsProcessed(state.iterations() * sheet.rowCount());
    state.counters["KiB"] = static_cast<double>(QFileInfo(path).size()) / 1024;
}
BENCHMARK(BM_WriteFullSheetPdf)->Unit(benchmark::kMillisecond);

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
