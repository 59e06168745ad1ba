// The counted loop: its passes, the counter it leaves, and loops that could not end.

#include <gtest/gtest.h>

#include <vector>

#include "core/arithmetic_failure.h"
#include "core/counted_loop.h"
#include "core/number_text.h"

namespace aw {
namespace {

struct LoopCase {
    Value start, end, step;
    std::vector<std::string> passes;
    // Text of the counter once the loop has ended. In the 0 to 0.3 case the third addition gives
    // 0.30000000000000004, past the end, so there is no fourth pass, though the text still rounds
    // to "0.3".
    const char* after;
};

TEST(CountedLoop, PassesAndFinalCounter) {
    const LoopCase cases[] = {
        {Value(0), Value(1), Value(0.5), {"0", "0.5", "1"}, "1.5"},
        {Value(3), Value(1), Value(1), {}, "3"},
        {Value(0), Value(), Value(1), {"0"}, "1"},
        {Value(), Value(), Value(1), {""}, "1"},
        {Value(3), Value(1), Value(-1), {"3", "2", "1"}, "0"},
        {Value(-0.8), Value(5.8), Value(1), {"-0.8", "0.2", "1.2", "2.2", "3.2", "4.2", "5.2"}, "6.2"},
        // repeated addition: the rounding of the step accumulates
        {Value(0.0), Value(0.3), Value(0.1), {"0", "0.1", "0.2"}, "0.3"},
    };
    for (const auto& c : cases) {
        // Starts as a text so that a loop with no passes, 3 to 1 by 1, shows that the counter is
        // still set to its start.
        Value counter("untouched");
        std::vector<std::string> seen;
        countedLoop(counter, c.start, c.end, c.step, [&] { seen.push_back(numberText(counter)); });
        EXPECT_EQ(seen, c.passes) << numberText(c.start) << " to " << numberText(c.end);
        EXPECT_EQ(numberText(counter), c.after);
    }
}

TEST(CountedLoop, BoundsAreFixedBeforeTheFirstPass) {
    Value counter, end(2), step(1);
    int passes = 0;
    countedLoop(counter, Value(0), end, step, [&] {
        // Captured by reference: were the bounds read again on each pass, there would be far more
        // than the three passes 0, 1 and 2.
        end = 100;
        step = 0.001;
        ++passes;
    });
    EXPECT_EQ(passes, 3);
}

TEST(CountedLoop, ABodyThatMovesTheCounterChangesTheNextPasses) {
    Value counter;
    int passes = 0;
    countedLoop(counter, Value(0), Value(10), Value(1), [&] {
        ++passes;
        // The step is added to whatever the body leaves: 0 becomes 4, then 5; 10 becomes 14, then
        // 15, which is past the end.
        counter = counter + 4;
    });
    EXPECT_EQ(passes, 3);  // 0, 5 and 10
    EXPECT_EQ(numberText(counter), "15");
}

TEST(CountedLoop, LoopsThatCouldNotEndAreFailures) {
    Value counter;
    int passes = 0;
    const auto body = [&] { ++passes; };
    EXPECT_THROW(countedLoop(counter, Value(0), Value(1), Value(0), body), ArithmeticFailure);
    // Doubles near 1e17 lie 16 apart, so adding 1 leaves the counter where it was.
    EXPECT_THROW(countedLoop(counter, Value(1e17), Value(2e17), Value(1), body), ArithmeticFailure);
    EXPECT_THROW(countedLoop(counter, Value(-1e300), Value(1e300), Value(1.0), body), ArithmeticFailure);
    // 0 to 200 needs 201 passes, over the limit of 100 given last.
    EXPECT_THROW(countedLoop(counter, Value(0), Value(200), Value(1), body, 100), ArithmeticFailure);
    EXPECT_EQ(passes, 0);  // stopped before the first pass
    // Exactly 100 passes, 0 to 99: the limit itself is still allowed.
    EXPECT_NO_THROW(countedLoop(counter, Value(0), Value(99), Value(1), body, 100));
    EXPECT_EQ(passes, 100);
}

}  // namespace
}  // namespace aw
