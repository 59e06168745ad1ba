#pragma once
// The shared state of the main window: the fields through which the commands
// hand their results to each other.

#include "core/value.h"

namespace aw {

struct Form1 {
    Value a, b, c;              // the trinomial a·x² + b·x + c
    Value d;                    // discriminant of the last quadratic solved
    Value x, x1, x2;            // roots; x is also the plotting counter
    Value xLeft, xRight;        // the plotted range
    Value aText, bText, cText;  // the coefficients as typed
    float xVertex = 0;          // scratch number of the plotting commands
};

}  // namespace aw
