#include "ui/form_font.h"

#include <climits>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace aw {

namespace {

// The margin of the text a line edit draws inside its frame.
constexpr int kLineEditMargin = 2;
// The layout gives a label a line of text for every 12 pixels of its height:
// 255 twips hold one line, 375 and 495 two, 615 three. A result that breaks
// into those lines shows them whole.
constexpr int kLayoutLinePixels = 12;

// The width of a control that no later sibling covers: the form's controls
// overlap a little, and the later one is drawn on top.
int uncoveredWidth(const QWidget& w) {
    const QRect r = w.geometry();
    int width = r.width();
    const QWidget* parent = w.parentWidget();
    if (!parent) return width;
    bool later = false;
    for (const QObject* o : parent->children()) {
        if (o == &w) {
            later = true;
            continue;
        }
        const auto* other = qobject_cast<const QWidget*>(o);
        if (!later || !other || other->isHidden()) continue;
        const QRect g = other->geometry();
        if (g.top() < r.bottom() && g.bottom() > r.top() && g.left() > r.left() && g.left() <= r.right())
            width = std::min(width, g.left() - r.left());
    }
    return width;
}

bool wrappedFits(const QFontMetrics& fm, const QString& text, int width, int height) {
    const QRect need = fm.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, text);
    return need.width() <= width && need.height() <= height;
}

bool fitsAt(const QWidget& w, const QFont& font) {
    const QFontMetrics fm(font);
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        const QRect inside = label->contentsRect();
        const int width = std::min(inside.width(), uncoveredWidth(w));
        const int lines = std::max(1, inside.height() / kLayoutLinePixels);
        return fm.lineSpacing() * lines <= inside.height() &&
               wrappedFits(fm, label->text(), width, inside.height());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&w)) {
        const int frame = w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &w);
        const QRect inside =
            w.rect().adjusted(frame + kButtonTextMargin, frame, -frame - kButtonTextMargin, -frame);
        return wrappedFits(fm, button->text(), inside.width(), inside.height());
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) {
        const int frame = w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &w);
        const QMargins m = edit->textMargins();
        const int width = w.width() - 2 * (frame + kLineEditMargin) - m.left() - m.right();
        return fm.horizontalAdvance(edit->text()) <= width && fm.height() <= w.height() - 2 * frame;
    }
    return true;
}

}  // namespace

bool textFits(const QWidget& control) { return fitsAt(control, control.font()); }

int fitFormFont(QWidget& surface, int largest, int smallest) {
    QFont font = surface.font();
    font.setPixelSize(smallest);
    QList<const QWidget*> fitting;  // the controls whose texts can fit at all
    for (const QObject* o : surface.children())
        if (const auto* w = qobject_cast<const QWidget*>(o); w && fitsAt(*w, font)) fitting << w;
    int size = largest;
    for (; size > smallest; --size) {
        font.setPixelSize(size);
        if (std::all_of(fitting.begin(), fitting.end(),
                        [&font](const QWidget* w) { return fitsAt(*w, font); }))
            break;
    }
    font.setPixelSize(size);
    surface.setFont(font);
    return size;
}

void showCutTextAsTooltip(QLabel& label) { label.setToolTip(textFits(label) ? QString() : label.text()); }

}  // namespace aw
