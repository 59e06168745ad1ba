// Lines and circles pixel by pixel: small cases drawn one unit a pixel, each
// compared with its picture ('#' inked, '.' background) and with nothing
// inked outside it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "port/canvas.h"

namespace aw {
namespace {

enum Kind { Line, Circle };

struct Shape {
    const char* what;
    int pen;
    Kind kind;
    // A line from (at[0], at[1]) to (at[2], at[3]); a circle about (at[0], at[1])
    // of radius at[2]. Pixel (i, j) spans i ≤ x < i + 1, j ≤ y < j + 1, relative
    // to the picture's top-left corner.
    float at[4];
    // One row a line, blanks before each row ignored.
    const char* picture;
};

std::vector<std::string> rows(const char* picture) {
    std::vector<std::string> out;
    std::istringstream in(picture);
    for (std::string line; std::getline(in, line);) {
        line.erase(0, line.find_first_not_of(' '));
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

// Where the pictures stand on the canvas: far enough in that no dot is cut.
constexpr int kLeft = 20, kTop = 30;

std::vector<std::string> drawn(const Shape& s, const std::vector<std::string>& picture, int* inkedOutside) {
    Canvas c;
    c.setScale(0, 0, Canvas::kWidth, Canvas::kHeight);  // one unit a pixel, y down
    c.setPenWidth(s.pen);
    if (s.kind == Line)
        c.drawLine(s.at[0] + kLeft, s.at[1] + kTop, s.at[2] + kLeft, s.at[3] + kTop, 0);
    else
        c.drawCircle(s.at[0] + kLeft, s.at[1] + kTop, s.at[2], 0);
    const int w = static_cast<int>(picture[0].size()), h = static_cast<int>(picture.size());
    std::vector<std::string> out(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.'));
    *inkedOutside = 0;
    for (int y = 0; y < Canvas::kHeight; ++y) {
        for (int x = 0; x < Canvas::kWidth; ++x) {
            if (c.pixel(x, y) == Canvas::kBackground) continue;
            const int i = x - kLeft, j = y - kTop;
            if (i >= 0 && i < w && j >= 0 && j < h)
                out[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = '#';
            else
                ++*inkedOutside;
        }
    }
    return out;
}

void expectPictures(const std::vector<Shape>& shapes) {
    for (const Shape& s : shapes) {
        int outside = 0;
        const std::vector<std::string> picture = rows(s.picture);
        EXPECT_EQ(drawn(s, picture, &outside), picture) << s.what;
        EXPECT_EQ(outside, 0) << s.what;
    }
}

// Bresenham from the first end's pixel to the last's, a dot of the pen at
// every step. Where the true line passes half-way between two pixels, the step
// goes to the side away from the start, so a line and its reverse may differ.
TEST(CanvasLinePixels, SmallLinesPixelByPixel) {
    // clang-format off
    expectPictures({
        {"shallow, left to right", 1, Line, {0.5, 0.5, 4.5, 2.5},
            R"(
            #.....
            .##...
            ...##.
            ......
            )"},
        {"the same line, right to left", 1, Line, {4.5, 2.5, 0.5, 0.5},
            R"(
            ##....
            ..##..
            ....#.
            ......
            )"},
        {"steep, downwards", 1, Line, {0.5, 0.5, 2.5, 4.5},
            R"(
            #...
            .#..
            .#..
            ..#.
            ..#.
            ....
            )"},
        {"the same line, upwards", 1, Line, {2.5, 4.5, 0.5, 0.5},
            R"(
            #...
            #...
            .#..
            .#..
            ..#.
            ....
            )"},
        {"diagonal", 1, Line, {0.5, 0.5, 3.5, 3.5},
            R"(
            #....
            .#...
            ..#..
            ...#.
            .....
            )"},
        {"the other diagonal", 1, Line, {3.5, 0.5, 0.5, 3.5},
            R"(
            ...#.
            ..#..
            .#...
            #....
            .....
            )"},
        {"a single point", 1, Line, {1.5, 1.5, 1.5, 1.5},
            R"(
            ...
            .#.
            ...
            )"},
        {"ends inside their pixels", 1, Line, {0.1, 0.9, 7.9, 3.2},
            R"(
            ##.......
            ..##.....
            ....##...
            ......##.
            .........
            )"},
        {"two pixels wide", 2, Line, {1.5, 1.5, 5.5, 1.5},
            R"(
            ........
            .######.
            .######.
            ........
            )"},
        {"three pixels wide, slanted", 3, Line, {2.5, 2.5, 8.5, 4.5},
            R"(
            ...........
            .####......
            .#######...
            .#########.
            ...#######.
            ......####.
            ...........
            )"}
    });
    // clang-format on
}

// A ring pen pixels wide: the pixels whose centres lie within pen/2 of the
// circle, edges included.
TEST(CanvasCirclePixels, SmallCirclesPixelByPixel) {
    // clang-format off
    expectPictures({
        {"radius 1", 1, Circle, {2.5, 2.5, 1},
            R"(
            .....
            .###.
            .#.#.
            .###.
            .....
            )"},
        {"radius 3 about a pixel corner", 1, Circle, {4, 4, 3},
            R"(
            ........
            ..####..
            .#....#.
            .#....#.
            .#....#.
            .#....#.
            ..####..
            ........
            )"},
        {"radius 3.5 about a pixel centre", 1, Circle, {4.5, 4.5, 3.5},
            R"(
            ....#....
            ..#####..
            .#.....#.
            .#.....#.
            ##.....##
            .#.....#.
            .#.....#.
            ..#####..
            ....#....
            )"},
        {"radius 4, two pixels wide", 2, Circle, {5, 5, 4},
            R"(
            ...####...
            .########.
            .##....##.
            ##......##
            ##......##
            ##......##
            ##......##
            .##....##.
            .########.
            ...####...
            )"},
        {"radius 2, three pixels wide: filled", 3, Circle, {4, 4, 2},
            R"(
            ........
            ..####..
            .######.
            .######.
            .######.
            .######.
            ..####..
            ........
            )"}
    });
    // clang-format on
}

}  // namespace
}  // namespace aw
