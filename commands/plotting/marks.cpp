/*
 * Reports marks on the x axis to the port, each with its kind, name, position and text.
 */
#include "commands/plotting/marks.h"

#include <algorithm>

#include "core/number_text.h"

namespace aw {

void markOnXAxis(UiPort& ui, PlotMark::Kind kind, const char* name, const Value& at) {
    ui.marked({kind, name, toDouble(at), 0, formatNumber(at, Decimals::OneOrTwo)});
}

void markOrigin(UiPort& ui) { ui.marked({PlotMark::Kind::AxesCrossing, "", 0, 0, "0"}); }

void markAxesCrossing(UiPort& ui, const Value& from, const Value& to) {
    const double a = toDouble(from), b = toDouble(to);
    // A reversed range counts too: 5.8 down to −0.8 holds 0.
    if (std::min(a, b) <= 0 && 0 <= std::max(a, b)) markOrigin(ui);
}

}  // namespace aw
