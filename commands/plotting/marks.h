#pragma once
// What the frames tell the front ends they marked: the roots, the vertex and
// the double root on the x axis, and the axes' crossing. Once per mark, so
// that the plotting runs stay as fast as they are.

#include "core/value.h"
#include "port/ui_port.h"

namespace aw {

// (at, 0), just drawn, marked as the kind named, with the value written as the
// roots' labels write it ("#0.0#").
void markOnXAxis(UiPort& ui, PlotMark::Kind kind, const char* name, const Value& at);
// The origin (0, 0), just drawn.
void markOrigin(UiPort& ui);
// The origin, when the x axis drawn from `from` to `to` passes it; the y axis
// of every frame does.
void markAxesCrossing(UiPort& ui, const Value& from, const Value& to);

}  // namespace aw
