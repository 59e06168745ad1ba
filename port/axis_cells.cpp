#include "port/axis_cells.h"

#include <algorithm>

namespace aw {

void AxisCells::set(double scale, double origin, int first, int endPixel) {
    firstPixel_ = first;
    endPixel_ = endPixel;
    ready_ = false;
    perPixel_ = 1 / scale;
    from_ = origin;
    // Rounding in the mapping: a few units in the last place of its larger term.
    slack_ = 1e-9 + (std::abs(first) + std::abs(endPixel) + 2 * std::fabs(origin)) * 0x1p-45;
    const Interval all = user(first - slack_, endPixel + slack_);
    sure_ = std::max(std::fabs(all.low), std::fabs(all.high)) < 1e37 && slack_ < 0.25;
    onCanvas_ = sure_ ? Interval{singleBelow(all.low), singleAbove(all.high)} : Interval{-HUGE_VAL, HUGE_VAL};
}

void AxisCells::workCells() const {
    cells_.resize(static_cast<std::size_t>(std::max(0, endPixel_ - firstPixel_)));
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i] = workCell(firstPixel_ + static_cast<int>(i));
    ready_ = true;
}

}  // namespace aw
