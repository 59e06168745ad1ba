#pragma once
// Properties of a linear function: evenness, oddness, monotony.

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

void analyseFunctionProperties(Form1& form, UiPort& ui);

// The properties of y = k·x + u, from k and u as typed: what exact arithmetic
// gives at any point x ≠ 0.
struct LinearProperties {
    bool even, odd, increasing, decreasing;
};
LinearProperties linearProperties(const Value& k, const Value& u);

}  // namespace aw
