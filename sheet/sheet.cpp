/*
 * Turns the events of a session into lines of text and pictures, and serves them as a flat list
 * model. An event passes through sheetLines to append, which adds the rows and charges them to the
 * newest run; keepWithinLimit then trims from the front. The lines lie in one deque with no marks
 * between runs, so the row and weight counts in runs_ must follow each insertion and removal. A
 * run's picture depends on its start and end both reaching record: the canvas held from the first
 * is compared with that of the second.
 */
#include "sheet/sheet.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QBrush>
#include <QFont>
#include <QStringList>

#include "port/box_names.h"
#include "sheet/sheet_pictures.h"

namespace aw {

namespace {

using K = SheetEvent::Kind;
using L = SheetLine::Kind;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// What the window shows beside a text box: the label that names it alone, or
// the box's own name where none does.
QString boxCaption(TextBox box) {
    for (const auto& [named, by, number] : kBoxNames)
        if (named == box && number == 0) return QString::fromUtf8(layoutOf(by).initialText);
    return QString::fromUtf8(name(box)) + QStringLiteral(" =");
}

// Roots are listed by value alone, the rest with their names: values a = 1 and b = 2 read "a = 1;
// b = 2", or "корни уравнения: 1; 2" when together is Roots. An empty `together` compares unequal
// to Roots, so a single value keeps its name.
QString offeredText(const std::vector<Offered>& values, std::optional<Together> together) {
    QStringList parts;
    for (const Offered& v : values)
        parts << (together == Together::Roots ? qs(v.text) : qs(v.name) + QStringLiteral(" = ") + qs(v.text));
    const QString joined = parts.join(QStringLiteral("; "));
    return together == Together::Roots ? QStringLiteral("корни уравнения: ") + joined : joined;
}

// A text of several lines as that many sheet lines.
std::vector<SheetLine> split(L kind, const QString& text) {
    // Splitting an empty text still gives one empty part, so an empty message takes one blank
    // line. A caption must be tested for emptiness before it gets here.
    std::vector<SheetLine> out;
    for (const QString& part : text.split(QLatin1Char('\n'))) out.push_back({kind, part});
    return out;
}

}  // namespace

QColor colourOf(SheetLine::Kind kind) {
    return kind == L::Failure ? QColor(0x99, 0x00, 0x00) : QColor(Qt::black);
}

std::vector<SheetLine> sheetLines(const SheetEvent& e, const QTime& time) {
    switch (e.kind) {
        case K::RunStarted:
            return {{L::Header, qs(e.text) + QStringLiteral(" — ") + time.toString(QStringLiteral("HH:mm"))}};
        case K::Asked: {
            QString answer = QStringLiteral("(отмена)");
            // A cancelled box and one accepted empty are told apart. The answer is joined before
            // the split, so it lands on the prompt's last line: prompt "A\nB" answered 5 gives "A"
            // and "B → 5".
            if (e.answer) answer = e.answer->empty() ? QStringLiteral("(пусто)") : qs(*e.answer);
            return split(L::Question, qs(e.text) + QStringLiteral(" → ") + answer);
        }
        case K::Message: return split(L::Message, qs(e.text));
        case K::Caption:
            if (e.text.empty()) return {};
            return split(L::Field, qs(e.text));
        case K::TextSet: return {{L::Field, boxCaption(e.box) + QLatin1Char(' ') + qs(e.text)}};
        case K::Offered: return {{L::Offer, offeredText(e.values, e.together)}};
        case K::Printed: {
            // As the canvas shows it, without the blanks printLine puts about a number.
            const QString text = qs(e.text).trimmed();
            if (text.isEmpty()) return {};
            return {{L::Printed, text}};
        }
        case K::Failed:
            return {{L::Failure, QStringLiteral("Ошибка вычисления: ") + qs(e.text) +
                                     QStringLiteral(" — команда остановлена")}};
        case K::RunEnded: return {};
    }
    return {};
}

Sheet::Sheet(int limit, QObject* parent)
    : QAbstractListModel(parent), limit_(limit), clock_([] { return QTime::currentTime(); }) {}

QString Sheet::heading() const {
    return title_.trimmed().isEmpty() ? QStringLiteral("Лист урока") : title_.trimmed();
}

void Sheet::record(const SheetEvent& event) {
    if (event.kind == K::RunEnded) {
        endRun(event.canvas);
        return;
    }
    QTime stamp;
    if (event.kind == K::RunStarted) {
        // value_or evaluates its argument first, so the clock is called even when nextStamp_ is
        // set and must be callable. The reset makes the given time serve one run only.
        stamp = nextStamp_.value_or(clock_());
        nextStamp_.reset();
        lastStamp_ = stamp;
        runs_.emplace_back();
        runStart_ = event.canvas;
        modified_ = true;
    } else if (runs_.empty()) {
        // Lines that come before the first run, or after clear or take emptied the sheet, get a
        // run without a header, because append needs a last run to charge them to.
        runs_.emplace_back();
    }
    append(sheetLines(event, stamp));
    keepWithinLimit();
}

// The run's picture, when the run changed the canvas and left something on it.
void Sheet::endRun(const QImage& canvas) {
    // Without a held starting canvas there is nothing to compare with: after a second RunEnded, or
    // when clear or take came in mid-run, no picture is added.
    if (!runStart_ || runs_.empty()) return;
    const QImage before = *runStart_;
    runStart_.reset();  // the canvas's pixels are its own again
    if (canvas.isNull() || canvas == before || isBlankCanvas(canvas)) return;
    append({{L::Picture, QStringLiteral("(рисунок)"), std::make_shared<const SheetPicture>(canvas)}});
    keepWithinLimit();
}

void Sheet::record(const std::vector<SheetEvent>& events) {
    if (events.empty()) return;
    if (runs_.empty()) runs_.emplace_back();
    std::vector<SheetLine> lines;
    for (const SheetEvent& e : events) {
        // No header is expected here, so an invalid time will do. A RunStarted passed this way
        // would open no run, and a RunEnded would add no picture.
        const std::vector<SheetLine> some = sheetLines(e, QTime());
        lines.insert(lines.end(), some.begin(), some.end());
    }
    append(lines);
    keepWithinLimit();
}

void Sheet::append(const std::vector<SheetLine>& lines) {
    if (lines.empty()) return;
    const int first = static_cast<int>(lines_.size());
    // The last row is inclusive: with 5 rows held and 3 new ones, rows 5 to 7 are announced. An
    // empty batch has to return earlier, as it would give a last row before the first.
    beginInsertRows({}, first, first + static_cast<int>(lines.size()) - 1);
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    for (const SheetLine& l : lines) {
        // Rows and weight part ways at a picture: a header, two lines and a picture make 4 rows
        // but weigh 35.
        const int weight = l.kind == L::Picture ? kLinesPerPicture : 1;
        runs_.back().rows += 1;
        runs_.back().weight += weight;
        weight_ += weight;
    }
    endInsertRows();
}

// Only the rows go here; the caller corrects the run's counts and weight_. The count must be above
// zero.
void Sheet::dropRows(int first, int count) {
    beginRemoveRows({}, first, first + count - 1);
    lines_.erase(lines_.begin() + first, lines_.begin() + first + count);
    endRemoveRows();
}

void Sheet::keepWithinLimit() {
    // The oldest run goes only if the rest still fill the limit. With limit 100 and runs of 60, 50
    // and 70, the first goes (120 remain) but the second stays, as 70 would be too few. The newest
    // run is never dropped whole.
    while (runs_.size() > 1 && weight_ - runs_.front().weight >= limit_) {
        const RunSize run = runs_.front();
        runs_.pop_front();
        weight_ -= run.weight;
        if (run.rows > 0) dropRows(0, run.rows);
    }
    // One run longer than the limit by itself: its oldest lines go, in one
    // step for every further limit's worth, and its header stays, and its
    // picture at its end. Its lines are counted without the picture, which
    // takes no more room however many lines the run has.
    if (runs_.size() != 1 || lines_.empty()) return;
    RunSize& run = runs_.front();
    const int lines = run.rows - (lines_.back().kind == L::Picture ? 1 : 0);
    if (lines <= 2 * limit_) return;
    // With limit 100, a run of 201 lines loses rows 1 to 101 and keeps 100, the header among them.
    // Waiting for twice the limit spares a removal at every new line.
    const int count = lines - limit_;
    dropRows(1, count);
    run.rows -= count;
    run.weight -= count;
    weight_ -= count;
}

void Sheet::clear() {
    beginResetModel();
    lines_.clear();
    runs_.clear();
    weight_ = 0;
    runStart_.reset();
    endResetModel();
}

// modified_ goes out with the contents but also stays set here; hasUnsavedRuns is false meanwhile
// because no runs are left.
Sheet::Contents Sheet::take() {
    beginResetModel();
    Contents taken{std::exchange(lines_, {}), std::exchange(runs_, {}), modified_};
    weight_ = 0;
    runStart_.reset();
    endResetModel();
    return taken;
}

void Sheet::putBack(Contents contents) {
    if (contents.lines.empty() && contents.runs.empty()) return;
    const int count = static_cast<int>(contents.lines.size());
    if (count > 0) beginInsertRows({}, 0, count - 1);
    lines_.insert(lines_.begin(), std::make_move_iterator(contents.lines.begin()),
                  std::make_move_iterator(contents.lines.end()));
    // Walking backwards while pushing to the front keeps the runs oldest first, in step with the
    // lines, and leaves the newest run last, where append adds.
    for (auto run = contents.runs.rbegin(); run != contents.runs.rend(); ++run) {
        runs_.push_front(*run);
        weight_ += run->weight;
    }
    modified_ = modified_ || contents.modified;
    if (count > 0) endInsertRows();
    // Trimming announces its own removals, so it must wait until the insertion is closed. Restored
    // runs are the oldest and may go at once if newer ones fill the limit.
    keepWithinLimit();
}

int Sheet::pictureCount() const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [](const SheetLine& l) { return l.kind == L::Picture; }));
}

qsizetype Sheet::pictureBytes() const {
    qsizetype bytes = 0;
    for (const SheetLine& l : lines_)
        if (l.picture) bytes += l.picture->bytes();
    return bytes;
}

QString Sheet::text() const {
    QStringList out;
    for (const SheetLine& l : lines_) out << l.text;
    return out.join(QLatin1Char('\n'));
}

int Sheet::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, so a valid parent reports none.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant Sheet::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const SheetLine& line = lines_[static_cast<std::size_t>(index.row())];
    // A picture row answers no DisplayRole, so its placeholder text is not drawn beside the
    // preview; that text serves text().
    if (line.picture) {
        switch (role) {
            case Qt::DecorationRole: return line.picture->preview();
            // The row's size known without the picture decoded, for every
            // row as the panel lays them out.
            case Qt::SizeHintRole: return line.picture->previewSize() + QSize(8, 6);
            case KindRole: return static_cast<int>(line.kind);
            case Qt::ToolTipRole:
            case Qt::AccessibleTextRole: return QStringLiteral("Рисунок холста после команды");
            default: return {};
        }
    }
    switch (role) {
        case Qt::DisplayRole: return line.text;
        case KindRole: return static_cast<int>(line.kind);
        case Qt::FontRole:
            if (line.kind == L::Header) {
                // Built on the first request and shared by all headers, as views ask for the font
                // again and again.
                static const QFont bold = [] {
                    QFont f;
                    f.setBold(true);
                    return f;
                }();
                return bold;
            }
            return {};
        case Qt::BackgroundRole:
            if (line.kind == L::Header) return QBrush(QColor(0xE4, 0xEA, 0xF2));  // a run starts here
            return {};
        case Qt::ForegroundRole:
            if (line.kind == L::Failure) return QBrush(colourOf(line.kind));
            return {};
        case Qt::ToolTipRole: return line.text;  // the whole of a line the panel cuts
        default: return {};
    }
}

}  // namespace aw
