#pragma once
// A point that a drawing command marked on the canvas and named: a root, a
// double root, the vertex, the axes' crossing. The front ends read the marks
// beside the picture (the pointer's readout, the canvas's description); the
// picture itself is the same with or without them.

#include <string>

namespace aw {

struct PlotMark {
    enum class Kind { Root, DoubleRoot, Vertex, AxesCrossing };
    Kind kind = Kind::Root;
    std::string name;     // as the window names the value: "x1", "x"; empty for the axes' crossing
    double x = 0, y = 0;  // in the coordinates the mark was drawn in
    std::string text;     // the value as the command wrote it: "4.0"
};

}  // namespace aw
