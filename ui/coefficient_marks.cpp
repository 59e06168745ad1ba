#include "ui/coefficient_marks.h"

#include <QLineEdit>

#include "core/arithmetic_failure.h"
#include "core/form1.h"
#include "core/number_text.h"

namespace aw {

namespace {

const QColor kMarked(255, 240, 190);  // a pale yellow, under black text

// Whether "ввод чисел1" would put another number in the field than it holds.
bool differs(const QString& text, const Value& held) {
    try {
        return readNumber(text.toStdString()) != toDouble(held);
    } catch (const ArithmeticFailure&) {
        return true;  // a number beyond range: taking it fails, so it is not taken
    }
}

}  // namespace

CoefficientMarks::CoefficientMarks(std::array<QLineEdit*, 3> boxes, const Form1& state, QObject* parent)
    : QObject(parent), boxes_(boxes), state_(state) {
    for (std::size_t i = 0; i < boxes_.size(); ++i) plain_[i] = boxes_[i]->palette().color(QPalette::Base);
    for (QLineEdit* box : boxes_) {
        box->setProperty("notTaken", false);
        connect(box, &QLineEdit::textChanged, this, &CoefficientMarks::refresh);
    }
}

void CoefficientMarks::refresh() {
    const Value* held[] = {&state_.a, &state_.b, &state_.c};
    bool any = false;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        QLineEdit* box = boxes_[i];
        const bool marked = differs(box->text(), *held[i]);
        any = any || marked;
        if (box->property("notTaken").toBool() == marked) continue;
        box->setProperty("notTaken", marked);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, marked ? kMarked : plain_[i]);
        box->setPalette(p);
    }
    if (any == any_) return;
    any_ = any;
    emit markedChanged(any_);
}

}  // namespace aw
