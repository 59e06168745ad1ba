// The lesson sheet: the lines a replayed session leaves on it, the pictures
// of its drawing runs, its bounded length, and the PDF written from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "commands/registry.h"
#include "port/canvas.h"
#include "replay/replay.h"
#include "sheet/sheet.h"
#include "sheet/sheet_document.h"
#include "sheet/sheet_pictures.h"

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
        {SheetEvent::runEnded(QImage(4, 4, QImage::Format_RGB32)), {}},  // the sheet decides on a picture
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

QByteArray pdfOf(const Sheet& sheet, const QString& path) {
    QString why;
    EXPECT_TRUE(writeSheetPdf(path, sheet, {QStringLiteral("углы треугольника"), QDate(2026, 9, 1)}, &why))
        << why.toStdString();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

int pagesIn(const QByteArray& pdf) {
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

TEST(SheetPdf, ALongSheetFillsA4PagesWithItsPictureAtPrintResolution) {
    QTemporaryDir dir;
    Sheet sheet;
    sheet.record(SheetEvent::runStarted("построение гиперболы", QImage()));
    sheet.record(SheetEvent::runEnded(picture()));
    recordRuns(sheet, 50, 20);  // a thousand lines

    const QByteArray pdf = pdfOf(sheet, dir.filePath(QStringLiteral("лист.pdf")));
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
    const QByteArray empty = pdfOf(Sheet(), dir.filePath(QStringLiteral("пусто.pdf")));
    EXPECT_EQ(pagesIn(empty), 1);
    EXPECT_FALSE(empty.contains("/Subtype /Image"));
}

// A session with two drawing runs and others that draw nothing, or clear
// the canvas, or draw what is drawn already.
const char* const kDrawings =
    "type Text5 1\ntype Text6 -5\ntype Text7 4\nrun dg\n"
    "run sf\n"                      // the parabola
    "run sq\n"                      // no drawing
    "answer 1\nrun tp\n"            // the hyperbola over it
    "run Command5\n"                // the canvas cleared: nothing to show
    "run Command5\n";               // nothing changed
const int kDrawingRuns[] = {1, 3};  // sf and tp, counted from 0

std::vector<int> runsWithPictures(const Sheet& sheet) {
    std::vector<int> out;
    int run = -1;
    for (const SheetLine& l : sheet.lines()) {
        if (l.kind == K::Header) ++run;
        if (l.kind == K::Picture) out.push_back(run);
    }
    return out;
}

TEST(SheetPictures, ARunThatDrewEndsWithTheCanvasItLeft) {
    Sheet sheet;
    std::istringstream in(kDrawings);
    std::ostringstream transcript, err;
    ASSERT_EQ(runReplay(in, transcript, err, commandTable(), sheet), 0) << err.str();
    EXPECT_EQ(runsWithPictures(sheet), std::vector<int>(std::begin(kDrawingRuns), std::end(kDrawingRuns)));
    for (std::size_t i = 1; i < sheet.lines().size(); ++i)
        if (sheet.lines()[i].kind == K::Picture) {
            EXPECT_NE(sheet.lines()[i - 1].kind, K::Header);  // after its run's lines
            ASSERT_NE(sheet.lines()[i].picture, nullptr);
            EXPECT_EQ(sheet.lines()[i].text, QStringLiteral("(рисунок)"));
        }
    // The last picture is the canvas as the hyperbola left it, pixel for pixel.
    std::istringstream upToTp(
        "type Text5 1\ntype Text6 -5\ntype Text7 4\nrun dg\nrun sf\nrun sq\n"
        "answer 1\nrun tp\n");
    const QString png = QDir::temp()
                            .filePath(QStringLiteral("aw-sheet-pictures-%1.png"))
                            .arg(QCoreApplication::applicationPid());
    std::ostringstream ignored;
    ASSERT_EQ(runReplay(upToTp, ignored, err, commandTable(), png.toStdString()), 0) << err.str();
    const QImage canvas(png);
    QFile::remove(png);
    const auto last = std::find_if(sheet.lines().rbegin(), sheet.lines().rend(),
                                   [](const SheetLine& l) { return l.kind == K::Picture; });
    EXPECT_EQ(last->picture->image().convertToFormat(QImage::Format_RGB32),
              canvas.convertToFormat(QImage::Format_RGB32));
    // The preview stays a line of the panel, however large the canvas.
    EXPECT_EQ(last->picture->previewSize().height(), SheetPicture::kPreviewHeight);
    const QModelIndex row = sheet.index(static_cast<int>(std::distance(last, sheet.lines().rend())) - 1);
    EXPECT_LE(row.data(Qt::SizeHintRole).toSize().height(), SheetPicture::kPreviewHeight + 8);
    EXPECT_EQ(row.data(Qt::DecorationRole).value<QImage>().height(), SheetPicture::kPreviewHeight);
}

// A sheet of nothing but drawing runs keeps as many pictures as the bound
// allows, each counting as the lines it takes on paper: its memory is
// bounded with its lines.
TEST(SheetPictures, PicturesCountTowardsTheSheetsBound) {
    Sheet sheet(320);
    QImage canvas(661, 524, QImage::Format_RGB32);
    canvas.fill(Canvas::toRgb32(Canvas::kBackground));
    for (int r = 0; r < 30; ++r) {
        sheet.record(SheetEvent::runStarted("построение гиперболы", canvas));
        sheet.record(SheetEvent::message("2 корня"));
        QPainter(&canvas).drawLine(r, 0, r, 523);  // each run another picture
        sheet.record(SheetEvent::runEnded(canvas));
    }
    // Runs of 2 lines and a picture, 34 lines' worth each: ten of them hold
    // the 320, and a run more may stay until the rest holds it alone.
    EXPECT_GE(sheet.pictureCount(), 320 / (2 + Sheet::kLinesPerPicture));
    EXPECT_LE(sheet.pictureCount(), 320 / (2 + Sheet::kLinesPerPicture) + 1);
    EXPECT_EQ(sheet.pictureCount(), sheet.runCount());
    EXPECT_EQ(sheet.lines().front().kind, K::Header);
    EXPECT_GT(sheet.pictureBytes(), 0);
}

// Ctrl+Z after "Очистить" puts the runs back, before any that came since.
TEST(SheetContents, WhatIsTakenComesBackWhole) {
    Sheet sheet;
    sheet.setClock([] { return QTime(8, 30); });
    recordRuns(sheet, 3, 4);
    const QString before = sheet.text();
    EXPECT_TRUE(sheet.hasUnsavedRuns());
    Sheet::Contents taken = sheet.take();
    EXPECT_EQ(sheet.rowCount(), 0);
    EXPECT_FALSE(sheet.hasUnsavedRuns());  // nothing left to lose
    sheet.putBack(std::move(taken));
    EXPECT_EQ(sheet.text(), before);
    EXPECT_EQ(sheet.runCount(), 3);
    EXPECT_TRUE(sheet.hasUnsavedRuns());
    sheet.setSaved();
    EXPECT_FALSE(sheet.hasUnsavedRuns());
    sheet.record(SheetEvent::runStarted("ещё"));
    EXPECT_TRUE(sheet.hasUnsavedRuns());
}

// A program of poppler-utils on a file; its standard output.
QString poppler(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (scripts/install-deps.sh installs poppler-utils): "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The replay's sheet as the teacher hands it out: the two drawings as two
// images in the PDF, kept without loss and on white, under the lesson's
// title; the --canvas picture as the screen has it.
TEST(SheetPdf, EveryDrawingLosslessAndOnWhiteUnderTheTitle) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("урок.pdf")),
                  png = dir.filePath(QStringLiteral("холст.png"));
    std::istringstream in(std::string("title Квадратичная функция\n") + kDrawings);
    std::ostringstream transcript, err;
    ASSERT_EQ(runReplay(in, transcript, err, commandTable(), png.toStdString(), pdf.toStdString()), 0)
        << err.str();

    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList rows = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                 .mid(2);
    ASSERT_EQ(rows.size(), 2) << rows.join('\n').toStdString();  // sf and tp, none for the others
    for (const QString& row : rows) {
        const QStringList f = row.simplified().split(QLatin1Char(' '));
        EXPECT_EQ(f[3], QStringLiteral("1983"));
        EXPECT_EQ(f[8], QStringLiteral("image")) << "not lossless: " << row.toStdString();  // not jpeg
    }
    poppler(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("img"))});
    const QRgb face = Canvas::toRgb32(Canvas::kBackground);
    for (const char* name : {"img-000.png", "img-001.png"}) {
        const QImage image =
            QImage(dir.filePath(QString::fromUtf8(name))).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.pixel(image.width() - 1, 0), 0xFFFFFFFFu) << name;
        int grey = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) grey += image.pixel(x, y) == face;
        EXPECT_EQ(grey, 0) << name;
    }
    const QImage canvas(png);
    EXPECT_EQ(canvas.pixel(canvas.width() - 1, 0), face);  // the screen's colour

    // The hyperbola's picture is the canvas as tp left it, every pixel three
    // dots each way, the axes' digits as drawn and only the background white.
    const QString tpPng = dir.filePath(QStringLiteral("tp.png"));
    std::istringstream upToTp(
        "type Text5 1\ntype Text6 -5\ntype Text7 4\nrun dg\nrun sf\nrun sq\nanswer 1\nrun tp\n");
    ASSERT_EQ(runReplay(upToTp, transcript, err, commandTable(), tpPng.toStdString()), 0) << err.str();
    const QImage drawn = QImage(tpPng).convertToFormat(QImage::Format_RGB32);
    const QImage printed =
        QImage(dir.filePath(QStringLiteral("img-001.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(printed.size(), drawn.size() * 3);
    int differ = 0, inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb want = drawn.pixel(x, y) == face ? 0xFFFFFFFFu : drawn.pixel(x, y);
            inked += want != 0xFFFFFFFFu;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx) differ += printed.pixel(3 * x + dx, 3 * y + dy) != want;
        }
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(differ, 0);

    const QString text =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.startsWith(QStringLiteral("Квадратичная функция"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));

    // The command line's title before the script's; none at all: "Лист урока".
    const QString titled = dir.filePath(QStringLiteral("тема.pdf")),
                  plain = dir.filePath(QStringLiteral("лист.pdf"));
    std::istringstream again("title Квадратичная функция\nrun sq\n"), bare("run sq\n");
    ASSERT_EQ(runReplay(again, transcript, err, commandTable(), std::nullopt, titled.toStdString(),
                        std::string("Параболы")),
              0);
    ASSERT_EQ(runReplay(bare, transcript, err, commandTable(), std::nullopt, plain.toStdString()), 0);
    EXPECT_TRUE(poppler(QStringLiteral("pdftotext"), {titled, QStringLiteral("-")})
                    .startsWith(QStringLiteral("Параболы")));
    EXPECT_TRUE(poppler(QStringLiteral("pdftotext"), {plain, QStringLiteral("-")})
                    .startsWith(QStringLiteral("Лист урока")));
}

}  // namespace
}  // namespace aw
