#pragma once
// The lesson sheet: what every run showed the user, in plain lines, and the
// canvas after each run that drew, kept for the results panel, the saved PDF
// and the printout alike. Both front ends feed it the same events;
// sheetLines turns each into the lines it reads as.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTime>

#include "port/controls.h"
#include "port/ui_port.h"

namespace aw {

// One thing a run showed the user, as the port heard it.
struct SheetEvent {
    enum class Kind {
        RunStarted,  // text: the caption of the menu entry, button or canvas click; canvas: as the run finds
                     // it
        Asked,       // text: the prompt; answer: as typed, nothing when cancelled
        Message,     // text
        Caption,     // text: a label's new caption
        TextSet,     // box, text
        Offered,     // values, together (nothing: a single value)
        Failed,      // text: the reason
        Printed,     // text: a line printed on the canvas (not a mark's label)
        RunEnded,    // canvas: as the run leaves it
    };
    Kind kind = Kind::Message;
    std::string text;
    std::optional<std::string> answer;
    TextBox box = TextBox::Text5;
    std::vector<Offered> values;
    std::optional<Together> together;
    QImage canvas;

    static SheetEvent runStarted(const std::string& caption, const QImage& canvas = {}) {
        SheetEvent e = of(Kind::RunStarted, caption);
        e.canvas = canvas;
        return e;
    }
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
    static SheetEvent runEnded(const QImage& canvas) {
        SheetEvent e = of(Kind::RunEnded, {});
        e.canvas = canvas;
        return e;
    }

private:
    static SheetEvent of(Kind kind, const std::string& text) {
        SheetEvent e;
        e.kind = kind;
        e.text = text;
        return e;
    }
};

class SheetPicture;

struct SheetLine {
    enum class Kind { Header, Question, Message, Field, Offer, Failure, Printed, Picture };
    Kind kind;
    QString text;  // for a picture, what a copy of the lines says in its place
    std::shared_ptr<const SheetPicture> picture = nullptr;
};

// The colour a line is written in, on the panel and on paper.
QColor colourOf(SheetLine::Kind kind);

// The lines an event reads as: one for most, one per line of a text of
// several, none for a label emptied or a blank printed line. A header carries
// the time given. The end of a run reads as no line: the sheet decides on its
// picture.
std::vector<SheetLine> sheetLines(const SheetEvent& event, const QTime& time);

// The sheet of the session, run by run, as a list model of its lines. A run
// that changed the canvas, and left it not blank, ends with its picture. The
// sheet holds at least the last `limit` lines, a picture counting as the
// kLinesPerPicture lines it takes on a page: whole old runs go first, and
// only a run longer than twice the limit on its own loses its oldest lines.
class Sheet : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kDefaultLimit = 10'000;
    // A picture on an A4 page takes the room of some 32 lines of ten points.
    static constexpr int kLinesPerPicture = 32;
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
    // The time on the next run's header instead of the clock's, once.
    void stampNextRun(const QTime& time) { nextStamp_ = time; }
    // The time on the header of the last run recorded.
    QTime lastRunTime() const { return lastStamp_; }

    // The lesson's title; the heading of the pages is it, or "Лист урока".
    void setTitle(const QString& title) { title_ = title; }
    const QString& title() const { return title_; }
    QString heading() const;

    // Runs recorded since the sheet was last saved.
    bool hasUnsavedRuns() const { return modified_ && !runs_.empty(); }
    void setSaved() { modified_ = false; }

    // A run's rows, and its weight: its lines, each picture counting kLinesPerPicture.
    struct RunSize {
        int rows = 0, weight = 0;
    };
    // What the sheet holds, taken out whole (the sheet is empty after) and put
    // back before whatever came meanwhile: "Очистить" and its undoing.
    struct Contents {
        std::deque<SheetLine> lines;
        std::deque<RunSize> runs;
        bool modified = false;
    };
    Contents take();
    void putBack(Contents contents);

    const std::deque<SheetLine>& lines() const { return lines_; }
    int runCount() const { return static_cast<int>(runs_.size()); }
    int pictureCount() const;
    // What the pictures hold in memory, in bytes.
    qsizetype pictureBytes() const;
    // Every line, one to a text line.
    QString text() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void append(const std::vector<SheetLine>& lines);
    void endRun(const QImage& canvas);
    void dropRows(int first, int count);
    void keepWithinLimit();

    int limit_;
    std::function<QTime()> clock_;
    std::optional<QTime> nextStamp_;
    QTime lastStamp_;
    QString title_;
    bool modified_ = false;
    std::deque<SheetLine> lines_;
    std::deque<RunSize> runs_;        // oldest first
    int weight_ = 0;                  // of every run
    std::optional<QImage> runStart_;  // the canvas as the run under way found it
};

}  // namespace aw
