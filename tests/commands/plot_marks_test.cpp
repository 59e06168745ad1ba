// The points the frames name as they mark them: each mark once, whatever the
// number of points plotted.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "commands/registry.h"
#include "core/form1.h"
#include "replay/replay.h"

namespace aw {
namespace {

class MarkRecorder : public ReplayPort {
public:
    using ReplayPort::ReplayPort;
    void marked(const PlotMark& mark) override { marks.push_back(mark); }
    std::vector<PlotMark> marks;
};

// kind, name, x, text; the marks of one run, in order.
struct Seen {
    PlotMark::Kind kind;
    const char* name;
    double x;
    const char* text;
};

std::vector<PlotMark> marksOf(const char* a, const char* b, const char* c, const char* control,
                              std::vector<const char*> answers = {}) {
    std::ostringstream transcript;
    MarkRecorder port(transcript);
    Form1 f;
    f.a = Value(std::stod(a));
    f.b = Value(std::stod(b));
    f.c = Value(std::stod(c));
    for (const char* answer : answers) port.queueAnswer(std::string(answer));
    runCommand(*findCommand(commandTable(), control), f, port);
    return port.marks;
}

using K = PlotMark::Kind;

TEST(PlotMarks, EachFrameNamesWhatItMarked) {
    const struct {
        const char *a, *b, *c, *control;
        std::vector<const char*> answers;
        std::vector<Seen> seen;
    } cases[] = {
        // Two roots: the axes' crossing, then the roots as their labels read.
        {"1",
         "-5",
         "4",
         "sf",
         {},
         {{K::AxesCrossing, "", 0, "0"}, {K::Root, "x1", 4, "4.0"}, {K::Root, "x2", 1, "1.0"}}},
        // The vertex announced (in the frame before), the crossing, the vertex dot, the double root.
        {"1",
         "-4",
         "4",
         "sf",
         {},
         {{K::Vertex, "x", 2, "2.0"},
          {K::AxesCrossing, "", 0, "0"},
          {K::Vertex, "x", 2, "2.0"},
          {K::DoubleRoot, "x", 2, "2.0"}}},
        // Roots 10 and 11: the x axis from 8 to 14 does not reach the y axis.
        {"1", "-21", "110", "tp", {"1"}, {{K::Root, "x1", 11, "11.0"}, {K::Root, "x2", 10, "10.0"}}},
        // The cubic's frame from the vertex has no dot: the announcement only.
        {"1", "2", "5", "ax", {"1", "1"}, {{K::Vertex, "x", -1, "-1.0"}, {K::AxesCrossing, "", 0, "0"}}},
        // The click marks the origin.
        {"1", "-5", "4", "Picture1", {}, {{K::AxesCrossing, "", 0, "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.a + " " + c.b + " " + c.c);
        const std::vector<PlotMark> marks = marksOf(c.a, c.b, c.c, c.control, c.answers);
        ASSERT_EQ(marks.size(), c.seen.size());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].kind, c.seen[i].kind) << i;
            EXPECT_EQ(marks[i].name, c.seen[i].name) << i;
            EXPECT_DOUBLE_EQ(marks[i].x, c.seen[i].x) << i;
            EXPECT_EQ(marks[i].y, 0) << i;
            EXPECT_EQ(marks[i].text, c.seen[i].text) << i;
        }
    }
}

}  // namespace
}  // namespace aw
