/*
 * Turns a script into statements in two steps: ScriptLines hands out one line at a time, with its
 * number and a limit on its length, and parseScriptLine takes the line's first word and checks the
 * rest by that word's own rule. A line that fits no statement, or names something unknown, comes
 * back as an error value, which describe puts into words.
 */
#include "replay/script.h"

#include <istream>

namespace aw {

ScriptLines::ScriptLines(std::istream& in) : in_(in), buffer_(kLongestLine + 1) {}

ScriptLines::Read ScriptLines::next(std::string& line) {
    ++number_;
    // Reads up to the newline, which it drops, or up to kLongestLine bytes
    // when the line goes on: then the stream fails short of its end.
    in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    if (in_.bad()) return Read::Failed;
    const std::streamsize got = in_.gcount();
    if (in_.fail()) {
        // A last line without a newline sets eof too, but it has bytes and does not fail, so it is
        // not taken for the end. The number counted for the line that was not there is taken back.
        if (in_.eof() && got == 0) {
            --number_;
            return Read::End;
        }
        return Read::TooLong;
    }
    // The newline was read unless the script ended first.
    line.assign(buffer_.data(), static_cast<std::size_t>(in_.eof() ? got : got - 1));
    return Read::Line;
}

namespace {

// One statement: its word and the rest of the line after one blank.
struct Split {
    std::string word, rest;
    bool hasRest = false;
};

Split split(const std::string& line) {
    const auto blank = line.find(' ');
    if (blank == std::string::npos) return {line, "", false};
    // Only the first blank separates: a second one after "answer" stays at the front of the text.
    return {line.substr(0, blank), line.substr(blank + 1), true};
}

// "HH:MM" on a 24-hour clock.
bool readTime(const std::string& text, int& hour, int& minute) {
    const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    // The length is tested first, since digit indexes without a check; 9:30 is refused for want of
    // a leading zero.
    if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) return false;
    hour = (text[0] - '0') * 10 + (text[1] - '0');
    minute = (text[3] - '0') * 10 + (text[4] - '0');
    return hour < 24 && minute < 60;
}

}  // namespace

std::variant<ScriptStatement, ScriptLineError> parseScriptLine(std::string line, const CommandTable& table) {
    using K = ScriptStatement::Kind;
    using E = ScriptLineError::Kind;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ScriptStatement s;
    // A statement with blanks before its word is not trimmed: split then finds an empty word, and
    // the line ends as an unknown statement.
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') return s;
    const Split st = split(line);
    if (st.word == "answer") {
        s.kind = K::Answer;
        s.text = st.rest;
    } else if (st.word == "cancel" && !st.hasRest) {
        s.kind = K::Cancel;
    } else if (st.word == "type") {
        // Split once more into box and text; "type Text5" alone gives an empty text, which empties
        // the box.
        const Split box = split(st.rest);
        const auto which = textBoxNamed(box.word);
        if (!which) return ScriptLineError{E::UnknownTextBox, box.word};
        s.kind = K::Type;
        s.box = *which;
        s.text = box.rest;
    } else if (st.word == "run") {
        s.command = findCommand(table, st.rest);
        if (!s.command) return ScriptLineError{E::UnknownControl, st.rest};
        s.kind = K::Run;
    } else if (st.word == "dump") {
        std::string unknown;
        const auto what = DumpSelection::parse(st.rest, unknown);
        if (!what) return ScriptLineError{E::UnknownDumpPart, unknown};
        s.kind = K::Dump;
        s.dump = *what;
    } else if (st.word == "title") {
        s.kind = K::Title;
        s.text = st.rest;
    } else if (st.word == "time") {
        if (!readTime(st.rest, s.hour, s.minute)) return ScriptLineError{E::WrongTime, st.rest};
        s.kind = K::Time;
    } else if (st.word == "clear-sheet" && !st.hasRest) {
        s.kind = K::ClearSheet;
    } else {
        return ScriptLineError{E::UnknownStatement, line};
    }
    return s;
}

std::string describe(const ScriptLineError& error) {
    using E = ScriptLineError::Kind;
    switch (error.kind) {
        case E::UnknownStatement: return "unknown statement: " + transcriptQuoted(error.word);
        case E::UnknownTextBox: return "unknown text box: " + transcriptQuoted(error.word);
        case E::UnknownControl: return "unknown control: " + transcriptQuoted(error.word);
        case E::UnknownDumpPart: return "unknown part of a dump: " + transcriptQuoted(error.word);
        case E::WrongTime: return "not a time of day (HH:MM): " + transcriptQuoted(error.word);
    }
    return {};
}

}  // namespace aw
