// The properties of a linear function when the plotted range puts the test
// point xLeft − 1 at 0, where every function with u = 0 would look even.
// A session cannot set xLeft without a plotting command, so the state is set
// here directly.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/analysis/properties.h"
#include "replay/replay.h"

namespace {

struct Case {
    const char* k;
    const char* u;
    std::vector<std::string> printed;
};

std::vector<std::string> printedLines(const std::string& transcript) {
    std::vector<std::string> lines;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("print ", 0) == 0) lines.push_back(line.substr(6, line.find(" at ") - 6));
    return lines;
}

TEST(FunctionProperties, TestPointAwayFromZero) {
    const std::vector<Case> cases = {
        {"5", "0", {"\"функция нечетная\"", "\"функция возрастающая\""}},
        {"-2", "0", {"\"функция нечетная\"", "\"функция убывающая\""}},
        {"0", "0.1", {"\"функция четная\""}},
        {"0", "0", {"\"функция четная\"", "\"функция нечетная\""}},
        {"3", "1", {"\"функция возрастающая\""}},
    };
    for (const Case& c : cases) {
        aw::Form1 form;
        form.xLeft = 1.0;
        form.xRight = 4.0;
        std::ostringstream out;
        aw::ReplayPort port(out);
        port.queueAnswer("y=kx+u");
        port.queueAnswer(c.k);
        port.queueAnswer(c.u);
        aw::analyseFunctionProperties(form, port);
        EXPECT_EQ(printedLines(out.str()), c.printed) << "k = " << c.k << ", u = " << c.u;
        // The scratch value stays k·(xLeft − 1) + u, at x = 0.
        EXPECT_EQ(form.xVertex, aw::toSingle(aw::Value(std::stod(c.u)))) << "k = " << c.k;
        EXPECT_EQ(aw::toDouble(form.x), 4.0);
        EXPECT_EQ(aw::toDouble(form.x1), 3.0);
    }
}

}  // namespace
