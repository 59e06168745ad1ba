#include "ui/single_line.h"

#include <QLineEdit>
#include <QValidator>

namespace aw {

namespace {

// Acceptable always, once each line break is a blank.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (QChar& c : input)
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
        return Acceptable;
    }
};

}  // namespace

void keepOnOneLine(QLineEdit& box) { box.setValidator(new OneLine(&box)); }

}  // namespace aw
