// The canvas raster: the user → pixel mapping, dots, lines, circles, printed
// lines and clearing.

#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>

#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "core/arithmetic_failure.h"
#include "port/canvas.h"
#include "replay/replay.h"

namespace aw {
namespace {

constexpr std::uint32_t kBlack = 0x000000, kRed = 0x0000FF;

// The pixels of the canvas that are not the background.
std::set<std::pair<int, int>> inked(const Canvas& c) {
    std::set<std::pair<int, int>> out;
    constexpr std::uint32_t bg = Canvas::kBackground;  // red in the low byte
    const QRgb background = qRgb(bg & 0xFF, (bg >> 8) & 0xFF, bg >> 16);
    for (int y = 0; y < c.image().height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(c.image().constScanLine(y));
        for (int x = 0; x < c.image().width(); ++x)
            if (row[x] != background) out.insert({x, y});
    }
    return out;
}

TEST(CanvasScale, StartsInTwipsOfTheInnerArea) {
    Canvas c;
    const Scale s = c.scale();
    EXPECT_EQ(s.left, 0);
    EXPECT_EQ(s.top, 0);
    EXPECT_EQ(s.right, Canvas::kWidth * 15);
    EXPECT_EQ(s.bottom, Canvas::kHeight * 15);
    c.plotPoint(150, 45, kBlack);  // 10 and 3 pixels in
    EXPECT_EQ(inked(c), (std::set<std::pair<int, int>>{{10, 3}}));
}

TEST(CanvasScale, MapsLinearlyOnEachAxis) {
    Canvas c;
    c.setScale(-4, 3, 6, -3);
    // (0, 0) lies 40 % of the width from the left and half-way down; y grows upward.
    EXPECT_DOUBLE_EQ(c.pixelX(0), 0.4 * Canvas::kWidth);
    EXPECT_DOUBLE_EQ(c.pixelY(0), 0.5 * Canvas::kHeight);
    EXPECT_DOUBLE_EQ(c.pixelX(-4), 0);
    EXPECT_DOUBLE_EQ(c.pixelX(6), Canvas::kWidth);
    EXPECT_DOUBLE_EQ(c.pixelY(3), 0);
    EXPECT_LT(c.pixelY(1), c.pixelY(0));
}

TEST(CanvasScale, AnAxisOfNoLengthSpansOneEachSide) {
    Canvas c;
    c.setScale(2, 0, 2, 0);
    const Scale s = c.scale();
    EXPECT_EQ(s.left, 1);
    EXPECT_EQ(s.right, 3);
    EXPECT_EQ(s.top, 1);  // y up, as the plots have it
    EXPECT_EQ(s.bottom, -1);
    c.setScale(0, 3e38f, 1, 3e38f);  // 1 is lost in the value: the nearest floats
    EXPECT_LT(c.scale().bottom, c.scale().top);
    EXPECT_TRUE(std::isfinite(c.pixelY(3e38f)));
}

TEST(CanvasDots, RoundDotsOfEachPenWidth) {
    // pen width → pixels across the middle row, and number of pixels
    const std::tuple<int, int, int> cases[] = {{1, 1, 1}, {2, 2, 4}, {5, 5, 21}, {7, 7, 37}};
    for (const auto& [pen, across, count] : cases) {
        Canvas c;
        c.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);  // one unit a pixel
        c.setPenWidth(pen);
        c.plotPoint(100.5f, 200.5f, kBlack);
        const auto px = inked(c);
        EXPECT_EQ(static_cast<int>(px.size()), count) << "pen " << pen;
        int row = 0;
        for (const auto& p : px) row += p.second == 200;
        EXPECT_EQ(row, across) << "pen " << pen;
        if (pen % 2 == 1 && pen > 1) {  // centred on the point's pixel
            EXPECT_TRUE(px.count({100, 200}));
            EXPECT_TRUE(px.count({100 - pen / 2, 200}));
            EXPECT_TRUE(px.count({100 + pen / 2, 200}));
            EXPECT_FALSE(px.count({100 - pen / 2, 200 - pen / 2}));  // round, not square
        }
    }
}

TEST(CanvasDots, ADotPartlyOutsideDrawsItsInsidePart) {
    Canvas c;
    c.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    c.setPenWidth(5);
    c.plotPoint(0.5f, 0.5f, kBlack);  // centre on the corner pixel: a quarter of the disc
    const auto px = inked(c);
    EXPECT_EQ(px.size(), 8u);  // rows 0..2 × columns 0..2 less the far corner
    EXPECT_TRUE(px.count({2, 1}));
    EXPECT_FALSE(px.count({2, 2}));
    Canvas d;
    d.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    d.setPenWidth(5);
    d.plotPoint(-1.5f, 100.5f, kBlack);  // centred 2 pixels out: only its rim is inside
    EXPECT_EQ(inked(d), (std::set<std::pair<int, int>>{{0, 99}, {0, 100}, {0, 101}}));
}

TEST(CanvasDots, OutsideDrawsNothingButMovesTheCurrentPoint) {
    Canvas c;
    c.setScale(-1, 1, 1, -1);
    c.plotPoint(1e30f, -3e38f, kBlack);
    EXPECT_TRUE(inked(c).empty());
    EXPECT_EQ(c.currentPoint().x, 1e30f);
    EXPECT_EQ(c.currentPoint().y, -3e38f);
}

TEST(CanvasDots, ARepeatedDotStillCoversWhatWasDrawnBetween) {
    Canvas c;
    c.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    c.setPenWidth(3);
    c.plotPoint(50.5f, 50.5f, kRed);
    c.drawLine(40, 50.5f, 60, 50.5f, kBlack);
    c.plotPoint(50.5f, 50.5f, kRed);
    EXPECT_EQ(c.pixel(50, 50), kRed);
    EXPECT_EQ(c.pixel(45, 50), kBlack);
}

// Dots of every pen width, straddling each edge and corner, draw exactly the
// part of the whole dot that lies on the canvas.
TEST(CanvasDots, ClippedDotsAreExactlyTheirInsidePart) {
    const float w = Canvas::kWidth, h = Canvas::kHeight;
    for (int pen = 1; pen <= 9; ++pen) {
        // The whole dot, drawn in the middle of the canvas.
        Canvas whole;
        whole.setScale(0, 0, w, h);  // one unit a pixel
        whole.setPenWidth(pen);
        whole.plotPoint(300.5f, 250.5f, kBlack);
        const auto disc = inked(whole);
        for (const float dx : {-4.0f, -2.5f, -1.0f, 0.0f, 1.25f, 3.0f}) {
            for (const float dy : {-3.0f, -0.5f, 0.0f, 2.0f, 4.5f}) {
                const std::pair<float, float> places[] = {
                    {0.5f + dx, 250.5f},     {w - 0.5f + dx, 250.5f}, {300.5f, 0.5f + dy},
                    {300.5f, h - 0.5f + dy}, {0.5f + dx, 0.5f + dy},  {w - 0.5f + dx, h - 0.5f + dy},
                };
                for (const auto& [x, y] : places) {
                    Canvas c;
                    c.setScale(0, 0, w, h);
                    c.setPenWidth(pen);
                    c.plotPoint(x, y, kBlack);
                    std::set<std::pair<int, int>> expected;
                    // A dot n pixels across is centred on its point: its left column
                    // is the floor of x − n/2 + 1/2.
                    const auto corner = [pen](float at) {
                        return static_cast<int>(std::floor(at - pen / 2.0 + 0.5));
                    };
                    const int shiftX = corner(x) - corner(300.5f), shiftY = corner(y) - corner(250.5f);
                    for (const auto& [px, py] : disc) {
                        const int qx = px + shiftX, qy = py + shiftY;
                        if (qx >= 0 && qx < Canvas::kWidth && qy >= 0 && qy < Canvas::kHeight)
                            expected.insert({qx, qy});
                    }
                    EXPECT_EQ(inked(c), expected) << "pen " << pen << " at " << x << ", " << y;
                }
            }
        }
    }
}

// Points handed over together draw what the same points draw one by one,
// each with nothing skipped (setting the pen forgets the last dot).
TEST(CanvasDots, ManyPointsAtOnceAsOneByOne) {
    std::vector<double> xy;
    for (int i = 0; i <= 4000; ++i) {
        const double x = -0.8 + i * 0.00165;
        xy.push_back(x);
        xy.push_back((x - 1) * (x - 4));  // leaves the window at both sides
    }
    for (int pen : {1, 2, 5}) {
        Canvas one, many;
        for (Canvas* c : {&one, &many}) {
            c->setScale(-0.8f, 2.88f, 5.8f, -2.88f);
            c->setPenWidth(pen);
        }
        const int n = static_cast<int>(xy.size() / 2);
        for (int i = 0; i < n; ++i) {
            one.setPenWidth(pen);
            one.plotPoint(static_cast<float>(xy[2 * i]), static_cast<float>(xy[2 * i + 1]), kBlack);
        }
        EXPECT_EQ(many.plotPoints(xy.data(), n, kBlack), n);
        EXPECT_TRUE(one.image() == many.image()) << "pen " << pen;
        EXPECT_EQ(one.currentPoint().x, many.currentPoint().x);
        EXPECT_EQ(one.currentPoint().y, many.currentPoint().y);
    }
}

// A dot at the place of the last is skipped only when it would change nothing.
TEST(CanvasDots, ARepeatedDotIsDrawnAgainInAnotherColourOrPen) {
    Canvas c;
    c.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    c.setPenWidth(3);
    c.plotPoint(50.5f, 50.5f, kRed);
    c.plotPoint(50.7f, 50.2f, kBlack);  // the same pixels, another colour
    EXPECT_EQ(c.pixel(50, 50), kBlack);
    c.setPenWidth(5);
    c.plotPoint(50.5f, 50.5f, kBlack);  // a wider dot
    EXPECT_EQ(c.pixel(52, 50), kBlack);
    c.setScale(0, 0, Canvas::kWidth / 2.0f, Canvas::kHeight / 2.0f);
    c.plotPoint(50.5f, 50.5f, kRed);  // the same numbers, another place
    EXPECT_EQ(c.pixel(101, 101), kRed);
}

// A point whose coordinates are no finite singles ends the stretch before it.
TEST(CanvasDots, ManyPointsStopAtOneThatIsNotFinite) {
    Canvas c;
    c.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    const double xy[] = {10.5, 10.5, 20.5, 20.5, 30.5, 1e300, 40.5, 40.5};
    EXPECT_EQ(c.plotPoints(xy, 4, kBlack), 2);
    EXPECT_EQ(inked(c), (std::set<std::pair<int, int>>{{10, 10}, {20, 20}}));
    EXPECT_EQ(c.currentPoint().x, 20.5f);
}

TEST(CanvasLines, WidthEndsAndClipping) {
    Canvas c;
    c.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    c.drawLine(10.5f, 20.5f, 30.5f, 20.5f, kBlack);  // 1 pixel wide, both ends drawn
    auto px = inked(c);
    EXPECT_EQ(px.size(), 21u);
    EXPECT_TRUE(px.count({10, 20}) && px.count({30, 20}));
    EXPECT_EQ(c.currentPoint().x, 30.5f);

    Canvas w;
    w.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    w.setPenWidth(5);
    w.drawLine(100.5f, 10.5f, 100.5f, 50.5f, kBlack);  // vertical, 5 wide
    px = inked(w);
    for (int x = 98; x <= 102; ++x) EXPECT_TRUE(px.count({x, 30})) << x;
    EXPECT_FALSE(px.count({97, 30}));
    EXPECT_FALSE(px.count({103, 30}));

    // A line far longer than the canvas is cut at its edges, quickly.
    Canvas a;
    a.setScale(-1, 1, 1, -1);
    a.setPenWidth(5);
    a.drawLine(-3e38f, 0, 3e38f, 0, kBlack);
    px = inked(a);
    EXPECT_TRUE(px.count({0, 262}) && px.count({Canvas::kWidth - 1, 262}));
    a.drawLine(0, 3e38f, 0, -3e38f, kBlack);
    px = inked(a);
    EXPECT_TRUE(px.count({330, 0}) && px.count({330, Canvas::kHeight - 1}));
}

TEST(CanvasCircles, ARingRoundInPixels) {
    Canvas c;
    c.setScale(0, 0, Canvas::kWidth / 2.0f, Canvas::kHeight);  // 2 pixels a unit across, 1 down
    c.drawCircle(100, 200.25f, 20, kBlack);                    // radius 40 pixels
    const auto px = inked(c);
    EXPECT_TRUE(px.count({200 + 40, 200}) || px.count({200 + 39, 200}));
    EXPECT_TRUE(px.count({200, 200 - 40}) || px.count({200, 200 - 39}));
    EXPECT_FALSE(px.count({200, 200}));
    EXPECT_FALSE(px.count({200 + 30, 200}));
    EXPECT_EQ(c.currentPoint().x, 100);
    Canvas huge;
    huge.setScale(-1, 1, 1, -1);
    huge.drawCircle(0, 0, 3e38f, kBlack);  // beyond every edge: nothing, and no hang
    EXPECT_TRUE(inked(huge).empty());
}

TEST(CanvasText, PrintedLinesRunDownFromTheCurrentPoint) {
    Canvas c;
    c.setScale(-4, 3, 6, -3);
    c.plotPoint(1, 1, kBlack);
    c.printLine(" 5 ", kBlack);
    // The next line starts at the left edge, one line height lower.
    const double down = Canvas::kLineHeight * 6.0 / Canvas::kHeight;
    EXPECT_EQ(c.currentPoint().x, -4);
    EXPECT_FLOAT_EQ(c.currentPoint().y, static_cast<float>(1 - down));
    c.printLine("next", kBlack);
    EXPECT_FLOAT_EQ(c.currentPoint().y, static_cast<float>(1 - 2 * down));
    EXPECT_FALSE(inked(c).empty());
}

TEST(CanvasClear, ErasesButKeepsScaleAndPen) {
    Canvas c;
    c.setScale(-4, 3, 6, -3);
    c.setPenWidth(7);
    c.plotPoint(1, 1, kBlack);
    c.clear();
    EXPECT_TRUE(inked(c).empty());
    EXPECT_EQ(c.scale().left, -4);
    EXPECT_EQ(c.penWidth(), 7);
    EXPECT_EQ(c.currentPoint().x, 0);
    EXPECT_EQ(c.currentPoint().y, 0);
}

// The smallest rectangle of pixels holding them all.
QRect boundsOf(const std::set<std::pair<int, int>>& px) {
    QRect r;
    for (const auto& [x, y] : px) r |= QRect(x, y, 1, 1);
    return r;
}

// At a pixel ratio of 2 the same picture in the same user coordinates, at
// twice the pixels each way, pens as wide in logical pixels.
TEST(CanvasPixelRatio, TwiceThePixelsHoldTheSamePicture) {
    const auto draw = [](Canvas& c, bool text) {
        c.setScale(-4, 3, 6, -3);
        c.setPenWidth(5);
        c.plotPoint(1, 1, kBlack);
        c.drawLine(-3, -2, 5, 2, kRed);
        c.setPenWidth(1);
        c.drawCircle(-1, 0, 1, kBlack);
        if (text) {
            c.plotPoint(2, -1, kBlack);
            c.printLine(" 5 ", kBlack);
        }
    };
    for (const bool text : {false, true}) {
        Canvas one, two;
        two.setPixelRatio(2);
        draw(one, text);
        draw(two, text);
        SCOPED_TRACE(text ? "with text" : "lines and dots");
        EXPECT_EQ(two.image().size(), one.image().size() * 2);
        EXPECT_EQ(two.image().deviceIndependentSize(), one.image().size());
        EXPECT_EQ(two.penWidth(), 1);
        const auto a = inked(one), b = inked(two);
        const QRect ra = boundsOf(a), rb = boundsOf(b);
        EXPECT_LE(std::abs(rb.left() - 2 * ra.left()), 2);
        EXPECT_LE(std::abs(rb.top() - 2 * ra.top()), 2);
        EXPECT_LE(std::abs(rb.right() - 2 * ra.right() - 1), 2);
        EXPECT_LE(std::abs(rb.bottom() - 2 * ra.bottom() - 1), 2);
        EXPECT_GT(b.size(), 3 * a.size());
        EXPECT_LT(b.size(), 5 * a.size());
    }
    // A pixel of the red line, at (1, 0), at both ratios.
    Canvas one, two;
    two.setPixelRatio(2);
    draw(one, false);
    draw(two, false);
    const double x = one.pixelX(1), y = one.pixelY(0);
    EXPECT_EQ(one.pixel(static_cast<int>(x), static_cast<int>(y)), kRed);
    EXPECT_EQ(two.pixel(static_cast<int>(2 * x), static_cast<int>(2 * y)), kRed);
}

// A window moved to a screen of another ratio keeps what was drawn.
TEST(CanvasPixelRatio, AChangedRatioKeepsTheDrawing) {
    Canvas c;
    c.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    c.setPenWidth(7);
    c.plotPoint(100.5f, 200.5f, kBlack);
    c.setPixelRatio(2);
    EXPECT_EQ(c.pixel(201, 401), kBlack);
    EXPECT_EQ(c.penWidth(), 7);
    c.plotPoint(300.5f, 200.5f, kBlack);
    std::set<std::pair<int, int>> newDot;
    for (const auto& p : inked(c))
        if (p.first > 400) newDot.insert(p);
    EXPECT_EQ(boundsOf(newDot), QRect(594, 394, 14, 14));  // 7 logical pixels across
}

// The port: a stretch of points with one beyond single precision draws and
// counts the points before it, then fails as that point would alone.
TEST(CanvasPortPoints, APointBeyondSinglePrecisionFailsAfterThoseBefore) {
    std::ostringstream transcript;
    ReplayPort port(transcript);
    port.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    const double xy[] = {10.5, 10.5, 20.5, 20.5, 4e38, 30.5, 40.5, 40.5};
    try {
        port.plotPoints(xy, 4);
        ADD_FAILURE() << "no failure";
    } catch (const ArithmeticFailure& failure) {
        EXPECT_EQ(failure.reason(), reason::kSingleRange);
    }
    EXPECT_EQ(port.pointsPlotted(), 2);
    EXPECT_EQ(inked(port.canvas()), (std::set<std::pair<int, int>>{{10, 10}, {20, 20}}));
    port.plotPoints(xy + 6, 1);
    EXPECT_EQ(port.pointsPlotted(), 3);
}

// A copy of the image keeps its pixels whatever is drawn afterwards, printed
// lines included (the canvas keeps one painter for them).
TEST(CanvasImage, ACopyTakenBeforeDrawingStaysAsItWas) {
    Canvas c;
    c.setScale(-4, 3, 6, -3);
    c.setPenWidth(5);
    c.plotPoint(1, 1, kBlack);
    c.printLine("before", kBlack);
    const QImage copy = c.image();
    const QImage kept = copy.copy();  // its own pixels, to compare with
    c.plotPoint(-1, -1, kRed);
    c.drawLine(-4, 0, 6, 0, kBlack);
    c.drawCircle(0, 0, 2, kRed);
    c.printLine("after", kBlack);
    c.plotPoint(2, 2, kBlack);
    EXPECT_TRUE(copy == kept);
    EXPECT_FALSE(c.image() == kept);
    c.clear();
    EXPECT_TRUE(copy == kept);
}

// The sieve only ever passes over points that the canvas's own test finds
// changing nothing, next to the last dot, at the canvas's edges and on the
// pixel boundaries between; and it does pass over most of them.
TEST(CanvasSieve, PassesOverOnlyWhatChangesNothing) {
    struct Case {
        Scale scale;
        int pen;
        bool useful = true;  // a window near the single range's end gets no sure boxes
    };
    const Case cases[] = {
        {{-0.8f, 2.88f, 5.8f, -2.88f}, 5},
        {{-276, 67712, 736, -67712}, 5},
        {{0, 0, 9915, 7860}, 1},
        {{1e6f, -3, 1e6f + 0.5f, 3}, 7},
        {{-1e-30f, 1e-30f, 1e-30f, -1e-30f}, 2},
        {{-3e38f, 3e38f, 3e38f, -3e38f}, 5, false},
        {{5, -2, 5, -2}, 3},
    };
    std::mt19937 random(7);
    // One canvas through all the windows: what it worked out in one must not
    // be taken for the next.
    Canvas c;
    for (const Case& k : cases) {
        c.setScale(k.scale.left, k.scale.top, k.scale.right, k.scale.bottom);
        c.setPenWidth(k.pen);
        const Scale s = c.scale();
        const double w = static_cast<double>(s.right) - s.left, h = static_cast<double>(s.bottom) - s.top;
        int passed = 0, tried = 0;
        for (int dot = 0; dot < 40; ++dot) {
            std::uniform_real_distribution<double> across(-0.2, 1.2);
            const float dx = static_cast<float>(s.left + across(random) * w);
            const float dy = static_cast<float>(s.top + across(random) * h);
            c.plotPoint(dx, dy, kBlack);
            const PointSieve sieve = c.sieve(kBlack);
            // Near the dot, in steps of a fraction of a pixel, and exactly on the
            // user coordinates of pixel edges.
            std::uniform_real_distribution<double> near(-3, 3);
            for (int i = 0; i < 400; ++i) {
                double x = dx + near(random) * w / Canvas::kWidth,
                       y = dy + near(random) * h / Canvas::kHeight;
                if (i % 4 == 0)
                    x = s.left + std::round((x - s.left) / w * Canvas::kWidth) * w / Canvas::kWidth;
                if (i % 4 == 1)
                    y = s.top + std::round((y - s.top) / h * Canvas::kHeight) * h / Canvas::kHeight;
                if (!std::isfinite(x) || !std::isfinite(y) || !fitsSingle(x)) continue;
                ++tried;
                if (!sieve.changesNothing(x, y)) continue;
                ++passed;
                EXPECT_FALSE(c.changesPixels(static_cast<float>(x), static_cast<float>(y), kBlack))
                    << "scale " << s.left << ' ' << s.top << ' ' << s.right << ' ' << s.bottom << " pen "
                    << k.pen << " point " << x << ' ' << y;
            }
        }
        if (k.useful) {
            EXPECT_GT(passed, tried / 4) << "scale " << s.left << ' ' << s.right;
        }
    }
    // Another colour is never on the last dot.
    c.clear();
    c.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    c.setPenWidth(1);
    c.plotPoint(10.5f, 10.5f, kBlack);
    EXPECT_TRUE(c.sieve(kBlack).changesNothing(10.5, 10.5));
    EXPECT_FALSE(c.sieve(kRed).changesNothing(10.5, 10.5));
    EXPECT_TRUE(c.sieve(kRed).changesNothing(-10, 10.5));    // off the canvas in any colour
    EXPECT_FALSE(c.sieve(kRed).changesNothing(-10, 1e300));  // beyond single precision: the canvas fails it
}

// Numbers are printed from a table of their glyphs, blended into the pixels
// or drawn later together; the pixels are the toolkit's own text, also where
// lines overlap, run off an edge, lie over colours or have black dots drawn
// between them.
TEST(CanvasText, PrintedNumbersAreTheToolkitsText) {
    std::mt19937 random(11);
    std::vector<std::pair<QPoint, std::string>> lines;
    for (int i = 0; i < 400; ++i) {
        const int n = static_cast<int>(random() % 200001) - 100000;
        std::string text = i % 3 ? " " + std::to_string(n) + " " : std::to_string(n / 7.0);
        if (i % 50 == 0) text = "1E+20 -1,5 +2";
        if (i % 50 == 1) text = "x1 =4,0";  // letters: the toolkit lays the line out
        lines.push_back(
            {QPoint(static_cast<int>(random() % 700) - 30, static_cast<int>(random() % 560) - 20), text});
    }
    const auto byToolkit = [&lines](QImage& image) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(12);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        for (const auto& [at, text] : lines)
            p.drawText(QRect(at.x(), at.y(), 1 << 20, Canvas::kLineHeight),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(text));
    };
    const auto byCanvas = [&lines](Canvas& c) {
        for (const auto& [at, text] : lines) {
            c.moveTo(static_cast<float>(at.x()), static_cast<float>(at.y()));
            c.printLine(text, kBlack);
        }
    };
    QImage expected(Canvas::kWidth, Canvas::kHeight, QImage::Format_RGB32);
    const QColor background(Canvas::kBackground & 0xFF, (Canvas::kBackground >> 8) & 0xFF,
                            (Canvas::kBackground >> 16) & 0xFF);
    expected.fill(background);
    byToolkit(expected);
    Canvas c;
    c.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    byCanvas(c);
    EXPECT_TRUE(c.image() == expected);

    // Over dots of random colours, as over a plot drawn before.
    Canvas coloured;
    coloured.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
    coloured.setPenWidth(7);
    for (int i = 0; i < 20000; ++i)
        coloured.plotPoint(static_cast<float>(random() % Canvas::kWidth),
                           static_cast<float>(random() % Canvas::kHeight), random() & 0xFFFFFF);
    QImage overColours = coloured.image().copy();
    byToolkit(overColours);
    byCanvas(coloured);
    EXPECT_TRUE(coloured.image() == overColours);

    // Black dots between the lines, as the canvas click draws them: the same
    // pixels as when each line is drawn at once (reading the image draws it).
    Canvas waiting, atOnce;
    for (Canvas* k : {&waiting, &atOnce}) {
        k->setScale(0, 0, Canvas::kWidth, Canvas::kHeight);
        k->setPenWidth(5);
    }
    for (const auto& [at, text] : lines)
        for (Canvas* k : {&waiting, &atOnce}) {
            k->plotPoint(static_cast<float>(at.x() + 3), static_cast<float>(at.y() + 6), kBlack);
            k->printLine(text, kBlack);
            if (k == &atOnce) (void)k->image();
        }
    EXPECT_TRUE(waiting.image() == atOnce.image());
}

}  // namespace
}  // namespace aw
