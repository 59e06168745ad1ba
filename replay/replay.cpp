#include "replay/replay.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include "core/number_text.h"
#include "port/canvas_summary.h"
#include "sheet/sheet.h"
#include "sheet/sheet_document.h"

namespace aw {

namespace {

std::string single(float v) { return numberText(Value(v)); }

}  // namespace

std::string transcriptQuoted(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\':
            case '"': out += {'\\', c}; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (byte < 0x20 || byte == 0x7f)
                    out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
                else
                    out += c;
        }
    }
    return out + "\"";
}

ReplayPort::ReplayPort(std::ostream& transcript) : out_(transcript) {
    for (int i = 0; i < kLabelCount; ++i) labels_[i] = layoutOf(allLabels(i)).initialText;
    for (int i = 0; i < kTextBoxCount; ++i) boxes_[i] = layoutOf(allTextBoxes(i)).initialText;
}

void ReplayPort::record(const SheetEvent& event) {
    if (sheet_) sheet_->record(event);
}

void ReplayPort::showMessage(const std::string& text) {
    out_ << "message " << transcriptQuoted(text) << '\n';
    record(SheetEvent::message(text));
}

std::string ReplayPort::ask(const std::string& prompt, const AskOptions& options) {
    if (answers_.empty())
        throw ReplayError("an input box opened with no answer queued: " + transcriptQuoted(prompt));
    const std::optional<std::string> answer = answers_.front();
    answers_.pop_front();
    out_ << "ask " << transcriptQuoted(prompt);
    if (options.defaultText) out_ << " default " << transcriptQuoted(*options.defaultText);
    if (options.xPos) out_ << " xpos " << *options.xPos;
    if (options.yPos) out_ << " ypos " << *options.yPos;
    out_ << " -> " << (answer ? transcriptQuoted(*answer) : "cancel") << '\n';
    record(SheetEvent::asked(prompt, answer));
    return answer.value_or("");
}

void ReplayPort::setCaption(Label label, const std::string& text) {
    labels_[static_cast<std::size_t>(label)] = text;
    out_ << "caption " << name(label) << ' ' << transcriptQuoted(text) << '\n';
    record(SheetEvent::caption(text));
}

std::string ReplayPort::getText(TextBox box) { return boxes_[static_cast<std::size_t>(box)]; }

void ReplayPort::setText(TextBox box, const std::string& text) {
    boxes_[static_cast<std::size_t>(box)] = text;
    out_ << "text " << name(box) << ' ' << transcriptQuoted(text) << '\n';
    record(SheetEvent::textSet(box, text));
}

void ReplayPort::writeOffer(const std::string& name, const std::string& text) {
    out_ << "offer " << name << ' ' << transcriptQuoted(text) << '\n';
}

void ReplayPort::offer(const std::string& name, const std::string& text) {
    writeOffer(name, text);
    record(SheetEvent::offered({{name, text}}));
}

void ReplayPort::offerTogether(Together together, const std::vector<Offered>& values) {
    for (const Offered& v : values)
        if (!v.shownElsewhere) writeOffer(v.name, v.text);
    record(SheetEvent::offered(values, together));
}

void ReplayPort::commandStarted(const CommandEntry& command) {
    resetPointCount();
    out_ << "run " << command.name << '\n';
    record(SheetEvent::runStarted(command.caption));
}

void ReplayPort::commandFinished(const CommandEntry& command) {
    out_ << "points " << pointsPlotted() << '\n' << "end " << command.name << '\n';
}

void ReplayPort::commandFailed(const CommandEntry&, const std::string& reason) {
    out_ << "failure " << transcriptQuoted(reason) << '\n';
    record(SheetEvent::failed(reason));
}

void ReplayPort::canvasCleared() { out_ << "clear\n"; }

void ReplayPort::scaleSet(float left, float top, float right, float bottom) {
    out_ << "scale " << single(left) << ' ' << single(top) << ' ' << single(right) << ' ' << single(bottom)
         << '\n';
}

void ReplayPort::penSet(int pixels) { out_ << "pen " << pixels << '\n'; }

void ReplayPort::lineDrawn(float x1, float y1, float x2, float y2, std::optional<Colour> colour) {
    out_ << "line " << single(x1) << ' ' << single(y1) << ' ' << single(x2) << ' ' << single(y2);
    if (colour) out_ << " colour " << *colour;
    out_ << '\n';
}

void ReplayPort::circleDrawn(float cx, float cy, float r) {
    out_ << "circle " << single(cx) << ' ' << single(cy) << ' ' << single(r) << '\n';
}

void ReplayPort::colouredPointPlotted(float x, float y, Colour colour) {
    out_ << "point " << single(x) << ' ' << single(y) << " colour " << colour << '\n';
}

void ReplayPort::linePrinted(const std::string& text, PointF at) {
    out_ << "print " << transcriptQuoted(text) << " at " << single(at.x) << ' ' << single(at.y) << '\n';
}

namespace {

// The fields of the form that hold values; xVertex, a single, follows them.
constexpr std::pair<const char*, Value Form1::*> kValueFields[] = {
    {"a", &Form1::a},           {"b", &Form1::b},         {"c", &Form1::c},         {"d", &Form1::d},
    {"x", &Form1::x},           {"x1", &Form1::x1},       {"x2", &Form1::x2},       {"xLeft", &Form1::xLeft},
    {"xRight", &Form1::xRight}, {"aText", &Form1::aText}, {"bText", &Form1::bText}, {"cText", &Form1::cText},
};
constexpr const char* kDumpParts[] = {"fields", "labels", "textboxes", "canvas"};

}  // namespace

const std::vector<std::string>& dumpedFieldNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& field : kValueFields) out.emplace_back(field.first);
        out.emplace_back("xVertex");
        return out;
    }();
    return names;
}

std::optional<DumpSelection> DumpSelection::parse(const std::string& words, std::string& unknown) {
    DumpSelection s;
    s.all_ = false;
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        const bool known =
            std::find(std::begin(kDumpParts), std::end(kDumpParts), word) != std::end(kDumpParts) ||
            labelNamed(word) || textBoxNamed(word) ||
            std::count(dumpedFieldNames().begin(), dumpedFieldNames().end(), word) > 0;
        if (!known) {
            unknown = word;
            return std::nullopt;
        }
        s.names_.insert(word);
    }
    if (s.names_.empty()) s.all_ = true;
    return s;
}

bool DumpSelection::shows(const std::string& part, const std::string& item) const {
    return all_ || names_.count(part) > 0 || names_.count(item) > 0;
}

void ReplayPort::dump(const Form1& f, const DumpSelection& what) {
    for (const auto& [fieldName, member] : kValueFields) {
        const Value& value = f.*member;
        if (what.shows("fields", fieldName))
            out_ << "field " << fieldName << ' ' << kindName(value.kind()) << ' '
                 << transcriptQuoted(numberText(value)) << '\n';
    }
    if (what.shows("fields", "xVertex"))
        out_ << "field xVertex single " << transcriptQuoted(single(f.xVertex)) << '\n';
    for (int i = 0; i < kLabelCount; ++i)
        if (what.shows("labels", name(allLabels(i))))
            out_ << "label " << name(allLabels(i)) << ' ' << transcriptQuoted(labels_[i]) << '\n';
    for (int i = 0; i < kTextBoxCount; ++i)
        if (what.shows("textboxes", name(allTextBoxes(i))))
            out_ << "textbox " << name(allTextBoxes(i)) << ' ' << transcriptQuoted(boxes_[i]) << '\n';
    if (!what.shows("canvas", "")) return;
    const Scale s = canvas().scale();
    const PointF at = canvas().currentPoint();
    out_ << "canvas scale " << single(s.left) << ' ' << single(s.top) << ' ' << single(s.right) << ' '
         << single(s.bottom) << " pen " << canvas().penWidth() << " at " << single(at.x) << ' '
         << single(at.y) << '\n';
    out_ << "canvas " << describe(summarize(canvas())) << '\n';
}

namespace {

// One statement: its word and the rest of the line after one blank.
struct Statement {
    std::string word, rest;
    bool hasRest = false;
};

Statement split(const std::string& line) {
    const auto blank = line.find(' ');
    if (blank == std::string::npos) return {line, "", false};
    return {line.substr(0, blank), line.substr(blank + 1), true};
}

// Writes the canvas as PNG, whole or not at all; false, with the reason on err,
// when the file cannot be written.
bool saveCanvas(const ReplayPort& port, const std::string& path, std::ostream& err) {
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (file.open(QIODevice::WriteOnly) && port.canvas().image().save(&file, "PNG") && file.commit())
        return true;
    err << "could not save the canvas to " << transcriptQuoted(path) << ": "
        << file.errorString().toStdString() << '\n';
    return false;
}

// Writes the sheet as PDF, whole or not at all; false, with the reason on err,
// when the file cannot be written.
bool saveSheet(const ReplayPort& port, const Sheet& sheet, const std::string& path, std::ostream& err) {
    const SheetCover cover{QString::fromUtf8(kFormCaption), QDate::currentDate(), port.canvas().image()};
    QString why;
    if (writeSheetPdf(QFile::decodeName(path.c_str()), sheet, cover, &why)) return true;
    err << "could not write the sheet to " << transcriptQuoted(path) << ": " << why.toStdString() << '\n';
    return false;
}

// A session recorded on the sheet given, if any.
int replay(std::istream& script, std::ostream& transcript, std::ostream& err, const CommandTable& table,
           Sheet* sheet, const std::optional<std::string>& canvasPng,
           const std::optional<std::string>& sheetPdf) {
    Form1 form;
    ReplayPort port(transcript);
    port.setSheet(sheet);
    // Both are tried whatever became of the other; true when both were written.
    const auto saveOutputs = [&] {
        const bool canvasSaved = !canvasPng || saveCanvas(port, *canvasPng, err);
        const bool sheetSaved = !sheet || !sheetPdf || saveSheet(port, *sheet, *sheetPdf, err);
        return canvasSaved && sheetSaved;
    };
    std::string line;
    int number = 0;
    bool leftOver = false;  // answers the last run did not take
    const auto fail = [&](const std::string& why) {
        transcript.flush();
        err << "script line " << number << ": " << why << '\n';
        saveOutputs();
        return kExitBadInput;
    };
    while (std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        const Statement st = split(line);
        if (st.word == "answer") {
            port.queueAnswer(st.rest);
        } else if (st.word == "cancel" && !st.hasRest) {
            port.queueAnswer(std::nullopt);
        } else if (st.word == "type") {
            const Statement box = split(st.rest);
            const auto which = textBoxNamed(box.word);
            if (!which) return fail("unknown text box: " + transcriptQuoted(box.word));
            port.type(*which, box.rest);
        } else if (st.word == "run") {
            const CommandEntry* command = findCommand(table, st.rest);
            if (!command) return fail("unknown control: " + transcriptQuoted(st.rest));
            if (leftOver) return fail("answers left over from the last run when run " + st.rest + " starts");
            try {
                runCommand(*command, form, port);
            } catch (const ReplayError& e) {
                return fail(e.message());
            }
            leftOver = port.answersQueued();
        } else if (st.word == "dump") {
            std::string unknown;
            const auto what = DumpSelection::parse(st.rest, unknown);
            if (!what) return fail("unknown part of a dump: " + transcriptQuoted(unknown));
            port.dump(form, *what);
        } else {
            return fail("unknown statement: " + transcriptQuoted(line));
        }
    }
    if (script.bad()) return fail("the script cannot be read past this line");
    if (port.answersQueued()) return fail("answers still queued at the end of the script");
    transcript.flush();
    if (!transcript) {
        err << "could not write the transcript\n";
        return kExitOutputFailed;
    }
    return saveOutputs() ? kExitSucceeded : kExitOutputFailed;
}

}  // namespace

int runReplay(std::istream& script, std::ostream& transcript, std::ostream& err, const CommandTable& table,
              const std::optional<std::string>& canvasPng, const std::optional<std::string>& sheetPdf) {
    if (!sheetPdf) return replay(script, transcript, err, table, nullptr, canvasPng, sheetPdf);
    Sheet sheet;
    return replay(script, transcript, err, table, &sheet, canvasPng, sheetPdf);
}

int runReplay(std::istream& script, std::ostream& transcript, std::ostream& err, const CommandTable& table,
              Sheet& sheet, const std::optional<std::string>& canvasPng,
              const std::optional<std::string>& sheetPdf) {
    return replay(script, transcript, err, table, &sheet, canvasPng, sheetPdf);
}

}  // namespace aw
