/*
 * Runs a session script without a display: each line is parsed, then queues an answer, types into
 * a box, runs a command, dumps state or changes the sheet. A command calls back into the port,
 * which takes answers from the queue, keeps label and box texts in memory and writes quoted lines
 * to the transcript. Events also go to a sheet when one is set, with printed lines held back until
 * the next event. One form and one port serve the whole script, so values, texts and canvas carry
 * over from run to run. The PNG and PDF come last, also when a wrong line stops the script.
 */
#include "replay/replay.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <variant>

#include <QFile>
#include <QImage>
#include <QString>

#include "core/number_text.h"
#include "port/canvas_summary.h"
#include "replay/script.h"
#include "sheet/output_file.h"
#include "sheet/sheet.h"
#include "sheet/sheet_document.h"

namespace aw {

namespace {

std::string single(float v) { return numberText(Value(v)); }

}  // namespace

namespace {

// The length of the well-formed UTF-8 sequence that starts at `at`, with its
// code point; 0 when the bytes there are not one (a stray continuation byte,
// an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t utf8Sequence(const std::string& text, std::size_t at, char32_t& code) {
    // Read as unsigned: a plain char may be signed, and a lead such as 0xe2 would then be
    // negative, fall below 0x80 and pass for ASCII.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // the second byte's range
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
        // The second byte settles the edge cases: after 0xe0, anything under 0xa0 would spell a
        // code point below U+0800 in overlong form, and after 0xed, anything over 0x9f would be a
        // surrogate.
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xbf)) return 0;
        // Each continuation byte adds six bits: e2 80 a8 starts from 0x2, becomes 0x80, then
        // 0x2028.
        code = (code << 6) | (next & 0x3f);
    }
    return length;
}

}  // namespace

std::string transcriptQuoted(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    // Writes a fixed number of digits, highest first: 0x85 with 4 digits takes shifts 12, 8, 4 and
    // 0 and gives 0085.
    const auto hex = [](unsigned value, int digits) {
        std::string written;
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) written += kHex[(value >> shift) & 0xf];
        return written;
    };
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        char32_t code = 0;
        const std::size_t length = utf8Sequence(text, i, code);
        if (length == 0) {
            // Only this byte is given up, and the next pass starts afresh at the one after it.
            // Such bytes are 0x80 or more, so they cannot be mistaken for the control characters
            // written as \xNN below.
            out += "\\x" + hex(static_cast<unsigned char>(c), 2);  // not UTF-8: the byte
            ++i;
            continue;
        }
        switch (code) {
            case '\\':
            case '"': out += {'\\', c}; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (code < 0x20 || code == 0x7f)
                    out += "\\x" + hex(code, 2);
                else if ((code >= 0x80 && code <= 0x9f) || code == 0x2028 || code == 0x2029)
                    out += "\\u" + hex(code, 4);  // the C1 controls and the separators break lines too
                else
                    out.append(text, i, length);
        }
        i += length;
    }
    return out + "\"";
}

ReplayPort::ReplayPort(std::ostream& transcript) : out_(transcript) {
    // allLabels(i) must be the label whose enum value is i, and likewise for the boxes: the arrays
    // are filled here and dumped by position, while setCaption, setText and getText index them by
    // enum value.
    for (int i = 0; i < kLabelCount; ++i) labels_[i] = layoutOf(allLabels(i)).initialText;
    for (int i = 0; i < kTextBoxCount; ++i) boxes_[i] = layoutOf(allTextBoxes(i)).initialText;
}

// Passes an event to the sheet, if there is one. Lines printed so far go first, or they would land
// on the sheet after an event they came before.
void ReplayPort::record(const SheetEvent& event) {
    if (!sheet_) return;
    printed_.flushTo(*sheet_);
    sheet_->record(event);
}

void ReplayPort::showMessage(const std::string& text) {
    out_ << "message " << transcriptQuoted(text) << '\n';
    record(SheetEvent::message(text));
}

std::string ReplayPort::ask(const std::string& prompt, const AskOptions& options) {
    // Thrown before anything is written, so the transcript has no ask line for this box; replay()
    // reports it at the line of the run.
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
    // The command gets the same empty text for a cancelled box as for an empty answer; the
    // transcript and the sheet tell them apart.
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

// The transcript leaves out values shown elsewhere, while the sheet gets the full list as one
// event, with how they belong together.
void ReplayPort::offerTogether(Together together, const std::vector<Offered>& values) {
    for (const Offered& v : values)
        if (!v.shownElsewhere) writeOffer(v.name, v.text);
    record(SheetEvent::offered(values, together));
}

void ReplayPort::commandStarted(const CommandEntry& command) {
    // Counting starts again here, so that the points line in commandFinished is for this run
    // alone.
    resetPointCount();
    out_ << "run " << command.name << '\n';
    // record would ignore the event without a sheet, but the image would already have been made
    // for it; the test here spares that.
    if (sheet_) record(SheetEvent::runStarted(command.caption, canvas().image()));
}

void ReplayPort::commandFinished(const CommandEntry& command) {
    if (sheet_) printed_.flushTo(*sheet_);
    out_ << "points " << pointsPlotted() << '\n' << "end " << command.name << '\n';
    if (sheet_) record(SheetEvent::runEnded(canvas().image()));
}

void ReplayPort::commandFailed(const CommandEntry&, const std::string& reason) {
    out_ << "failure " << transcriptQuoted(reason) << '\n';
    record(SheetEvent::failed(reason));
}

// This and the drawing events below go to the transcript alone; the sheet gets the drawing as the
// images taken at a run's start and end.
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

void ReplayPort::writePrint(const std::string& text, PointF at) {
    out_ << "print " << transcriptQuoted(text) << " at " << single(at.x) << ' ' << single(at.y) << '\n';
}

void ReplayPort::linePrinted(const std::string& text, PointF at) {
    writePrint(text, at);
    // The transcript has the line at once; the sheet's copy waits in printed_ until record or
    // commandFinished flushes it. Without a sheet nothing would, so nothing is kept.
    if (sheet_) printed_.add(text, *sheet_);
}

// A mark's label is printed as any line, and is no answer for the sheet.
void ReplayPort::labelPrinted(const std::string& text, PointF at) { writePrint(text, at); }

namespace {

// The fields of the form that hold values; xVertex, a single, follows them.
constexpr std::pair<const char*, Value Form1::*> kValueFields[] = {
    {"a", &Form1::a},           {"b", &Form1::b},         {"c", &Form1::c},         {"d", &Form1::d},
    {"x", &Form1::x},           {"x1", &Form1::x1},       {"x2", &Form1::x2},       {"xLeft", &Form1::xLeft},
    {"xRight", &Form1::xRight}, {"aText", &Form1::aText}, {"bText", &Form1::bText}, {"cText", &Form1::cText},
};
constexpr const char* kDumpParts[] = {"fields", "labels", "textboxes", "canvas"};

}  // namespace

// Built once from kValueFields, so a field added to that table is both dumped and accepted as a
// word by DumpSelection::parse. xVertex is added by hand, being a float and not a Value.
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
    // A new selection shows everything, so that is switched off while words are gathered and on
    // again if there were none: a bare dump prints it all.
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

// A word may match as a part or as an item: "labels x1" shows each label and the one field x1. The
// order of the words does not matter, since dump keeps its own.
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
    // The canvas has no items, so an empty one is passed; words read from a stream are never
    // empty, so it matches none of them.
    if (!what.shows("canvas", "")) return;
    const Scale s = canvas().scale();
    const PointF at = canvas().currentPoint();
    out_ << "canvas scale " << single(s.left) << ' ' << single(s.top) << ' ' << single(s.right) << ' '
         << single(s.bottom) << " pen " << canvas().penWidth() << " at " << single(at.x) << ' '
         << single(at.y) << '\n';
    out_ << "canvas " << describe(summarize(canvas())) << '\n';
}

namespace {

// Writes the canvas as PNG (output_file.h says how); false, with the reason on
// err, when the file cannot be written.
bool saveCanvas(const ReplayPort& port, const std::string& path, std::ostream& err) {
    QString why;
    // decodeName reads the path's bytes by the platform's rule for file names, while the message
    // below quotes them as given.
    if (writePngFile(QFile::decodeName(path.c_str()), port.canvas().image(), &why)) return true;
    err << "could not save the canvas to " << transcriptQuoted(path) << ": " << why.toStdString() << '\n';
    return false;
}

// Writes the sheet as PDF (output_file.h says how); false, with the reason on
// err, when the file cannot be written.
bool saveSheet(const Sheet& sheet, const std::optional<std::string>& title, const std::string& path,
               std::ostream& err) {
    // A title given by the caller wins over the sheet's own heading; the cover is dated the day of
    // the replay.
    const SheetCover cover{title ? QString::fromStdString(*title) : sheet.heading(), QDate::currentDate()};
    QString why;
    if (writeSheetPdf(QFile::decodeName(path.c_str()), sheet, cover, &why)) return true;
    err << "could not write the sheet to " << transcriptQuoted(path) << ": " << why.toStdString() << '\n';
    return false;
}

// A session recorded on the sheet given, if any.
int replay(std::istream& script, std::ostream& transcript, std::ostream& err, const CommandTable& table,
           Sheet* sheet, const std::optional<std::string>& canvasPng,
           const std::optional<std::string>& sheetPdf, const std::optional<std::string>& sheetTitle) {
    Form1 form;
    ReplayPort port(transcript);
    port.setSheet(sheet);
    // Both are tried whatever became of the other; true when both were written.
    const auto saveOutputs = [&] {
        // An output not asked for counts as saved. Each result is stored first, as joining the
        // calls themselves with && would skip the sheet once the canvas failed.
        const bool canvasSaved = !canvasPng || saveCanvas(port, *canvasPng, err);
        const bool sheetSaved = !sheet || !sheetPdf || saveSheet(*sheet, sheetTitle, *sheetPdf, err);
        return canvasSaved && sheetSaved;
    };
    ScriptLines lines(script);
    std::string line;
    bool leftOver = false;  // answers the last run did not take
    const auto stop = [&](const std::string& message) {
        transcript.flush();
        err << "script line " << lines.number() << message << '\n';
        saveOutputs();
        return kExitBadInput;
    };
    const auto fail = [&](const std::string& why) { return stop(": " + why); };
    using K = ScriptStatement::Kind;
    for (;;) {
        const ScriptLines::Read read = lines.next(line);
        if (read == ScriptLines::Read::End) break;
        if (read == ScriptLines::Read::TooLong) return stop(" is longer than 1 MiB");
        if (read == ScriptLines::Read::Failed) return fail("the script cannot be read from this line on");
        const auto parsed = parseScriptLine(line, table);
        if (const auto* wrong = std::get_if<ScriptLineError>(&parsed)) return fail(describe(*wrong));
        const ScriptStatement& st = std::get<ScriptStatement>(parsed);
        switch (st.kind) {
            case K::Nothing: break;
            case K::Answer: port.queueAnswer(st.text); break;
            case K::Cancel: port.queueAnswer(std::nullopt); break;
            case K::Type: port.type(st.box, st.text); break;
            case K::Run:
                // The flag was set when the last run ended; asking the queue now would also count
                // answers queued since, which are meant for this run. With two answers queued and
                // a run that takes one, the next run statement stops here.
                if (leftOver)
                    return fail("answers left over from the last run when run " +
                                std::string(st.command->name) + " starts");
                try {
                    runCommand(*st.command, form, port);
                } catch (const ReplayError& e) {
                    return fail(e.message());
                }
                leftOver = port.answersQueued();
                break;
            case K::Dump: port.dump(form, st.dump); break;
            // What only the sheet hears of.
            case K::Title:
                if (sheet) sheet->setTitle(QString::fromStdString(st.text));
                break;
            case K::Time:
                if (sheet) sheet->stampNextRun(QTime(st.hour, st.minute));
                break;
            case K::ClearSheet:
                if (sheet) sheet->clear();
                break;
        }
    }
    // Catches answers that no later run came to take. next() has stepped its count back at the
    // end, so the message names the last line.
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
              const std::optional<std::string>& canvasPng, const std::optional<std::string>& sheetPdf,
              const std::optional<std::string>& sheetTitle) {
    // Without a PDF to write there is no sheet at all, which spares its images, and sheetTitle has
    // no effect.
    if (!sheetPdf) return replay(script, transcript, err, table, nullptr, canvasPng, sheetPdf, sheetTitle);
    Sheet sheet;
    return replay(script, transcript, err, table, &sheet, canvasPng, sheetPdf, sheetTitle);
}

int runReplay(std::istream& script, std::ostream& transcript, std::ostream& err, const CommandTable& table,
              Sheet& sheet, const std::optional<std::string>& canvasPng,
              const std::optional<std::string>& sheetPdf) {
    // No title is passed, so a PDF is headed by the sheet's own heading.
    return replay(script, transcript, err, table, &sheet, canvasPng, sheetPdf, std::nullopt);
}

}  // namespace aw
