#pragma once
// The statements of a script, one a line, read alike by the replay and by the
// window when it plays an example or brings a kept lesson back:
//   answer TEXT      the next input box's answer: the rest of the line as it is
//   cancel           the next input box is cancelled
//   type BOX TEXT    TEXT in the text box, as if the user typed it
//   run NAME         the command of a control: a menu entry, a button, Picture1
//   dump [WORDS]     the replay prints fields, labels, text boxes, the canvas
//   title TEXT       the lesson's title, the heading of the sheet's pages
//   time HH:MM       the time on the header of the next run on the sheet
//   clear-sheet      the sheet is emptied; the session goes on
// Blank lines and lines starting with # say nothing.

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "port/command_entry.h"
#include "port/controls.h"
#include "replay/replay.h"

namespace aw {

// The lines of a script, numbered from 1, each read into a buffer of its own
// size at most: a longer line is refused before more of it is read, so that
// no script (not even an endless one without a newline) can fill the memory.
class ScriptLines {
public:
    enum class Read { Line, End, TooLong, Failed };

    explicit ScriptLines(std::istream& in);

    // The next line, without its newline. After End, number() is the last line's.
    Read next(std::string& line);
    int number() const { return number_; }

private:
    static constexpr std::size_t kLongestLine = std::size_t{1} << 20;  // 1 MiB

    std::istream& in_;
    std::vector<char> buffer_;
    int number_ = 0;
};

struct ScriptStatement {
    enum class Kind { Nothing, Answer, Cancel, Type, Run, Dump, Title, Time, ClearSheet };
    Kind kind = Kind::Nothing;
    std::string text;  // the answer, the text typed, the title
    TextBox box = TextBox::Text5;
    const CommandEntry* command = nullptr;
    DumpSelection dump = DumpSelection::everything();
    int hour = 0, minute = 0;
};

// A line that is no statement, or names what there is not.
struct ScriptLineError {
    enum class Kind { UnknownStatement, UnknownTextBox, UnknownControl, UnknownDumpPart, WrongTime };
    Kind kind;
    std::string word;  // as written: the whole line for an unknown statement
};

// One line of a script without its line end; a final carriage return goes.
std::variant<ScriptStatement, ScriptLineError> parseScriptLine(std::string line, const CommandTable& table);

// The error as the replay reports it: unknown control: "sq ".
std::string describe(const ScriptLineError& error);

}  // namespace aw
