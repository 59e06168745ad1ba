// The lesson sheet: the lines a replayed session leaves on it, its bounded
// length, and the PDF written from it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "commands/registry.h"
#include "replay/replay.h"
#include "sheet/sheet.h"
#include "sheet/sheet_document.h"

namespace aw {
namespace {

using K = SheetLine::Kind;

struct Line {
    K kind;
    const char* text;
};

TEST(SheetOfAReplay, EachThingARunShowedIsOneReadableLine) {
    const char* const script =
        // questions, one cancelled; the text boxes it fills
        "answer 1\ncancel\nanswer 4\nrun input\n"
        // labels only
        "run sq\n"
        // the biquadratic's roots, offered at once
        "answer 1\nanswer -5\nanswer 4\nrun aq\n"
        // a system's two solutions and its one solution
        "answer 5\nanswer 6\nrun xc\n"
        "answer 2\nanswer 1\nrun xc\n"
        // a failure after the run's first question
        "answer 1e400\nrun input\n";
    const Line expected[] = {
        {K::Header, "ввод коэффицентов — 08:30"},
        {K::Question, "a = → 1"},
        {K::Question, "b = → (отмена)"},
        {K::Question, "c = → 4"},
        {K::Field, "a = 1"},
        {K::Field, "b = 0"},
        {K::Field, "с = 4"},
        {K::Header, "квадратное уравнение — 08:30"},
        {K::Field, "дискриминант =-16"},
        {K::Field, "нет действительных корней"},
        {K::Header, "биквадратное уравнение — 08:30"},
        {K::Question, "a = → 1"},
        {K::Question, "b = → -5"},
        {K::Question, "c = → 4"},
        {K::Field, "a = 1"},
        {K::Field, "b = -5"},
        {K::Field, "с = 4"},
        {K::Field, "дискриминант =9"},
        {K::Message, "2 корня"},
        {K::Field, "x1 =4.0"},
        {K::Field, "x2 =1.0"},
        {K::Offer, "корни уравнения: 2.0; -2.0; 1.0; -1.0"},
        {K::Header, "система суммы и произведения чисел — 08:30"},
        {K::Question, "введите значение суммы неизвестных → 5"},
        {K::Question, "введите значение произведения неизвестных → 6"},
        {K::Field, "дискриминант =1"},
        {K::Message, "2 корня"},
        {K::Field, "x1 =3.0"},
        {K::Field, "x2 =2.0"},
        {K::Message, "2 решения"},
        {K::Field, "y1 =2.0"},
        {K::Field, "y2 =3.0"},
        {K::Offer, "x1 = 3.0; y1 = 2."},
        {K::Offer, "x2 = 2.0; y2 = 3.0"},
        {K::Header, "система суммы и произведения чисел — 08:30"},
        {K::Question, "введите значение суммы неизвестных → 2"},
        {K::Question, "введите значение произведения неизвестных → 1"},
        {K::Field, "дискриминант =0"},
        {K::Field, "1 корень двойной кратности"},
        {K::Field, "Корень уравнения =1"},
        {K::Message, "1 решение"},
        {K::Field, "y =1.0"},
        {K::Offer, "x = 1.0; y = 1.0"},
        {K::Header, "ввод коэффицентов — 08:30"},
        {K::Question, "a = → 1e400"},
        {K::Failure, "Ошибка вычисления: число вне допустимого диапазона — команда остановлена"},
    };

    Sheet sheet;
    sheet.setClock([] { return QTime(8, 30); });
    std::istringstream in(script);
    std::ostringstream transcript, err;
    ASSERT_EQ(runReplay(in, transcript, err, commandTable(), sheet), 0) << err.str();

    ASSERT_EQ(sheet.lines().size(), std::size(expected)) << sheet.text().toStdString();
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(sheet.lines()[i].text.toStdString(), expected[i].text) << "line " << i;
        EXPECT_EQ(sheet.lines()[i].kind, expected[i].kind) << expected[i].text;
    }
    EXPECT_EQ(sheet.runCount(), 6);
}

// What the session above does not meet: the lines of the rarer events.
TEST(SheetLines, RarerEventsReadAsTheirLines) {
    struct Case {
        SheetEvent event;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {SheetEvent::asked("a =", std::string()), {"a = → (пусто)"}},
        {SheetEvent::message("Ошибка\nвторая строка"), {"Ошибка", "вторая строка"}},
        {SheetEvent::caption(""), {}},  // a label emptied
        {SheetEvent::textSet(TextBox::Text8, "2.0"), {"Text8 = 2.0"}},
        {SheetEvent::textSet(TextBox::Text13, "5"), {"z = 5"}},
        {SheetEvent::offered({{"x", "2.0"}}), {"x = 2.0"}},
        {SheetEvent::offered({{"x", "1.0", true}, {"y", "0.0"}}, Together::Solution), {"x = 1.0; y = 0.0"}},
        {SheetEvent::offered({{"x1", "1.41"}, {"x2", "-1.41"}}, Together::Roots),
         {"корни уравнения: 1.41; -1.41"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const SheetLine& l : sheetLines(c.event, QTime())) got.push_back(l.text.toStdString());
        EXPECT_EQ(got, std::vector<std::string>(c.lines.begin(), c.lines.end())) << c.event.text;
    }
}

void recordRuns(Sheet& sheet, int runs, int linesEach) {
    for (int r = 0; r < runs; ++r) {
        sheet.record(SheetEvent::runStarted("run " + std::to_string(r)));
        for (int i = 1; i < linesEach; ++i)
            sheet.record(SheetEvent::message("line " + std::to_string(r) + "." + std::to_string(i)));
    }
}

TEST(SheetLength, KeepsAtLeastTheLastTenThousandLinesDroppingWholeOldRuns) {
    Sheet sheet;
    sheet.setClock([] { return QTime(8, 30); });
    recordRuns(sheet, 1'203, 10);  // 12 030 lines
    ASSERT_EQ(sheet.rowCount(), static_cast<int>(sheet.lines().size()));
    EXPECT_EQ(sheet.rowCount(), 10'000 + 3 * 10 - 30);  // whole runs from 203 on
    EXPECT_EQ(sheet.lines().front().text, QStringLiteral("run 203 — 08:30"));
    EXPECT_EQ(sheet.lines().back().text, QStringLiteral("line 1202.9"));
    EXPECT_EQ(sheet.runCount(), 1'000);

    // An odd length: the oldest run goes only while the rest still holds the limit.
    sheet.record(SheetEvent::runStarted("short"));
    EXPECT_EQ(sheet.rowCount(), 10'001);
    EXPECT_EQ(sheet.lines().front().text, QStringLiteral("run 203 — 08:30"));
}

TEST(SheetLength, ARunLongerThanTheSheetKeepsItsHeaderAndItsNewestLines) {
    Sheet sheet(10);
    recordRuns(sheet, 1, 100);
    EXPECT_GE(sheet.rowCount(), 10);
    EXPECT_LE(sheet.rowCount(), 20);
    EXPECT_EQ(sheet.lines().front().kind, K::Header);
    EXPECT_EQ(sheet.lines().back().text, QStringLiteral("line 0.99"));
    sheet.clear();
    EXPECT_EQ(sheet.rowCount(), 0);
    EXPECT_EQ(sheet.runCount(), 0);
}

// A canvas-sized picture with a line drawn on it.
QImage picture() {
    QImage image(661, 524, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QPainter p(&image);
    p.drawLine(0, 0, 660, 523);
    return image;
}

QByteArray pdfOf(const Sheet& sheet, const QImage& image, const QString& path) {
    QString why;
    EXPECT_TRUE(
        writeSheetPdf(path, sheet, {QStringLiteral("углы треугольника"), QDate(2026, 9, 1), image}, &why))
        << why.toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

int pagesIn(const QByteArray& pdf) {
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

TEST(SheetPdf, ALongSheetFillsA4PagesAfterThePictureAtPrintResolution) {
    QTemporaryDir dir;
    Sheet sheet;
    recordRuns(sheet, 50, 20);  // a thousand lines

    const QByteArray pdf = pdfOf(sheet, picture(), dir.filePath(QStringLiteral("лист.pdf")));
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595.000000 842.000000]"));  // A4 in points
    // Ten-point lines: some 50 to 75 to a page, the picture taking half the first.
    const int pages = pagesIn(pdf);
    EXPECT_GE(pages, 1000 / 75 + 1);
    EXPECT_LE(pages, 1000 / 50 + 2);
    // The picture, each canvas pixel three dots at 300 dots an inch.
    EXPECT_TRUE(pdf.contains("/Subtype /Image"));
    EXPECT_TRUE(
        QString::fromLatin1(pdf).contains(QRegularExpression(QStringLiteral("/Width 1983\\s*/Height 1572"))));

    // Without lines and picture: the title page alone, with no image.
    const QByteArray empty = pdfOf(Sheet(), QImage(), dir.filePath(QStringLiteral("пусто.pdf")));
    EXPECT_EQ(pagesIn(empty), 1);
    EXPECT_FALSE(empty.contains("/Subtype /Image"));
}

}  // namespace
}  // namespace aw
