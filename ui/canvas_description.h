#pragma once
// What the canvas shows, in words, for assistive technology: the lines the
// last run that drew printed on it ("Телевизор смотрит Даша; Телевизор
// смотрит Глеб"), or else the frame in force with its marks ("график:
// квадратичная функция, корни 1.0 и 4.0"), or what the last run drew.

#include <string>
#include <vector>

#include <QString>

#include "port/plot_mark.h"

namespace aw {

// Follows the runs as the window's port hears them, and words the canvas
// after each.
class CanvasDescription {
public:
    // The lines of a run kept for the words; the rest are counted.
    static constexpr std::size_t kLinesNamed = 8;

    void runStarted(const std::string& caption);
    void scaleSet();  // the run draws a new frame
    void cleared();
    void drew() { drew_ = true; }
    // A line the run printed, not a mark's label.
    void printed(const std::string& text);
    // The words once the run has ended, from the marks of the frame in force
    // and the points the run plotted; empty for an empty canvas.
    void runFinished(const std::vector<PlotMark>& marks, long long points);
    const QString& words() const { return words_; }

private:
    std::string caption_;  // of the run
    std::vector<std::string> lines_;
    long long printed_ = 0;
    bool drew_ = false, cleared_ = false, framed_ = false;
    std::string frameCaption_;  // of the run that drew the frame in force; empty once cleared
    bool frameCurve_ = false;   // that run plotted a curve, not only dots and lines
    QString words_;
};

}  // namespace aw
