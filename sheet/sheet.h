#pragma once
// The lesson sheet: what every run showed the user, in plain lines, kept for
// the results panel, the saved PDF and the printout alike. Both front ends
// feed it the same events; sheetLines turns each into the lines it reads as.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QTime>

#include "port/controls.h"
#include "port/ui_port.h"

namespace aw {

// One thing a run showed the user, as the port heard it.
struct SheetEvent {
    enum class Kind {
        RunStarted,  // text: the caption of the menu entry, button or canvas click
        Asked,       // text: the prompt; answer: as typed, nothing when cancelled
        Message,     // text
        Caption,     // text: a label's new caption
        TextSet,     // box, text
        Offered,     // values, together (nothing: a single value)
        Failed,      // text: the reason
        Printed,     // text: a line printed on the canvas (not a mark's label)
    };
    Kind kind = Kind::Message;
    std::string text;
    std::optional<std::string> answer;
    TextBox box = TextBox::Text5;
    std::vector<Offered> values;
    std::optional<Together> together;

    static SheetEvent runStarted(const std::string& caption) { return of(Kind::RunStarted, caption); }
    static SheetEvent asked(const std::string& prompt, std::optional<std::string> answer) {
        SheetEvent e = of(Kind::Asked, prompt);
        e.answer = std::move(answer);
        return e;
    }
    static SheetEvent message(const std::string& text) { return of(Kind::Message, text); }
    static SheetEvent caption(const std::string& text) { return of(Kind::Caption, text); }
    static SheetEvent textSet(TextBox box, const std::string& text) {
        SheetEvent e = of(Kind::TextSet, text);
        e.box = box;
        return e;
    }
    static SheetEvent offered(std::vector<Offered> values, std::optional<Together> together = std::nullopt) {
        SheetEvent e = of(Kind::Offered, {});
        e.values = std::move(values);
        e.together = together;
        return e;
    }
    static SheetEvent failed(const std::string& reason) { return of(Kind::Failed, reason); }
    static SheetEvent printed(const std::string& text) { return of(Kind::Printed, text); }

private:
    static SheetEvent of(Kind kind, const std::string& text) {
        SheetEvent e;
        e.kind = kind;
        e.text = text;
        return e;
    }
};

struct SheetLine {
    enum class Kind { Header, Question, Message, Field, Offer, Failure, Printed };
    Kind kind;
    QString text;
};

// The colour a line is written in, on the panel and on paper.
QColor colourOf(SheetLine::Kind kind);

// The lines an event reads as: one for most, one per line of a text of
// several, none for a label emptied or a blank printed line. A header carries
// the time given.
std::vector<SheetLine> sheetLines(const SheetEvent& event, const QTime& time);

// The sheet of the session, run by run, as a list model of its lines. It
// holds at least the last `limit` lines: whole old runs go first, and only a
// run longer than twice the limit on its own loses its oldest lines.
class Sheet : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kDefaultLimit = 10'000;
    // The line's kind, as an int, under this role.
    static constexpr int KindRole = Qt::UserRole;

    explicit Sheet(int limit = kDefaultLimit, QObject* parent = nullptr);

    void record(const SheetEvent& event);
    // Events of the current run that start none, taken at once: the lines a
    // run printed on the canvas, one change of the list for them all.
    void record(const std::vector<SheetEvent>& events);
    int limit() const { return limit_; }
    void clear();
    // The clock that stamps each run's header; the wall clock by default.
    void setClock(std::function<QTime()> clock) { clock_ = std::move(clock); }

    const std::deque<SheetLine>& lines() const { return lines_; }
    int runCount() const { return static_cast<int>(runs_.size()); }
    // Every line, one to a text line.
    QString text() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void append(const std::vector<SheetLine>& lines);
    void dropRows(int first, int count);
    void keepWithinLimit();

    int limit_;
    std::function<QTime()> clock_;
    std::deque<SheetLine> lines_;
    std::deque<int> runs_;  // the number of lines of each run, oldest first
};

}  // namespace aw
