#pragma once
// The only way a command reaches the user: message and input boxes, the
// labels and text boxes of the window, the results panel and the canvas.
// Every operation is called from inside a running command and returns when
// the user has closed the box, if it opens one.

#include <optional>
#include <string>
#include <vector>

#include "core/value.h"
#include "port/colours.h"
#include "port/controls.h"
#include "port/dot_raster.h"
#include "port/plot_mark.h"

namespace aw {

struct AskOptions {
    std::optional<std::string> defaultText;
    std::optional<int> xPos;  // twips from the screen's left edge; centred when absent
    std::optional<int> yPos;  // twips from the screen's top edge; a third down when absent
};

struct CommandEntry;

// A result offered for display: its name ("x1") and its text.
struct Offered {
    std::string name, text;
    // Already shown in a label of the window; given only so that the values
    // offered with it read as one solution.
    bool shownElsewhere = false;
};

// How values offered at once read together.
enum class Together {
    Solution,  // the coordinates of one solution: "x = 3.0; y = 2.0"
    Roots,     // every root found of the equation asked for
};

class UiPort {
public:
    virtual ~UiPort() = default;

    // A modal box with the text and an OK button.
    virtual void showMessage(const std::string& text) = 0;
    // A modal input box; OK gives the text as typed, Cancel the empty text.
    virtual std::string ask(const std::string& prompt, const AskOptions& options) = 0;
    std::string askText(const std::string& prompt) { return ask(prompt, {}); }
    std::string askText(const std::string& prompt, const std::string& defaultText) {
        return ask(prompt, AskOptions{defaultText, std::nullopt, std::nullopt});
    }
    std::string askText(const std::string& prompt, const AskOptions& options) { return ask(prompt, options); }

    virtual void setCaption(Label label, const std::string& text) = 0;
    virtual std::string getText(TextBox box) = 0;
    virtual void setText(TextBox box, const std::string& text) = 0;
    // A result that has no field of its own in the window, such as a root
    // named "x1"; it goes to the results panel, under the run's header.
    virtual void offer(const std::string& name, const std::string& text) = 0;
    // Values that belong together, offered at once; each one not shown
    // elsewhere goes on as offer would take it, unless the front end shows
    // them together.
    virtual void offerTogether(Together, const std::vector<Offered>& values) {
        for (const Offered& v : values)
            if (!v.shownElsewhere) offer(v.name, v.text);
    }

    // The canvas. Coordinates and lengths are converted to single precision
    // first; a value beyond that range is an arithmetic failure.
    virtual void clearCanvas() = 0;
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    virtual void setPenWidth(int pixels) = 0;
    // Without a colour, lines and points take the drawing colour (black).
    virtual void drawLine(double x1, double y1, double x2, double y2,
                          std::optional<Colour> colour = std::nullopt) = 0;
    virtual void plotPoint(double x, double y, std::optional<Colour> colour = std::nullopt) = 0;
    // plotPoint (xy[2i], xy[2i + 1]) without a colour for i from 0 to n − 1,
    // in order, in one call.
    virtual void plotPoints(const double* xy, int n) {
        for (int i = 0; i < n; ++i) plotPoint(xy[2 * i], xy[2 * i + 1]);
    }
    virtual void drawCircle(double cx, double cy, double r) = 0;
    // A text unchanged; a number as " 5 " or "-5 ".
    virtual void printLine(const Value& value) = 0;
    // A line that labels a mark (a root's abscissa, a tick's number), printed
    // as printLine prints it; unlike other printed lines it is no answer of
    // the run, and the lesson sheet leaves it out.
    virtual void printLabel(const Value& value) { printLine(value); }
    // The point just drawn is a root, the vertex or the like, as named. A
    // frame tells it once per mark, never per plotted point; it draws
    // nothing, and by default nothing hears of it.
    virtual void marked(const PlotMark& mark) { (void)mark; }

    // What a plotting run draws with so that it need not hand on every
    // point: the canvas's dots in the drawing colour, to draw plotPoint's
    // pixels without a colour directly until it gives them back with
    // dotsReturned, calling nothing else meanwhile. None by default: every
    // point goes to plotPoint.
    virtual DotRaster* dotsForRun() { return nullptr; }
    // The run plotted count points with the dots, (x, y) the last.
    virtual void dotsReturned(long long count, float x, float y) { (void)count, (void)x, (void)y; }

    // A long run tells now and then the fraction of it done. The window shows
    // it once the command has run a while; the user may stop the command
    // there, and it then ends as an arithmetic failure (reason::kStopped).
    virtual void progress(double fraction) { (void)fraction; }

    // Called by the dispatch around every command.
    virtual void commandStarted(const CommandEntry& command) = 0;
    virtual void commandFinished(const CommandEntry& command) = 0;
    virtual void commandFailed(const CommandEntry& command, const std::string& reason) = 0;
};

}  // namespace aw
