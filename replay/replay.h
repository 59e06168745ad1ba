#pragma once
// Replay mode: a session without a display. The script's answers stand in for
// the input boxes; every event of the session is written to a transcript.

#include <deque>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/form1.h"
#include "port/canvas_port.h"
#include "port/command_entry.h"
#include "sheet/printed_lines.h"

namespace aw {

class Sheet;
struct SheetEvent;

// A script that cannot go on (an input box with no answer queued, and so on).
class ReplayError {
public:
    explicit ReplayError(std::string message) : message_(std::move(message)) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// What a dump prints: every line, or the parts and single items it names.
// Parts are fields, labels, textboxes and canvas; an item is a field's,
// label's or text box's name ("x1", "Label16", "Text5").
class DumpSelection {
public:
    static DumpSelection everything() { return DumpSelection(); }
    // The words after "dump", separated by blanks; nothing when a word names no
    // part or item, with that word in unknown.
    static std::optional<DumpSelection> parse(const std::string& words, std::string& unknown);

    bool shows(const std::string& part, const std::string& item) const;

private:
    bool all_ = true;
    std::set<std::string> names_;  // parts and items
};

// The names of the fields a dump shows, in its order.
const std::vector<std::string>& dumpedFieldNames();

// The port of the replay: labels and text boxes kept in memory, answers from
// a queue, every event written to the transcript and, when it is given one,
// recorded on a sheet as the window would.
class ReplayPort : public CanvasPort {
public:
    explicit ReplayPort(std::ostream& transcript);

    void setSheet(Sheet* sheet) { sheet_ = sheet; }
    void queueAnswer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
    bool answersQueued() const { return !answers_.empty(); }
    // As if the user typed into the box: no event.
    void type(TextBox box, const std::string& text) { boxes_[static_cast<std::size_t>(box)] = text; }
    void dump(const Form1& form, const DumpSelection& what = DumpSelection::everything());

    void showMessage(const std::string& text) override;
    std::string ask(const std::string& prompt, const AskOptions& options) override;
    void setCaption(Label label, const std::string& text) override;
    std::string getText(TextBox box) override;
    void setText(TextBox box, const std::string& text) override;
    void offer(const std::string& name, const std::string& text) override;
    // Each value not shown elsewhere is written as an offer of its own.
    void offerTogether(Together together, const std::vector<Offered>& values) override;
    void commandStarted(const CommandEntry& command) override;
    void commandFinished(const CommandEntry& command) override;
    void commandFailed(const CommandEntry& command, const std::string& reason) override;

protected:
    void canvasCleared() override;
    void scaleSet(float left, float top, float right, float bottom) override;
    void penSet(int pixels) override;
    void lineDrawn(float x1, float y1, float x2, float y2, std::optional<Colour> colour) override;
    void circleDrawn(float cx, float cy, float r) override;
    void colouredPointPlotted(float x, float y, Colour colour) override;
    bool hearsPrintedLines() const override { return true; }
    void linePrinted(const std::string& text, PointF at) override;
    void labelPrinted(const std::string& text, PointF at) override;

private:
    void record(const SheetEvent& event);
    void writeOffer(const std::string& name, const std::string& text);
    void writePrint(const std::string& text, PointF at);

    std::ostream& out_;
    Sheet* sheet_ = nullptr;
    PrintedLines printed_;                            // for the sheet, taken at the run's next other event
    std::deque<std::optional<std::string>> answers_;  // nothing: a cancelled box
    std::string labels_[kLabelCount];
    std::string boxes_[kTextBoxCount];
};

// The exit statuses of a replay, which the program's command line shares.
enum ExitStatus : int {
    kExitSucceeded = 0,
    kExitBadInput = 2,      // a wrong command line, or a script that is wrong or cannot be read
    kExitOutputFailed = 3,  // the canvas's PNG, the sheet's PDF or the transcript could not be written
};

// Runs a script (replay/script.h); gives the exit status, with the reason (and
// the script's line) on err when it is not kExitSucceeded. The canvas is saved
// as PNG to canvasPng and the session's sheet as PDF to sheetPdf when they are
// given, also after a wrong line; a wrong script's status wins over a failed
// save. sheetTitle, when given, heads the sheet's pages whatever the script's
// title.
int runReplay(std::istream& script, std::ostream& transcript, std::ostream& err, const CommandTable& table,
              const std::optional<std::string>& canvasPng = std::nullopt,
              const std::optional<std::string>& sheetPdf = std::nullopt,
              const std::optional<std::string>& sheetTitle = std::nullopt);
// The same, with the session's sheet recorded on `sheet`.
int runReplay(std::istream& script, std::ostream& transcript, std::ostream& err, const CommandTable& table,
              Sheet& sheet, const std::optional<std::string>& canvasPng = std::nullopt,
              const std::optional<std::string>& sheetPdf = std::nullopt);

// A text in double quotes, so that one event stays one line for any reader:
// backslash and quote are escaped, and so are the control characters (\n, \r,
// \t, \0, \xNN for the other C0 controls and DEL, \u0085-style for the C1
// controls U+0080 to U+009F and for U+2028 and U+2029, which some readers take
// for line ends); a byte that is not part of well-formed UTF-8 is \xNN. The
// rest of UTF-8, Russian letters among it, stays as it is.
std::string transcriptQuoted(const std::string& text);

}  // namespace aw
