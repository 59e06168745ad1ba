#pragma once
// The equations solved as a quadratic in t whose roots each give one x:
// x = back(t), for t = x³ (the sixth-degree equation) or t an angle (the
// trigonometric equation).

#include "core/form1.h"
#include "port/ui_port.h"

namespace aw {

struct BackSubstitution {
    Value (*back)(const Value& t) = nullptr;
    // Where the texts below go: each a message, or each the caption of Label15.
    enum class Where { Message, Label15 };
    Where where = Where::Message;
    const char* noRoot = "";    // d < 0
    const char* oneRoot = "";   // d = 0
    const char* twoRoots = "";  // d > 0
};

// The coefficient entry and sq, then by the sign of d the text for it and, for
// d = 0, x := back(x) shown in Label19 as "x ="; for d > 0, x1 := back(x1) and
// x2 := back(x2) shown in Label19 and Label20, with two decimals at most.
// Nothing more when sq refuses a = 0.
void solveThroughBackSubstitution(Form1& form, UiPort& ui, const BackSubstitution& how);

}  // namespace aw
