#pragma once
// The coefficient boxes "a =", "b =" and "с =" marked while their text reads
// as another number than the window's state holds: typed and not yet taken by
// "ввод чисел1" (or the state changed by a command since). The commands never
// see the marks.

#include <array>

#include <QColor>
#include <QObject>

class QLineEdit;

namespace aw {

struct Form1;

class CoefficientMarks : public QObject {
    Q_OBJECT
public:
    // Text5, Text6 and Text7, against a, b and c of the state.
    CoefficientMarks(std::array<QLineEdit*, 3> boxes, const Form1& state, QObject* parent = nullptr);

    // Marks the boxes anew: after a command, and as the user types.
    void refresh();
    bool anyMarked() const { return any_; }

signals:
    void markedChanged(bool anyMarked);

private:
    std::array<QLineEdit*, 3> boxes_;
    std::array<QColor, 3> plain_;  // their background when not marked
    const Form1& state_;
    bool any_ = false;
};

}  // namespace aw
