#include "ui/window_status.h"

#include <QLabel>
#include <QStatusBar>

namespace aw {

namespace {

QLabel* newLabel(QStatusBar& bar, const char* name) {
    auto* label = new QLabel(&bar);
    label->setObjectName(QString::fromUtf8(name));
    label->hide();  // until it has something to say: an empty label would still take a place
    return label;
}

void show(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

}  // namespace

WindowStatus::WindowStatus(QStatusBar& bar)
    : readout_(newLabel(bar, "pointerReadout")),
      search_(newLabel(bar, "menuSearch")),
      boxes_(newLabel(bar, "boxesNotTaken")) {
    bar.setObjectName(QStringLiteral("statusBar"));
    bar.setAccessibleName(QStringLiteral("Строка состояния"));
    bar.addWidget(boxes_, 1);
    bar.addPermanentWidget(search_);
    bar.addPermanentWidget(readout_);
}

void WindowStatus::showReadout(const QString& text) { show(readout_, text); }

void WindowStatus::showSearch(const QString& typed) {
    show(search_, typed.isEmpty() ? QString() : QStringLiteral("Поиск: %1").arg(typed));
}

void WindowStatus::showBoxesNotTaken(bool notTaken) {
    // Kept as users are told: the entry that takes the boxes is "ввод чисел1".
    show(boxes_, notTaken ? QStringLiteral("Числа в полях ещё не введены — «ввод чисел1»") : QString());
}

}  // namespace aw
