#pragma once
// A single-line box holds no line break: one pasted into it becomes a blank,
// so that what the user typed is one line of an example's script too.

class QLineEdit;

namespace aw {

void keepOnOneLine(QLineEdit& box);

}  // namespace aw
