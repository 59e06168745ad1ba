#pragma once
// The marks of the frame in force: the roots, vertices and axes' crossing the
// drawing commands named, for the pointer's readout. A run that sets a scale
// draws a new frame, so the marks of earlier runs go then (those it made
// before, in the frame it replaces, stay with it); clearing the canvas takes
// them all. Marks are held in user coordinates and placed by the scale in
// force, as the readout's coordinates are.

#include <vector>

#include <QPointF>

#include "port/plot_mark.h"

namespace aw {

class Canvas;

class PlotMarks {
public:
    void runStarted() { firstOfRun_ = marks_.size(); }
    void scaleSet();
    void cleared();
    // A mark already held (the canvas clicked twice) is not held again.
    void add(const PlotMark& mark);

    // Whether a command has set the canvas's scale since the window opened:
    // before, its coordinates are the twips no user thinks in.
    bool scaleSetByCommand() const { return scaled_; }
    const std::vector<PlotMark>& marks() const { return marks_; }

    // The mark nearest to a point of the canvas's inner area (logical
    // pixels) within radius pixels, and of two as near the one of the more
    // telling kind; nullptr when none is.
    const PlotMark* near(const Canvas& canvas, QPointF at, double radius) const;

private:
    std::vector<PlotMark> marks_;
    std::size_t firstOfRun_ = 0;  // the marks before it are those of earlier runs
    bool scaled_ = false;
};

// Where a point of user coordinates lies on the canvas's inner area, in
// logical pixels, by the scale in force.
QPointF canvasPixelOf(const Canvas& canvas, double x, double y);

}  // namespace aw
