/*
 * Lays captions out in rows, paints them through the widget style and turns mouse or keyboard
 * input into a triggered signal carrying the entry's name. Entry widths are cached in entries_,
 * and layoutFor turns them into rects_, which painting, hit testing and row steps all read. Mouse
 * and keyboard share one highlight, active_, changed through setActive; while the bar has focus,
 * pointer movement leaves it alone. Typed letters collect in typed_, with the highlight before
 * each one kept in before_ so that Backspace can go back. Both a click and Enter end in trigger,
 * which leaves keyboard mode before it emits.
 */
#include "ui/wrapping_menu_bar.h"

#include <climits>

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QToolTip>

#include "ui/menu_bar_accessible.h"

namespace aw {

namespace {
// The padding goes on both sides of a caption, so an entry is 14 pixels wider and 4 higher than
// its text.
constexpr int kPadX = 7, kPadY = 2, kMargin = 2;
}

WrappingMenuBar::WrappingMenuBar(QWidget* parent) : QWidget(parent) {
    // A static local, so the accessibility factory is installed once however many bars are made;
    // the comma expression only supplies a value to initialise it with.
    static const bool accessible = (QAccessible::installFactory(accessibleMenuBar), true);
    Q_UNUSED(accessible);
    // Without tracking, move events come only while a button is held, and entries would not
    // highlight under a passing pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);  // entered by Alt or F10, not by Tab
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    searchEnds_ = new QTimer(this);
    searchEnds_->setSingleShot(true);
    connect(searchEnds_, &QTimer::timeout, this, &WrappingMenuBar::endSearch);
}

void WrappingMenuBar::addEntry(const QString& name, const QString& caption, const QString& tip) {
    entries_.push_back({name, caption, tip, widthOf(caption)});
    // rects_ must have one rectangle for each entry, since paintEvent indexes it by entry number;
    // recompute it whenever entries_ or a width changes.
    rects_ = layoutFor(width());
    updateGeometry();
    update();
}

// Measured once for each font, not at every layout: the window's layout asks
// for the height at a width many times over.
int WrappingMenuBar::widthOf(const QString& caption) const {
    return fontMetrics().horizontalAdvance(caption) + 2 * kPadX;
}

void WrappingMenuBar::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        for (Entry& entry : entries_) entry.width = widthOf(entry.caption);
        rects_ = layoutFor(width());
        updateGeometry();
        update();
    }
    QWidget::changeEvent(e);
}

// Places entries left to right and breaks the row when the next would cross the right margin. At
// width 100 with three entries of 40, the first two start at 2 and 42; the third would end at 122,
// past 98, so it opens a new row at x = 2. An entry wider than the bar stays at the start of its
// row and is cut to fit, at least 1 pixel wide.
QVector<QRect> WrappingMenuBar::layoutFor(int width) const {
    QVector<QRect> out;
    const int h = fontMetrics().height() + 2 * kPadY;
    int x = kMargin, y = kMargin;
    for (const Entry& e : entries_) {
        const int w = e.width;
        if (x > kMargin && x + w > width - kMargin) {  // wrap onto the next row
            x = kMargin;
            y += h;
        }
        out.push_back(QRect(x, y, std::min(w, std::max(1, width - 2 * kMargin)), h));
        x += w;
    }
    return out;
}

QRect WrappingMenuBar::entryRect(int i) const { return rects_.value(i); }

bool WrappingMenuBar::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        const int i = entryAt(help->pos());
        // Passing the entry's rectangle makes the tooltip vanish once the pointer leaves that
        // entry, not just the bar.
        if (i >= 0 && !entries_[i].tip.isEmpty())
            QToolTip::showText(help->globalPos(), entries_[i].tip, this, rects_[i]);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

int WrappingMenuBar::heightForWidth(int width) const {
    const QVector<QRect> r = layoutFor(width);
    // The last entry is always on the lowest row. QRect::bottom() is top + height - 1, hence the +
    // 1: one row of height 20 gives 21 + 1 + 2 = 24.
    return r.isEmpty() ? 0 : r.back().bottom() + 1 + kMargin;
}

QSize WrappingMenuBar::sizeHint() const {
    const int w = parentWidget() ? parentWidget()->width() : 983;
    return {w, heightForWidth(w)};
}

QSize WrappingMenuBar::minimumSizeHint() const { return {0, heightForWidth(width())}; }

void WrappingMenuBar::resizeEvent(QResizeEvent*) {
    rects_ = layoutFor(width());
    updateGeometry();  // the number of rows may have changed
}

void WrappingMenuBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < entries_.size(); ++i) {
        QStyleOptionMenuItem opt;
        opt.initFrom(this);
        opt.menuItemType = QStyleOptionMenuItem::Normal;
        opt.rect = rects_[i];
        opt.text = entries_[i].caption;
        // Replaces the state initFrom took from the whole bar, so that hover or focus on the bar
        // does not mark every entry.
        opt.state = QStyle::State_Enabled;
        if (i == active_) opt.state |= QStyle::State_Selected | QStyle::State_Sunken;
        opt.menuRect = rect();
        style()->drawControl(QStyle::CE_MenuBarItem, &opt, &p, this);
    }
}

int WrappingMenuBar::entryAt(const QPoint& pt) const {
    for (int i = 0; i < rects_.size(); ++i)
        if (rects_[i].contains(pt)) return i;
    return -1;
}

void WrappingMenuBar::setActive(int i) {
    if (i == active_) return;
    active_ = i;
    // With i = -1 the tip sent below is empty, which clears the one shown before.
    update();
    // The entry's tip in the window's status bar while it is highlighted.
    QStatusTipEvent tip(i >= 0 ? entries_[i].tip : QString());
    QApplication::sendEvent(this, &tip);
    // Assistive tools are told of a focus change only in keyboard mode; highlighting by mouse
    // moves no focus.
    if (i >= 0 && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(i);
        QAccessible::updateAccessibility(&focus);
    }
}

void WrappingMenuBar::trigger(int i) {
    if (i < 0 || i >= count()) return;
    const QString name = entries_[i].name;
    // Done before the signal, so that focus is handed back first and whatever a receiver then
    // focuses is not overridden.
    leaveKeyboardMode();
    emit triggered(name);
}

void WrappingMenuBar::mouseMoveEvent(QMouseEvent* e) {
    if (!hasFocus()) setActive(entryAt(e->position().toPoint()));
}

void WrappingMenuBar::leaveEvent(QEvent*) {
    if (!hasFocus()) setActive(-1);
}

void WrappingMenuBar::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton ? entryAt(e->position().toPoint()) : -1;
}

void WrappingMenuBar::mouseReleaseEvent(QMouseEvent* e) {
    const int i = entryAt(e->position().toPoint());
    // Press and release must fall on the same entry; dragging off it before letting go cancels the
    // click.
    const bool run = e->button() == Qt::LeftButton && i >= 0 && i == pressed_;
    pressed_ = -1;
    if (run) trigger(i);
}

void WrappingMenuBar::enterKeyboardMode() {
    if (entries_.isEmpty()) return;
    QWidget* current = QApplication::focusWidget();
    returnFocus_ = current != this ? current : nullptr;
    setFocusPolicy(Qt::StrongFocus);
    // Focus comes before the highlight, because setActive checks hasFocus() before it reports the
    // entry to accessibility.
    setFocus(Qt::ShortcutFocusReason);
    typed_.clear();
    setActive(0);
}

void WrappingMenuBar::leaveKeyboardMode() {
    const QPointer<QWidget> back = returnFocus_;
    // Cleared before focus moves: setFocus below brings focusOutEvent, whose repeated cleanup then
    // finds nothing left to do.
    returnFocus_ = nullptr;
    setFocusPolicy(Qt::NoFocus);
    endSearch();
    setActive(-1);
    if (back) back->setFocus(Qt::OtherFocusReason);
}

// Focus has already gone elsewhere, so it is not handed back here as in leaveKeyboardMode.
void WrappingMenuBar::focusOutEvent(QFocusEvent*) {
    setFocusPolicy(Qt::NoFocus);
    endSearch();
    setActive(-1);
}

// The entry on the next row up or down whose middle is nearest to this one's.
int WrappingMenuBar::rowStep(int from, int direction) const {
    const QRect here = rects_[from];
    int best = from, bestDistance = INT_MAX;
    int targetTop = -1;
    // The first pass finds the nearest row in the given direction: going down from top 2 with rows
    // at 22 and 42, it settles on 22. On the outermost row nothing lies beyond and the entry
    // stays.
    for (int i = 0; i < rects_.size(); ++i) {
        const int top = rects_[i].top();
        const bool beyond = direction > 0 ? top > here.top() : top < here.top();
        if (!beyond) continue;
        if (targetTop < 0 || (direction > 0 ? top < targetTop : top > targetTop)) targetTop = top;
    }
    if (targetTop < 0) return from;
    for (int i = 0; i < rects_.size(); ++i) {
        if (rects_[i].top() != targetTop) continue;
        const int distance = std::abs(rects_[i].center().x() - here.center().x());
        // Strictly less, so of two equally near entries the earlier one wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void WrappingMenuBar::keyPressEvent(QKeyEvent* e) {
    if (active_ < 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    const int n = static_cast<int>(entries_.size());
    switch (e->key()) {
        case Qt::Key_Right: setActive((active_ + 1) % n); break;
        // Adding n - 1 steps back without going negative: with 5 entries, Left from 0 gives 4. n
        // is not zero here, as a highlight needs an entry.
        case Qt::Key_Left: setActive((active_ + n - 1) % n); break;
        case Qt::Key_Down: setActive(rowStep(active_, 1)); break;
        case Qt::Key_Up: setActive(rowStep(active_, -1)); break;
        case Qt::Key_Home: setActive(0); break;
        case Qt::Key_End: setActive(n - 1); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: trigger(active_); break;
        case Qt::Key_Backspace: takeBackLetter(); break;
        case Qt::Key_Space:
            if (!searchLasts()) {
                trigger(active_);
                break;
            }
            findTyped(e->text());  // a blank inside a caption being typed
            break;
        case Qt::Key_Escape:
        case Qt::Key_Alt:
        case Qt::Key_F10: leaveKeyboardMode(); break;
        default:
            if (!e->text().isEmpty() && e->text().at(0).isPrint() &&
                !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                findTyped(e->text());
            else
                QWidget::keyPressEvent(e);
    }
}

bool WrappingMenuBar::searchLasts() const {
    // The elapsed time is checked as well as the timer, since a key may be handled before a due
    // timeout is delivered.
    return !typed_.isEmpty() && sinceTyped_.isValid() &&
           sinceTyped_.elapsed() <= QApplication::keyboardInputInterval();
}

void WrappingMenuBar::endSearch() {
    searchEnds_->stop();
    before_.clear();
    if (typed_.isEmpty()) return;
    typed_.clear();
    emit searchChanged(typed_);
}

void WrappingMenuBar::findTyped(const QString& text) {
    if (!searchLasts()) {
        typed_.clear();
        before_.clear();
    }
    const int from = active_;
    // Stored even if nothing matches, so before_ keeps one highlight for each call that added to
    // typed_.
    before_.push_back(from);
    typed_ += text;
    sinceTyped_.start();
    searchEnds_->start(QApplication::keyboardInputInterval());
    emit searchChanged(typed_);
    // A caption typed whole wins over one that only starts so ("квадратное
    // уравнение" over "квадратное уравнение1"); a blank at a caption's end
    // need not be typed.
    for (int i = 0; i < count(); ++i)
        if (typed_.size() > 1 && entries_[i].caption.trimmed().compare(typed_, Qt::CaseInsensitive) == 0) {
            setActive(i);
            return;
        }
    // The same letter again and again steps through the entries that start
    // with it; more letters narrow the search from the current entry on.
    const bool oneLetter = typed_.count(typed_.front()) == typed_.size();
    const QString wanted = oneLetter ? typed_.left(1) : typed_;
    const int n = count();
    // With "Save" and "Scale", "s" may land on "Save"; "sc" then tests "Save" again, fails and
    // goes on to "Scale". A repeated letter starts one further on, so that it moves.
    const int first = oneLetter ? from + 1 : from;
    for (int k = 0; k < n; ++k) {
        // Wraps past the end: from entry 4 of 5, first is 5 and the search begins at 0. The
        // current entry is tried last when stepping, so a sole match keeps the highlight.
        const int i = ((first + k) % n + n) % n;
        if (entries_[i].caption.startsWith(wanted, Qt::CaseInsensitive)) {
            setActive(i);
            return;
        }
    }
}

void WrappingMenuBar::takeBackLetter() {
    if (!searchLasts() || before_.isEmpty()) return;
    typed_.chop(1);
    // Goes back to the stored highlight instead of searching again, since a new search would start
    // from the current entry and could land elsewhere.
    setActive(before_.takeLast());
    if (typed_.isEmpty()) {
        endSearch();
        return;
    }
    sinceTyped_.start();
    searchEnds_->start(QApplication::keyboardInputInterval());
    emit searchChanged(typed_);
}

}  // namespace aw
