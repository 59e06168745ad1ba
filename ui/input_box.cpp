#include "ui/input_box.h"

#include <algorithm>
#include <memory>

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "port/controls.h"
#include "ui/main_window.h"
#include "ui/single_line.h"

namespace aw {

namespace {

// A box that, answered inside a command, may stay on the screen, inert, until
// the window takes it away (see MainWindow::runBox).
template <class Box>
class ChainBox : public Box {
public:
    using Box::Box;

    void done(int result) override {
        if (answered_) return;  // a second Enter or Escape on a box already answered
        if (!this->property(kLingers).toBool()) {
            Box::done(result);
            return;
        }
        answered_ = true;
        this->setResult(result);
        emit this->finished(result);
    }

private:
    bool answered_ = false;
};

// A box of a command waits through the main window, whose close button still
// works meanwhile; any other box is an ordinary modal one.
int run(QWidget* parent, QDialog& box) {
    if (auto* window = qobject_cast<MainWindow*>(parent)) return window->runBox(box);
    return box.exec();
}

// The box after it was answered: the window's while it stays on the screen.
void release(QWidget* parent, std::unique_ptr<QDialog> box) {
    auto* window = qobject_cast<MainWindow*>(parent);
    if (window && box->isVisible()) window->keepAnswered(box.release());
}

}  // namespace

int titleWidth(const QWidget& box, const QString& title) {
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The icon and three buttons, each about two lines high and wide, and margins.
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

std::optional<QString> askInBox(QWidget* parent, const QString& prompt, const QString& defaultText,
                                std::optional<int> xPos, std::optional<int> yPos) {
    std::unique_ptr<QDialog> owned = std::make_unique<ChainBox<QDialog>>(parent);
    QDialog& box = *owned;
    box.setObjectName(QStringLiteral("inputBox"));
    box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    box.setModal(true);
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(prompt, &box);
    label->setWordWrap(true);
    label->setMinimumWidth(std::max(kBoxWidth, titleWidth(box, box.windowTitle())));
    auto* field = new QLineEdit(defaultText, &box);
    field->setObjectName(QStringLiteral("inputField"));
    field->setAccessibleName(prompt.trimmed());  // read with the field, as the label beside it says
    label->setBuddy(field);
    keepOnOneLine(*field);
    field->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    layout->addWidget(label);
    layout->addWidget(field);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);

    box.adjustSize();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        const int left =
            xPos ? area.left() + *xPos / kTwipsPerPixel : area.left() + (area.width() - box.width()) / 2;
        const int top = yPos ? area.top() + *yPos / kTwipsPerPixel : area.top() + area.height() / 3;
        box.move(left, top);
    }
    field->setFocus();
    const bool accepted = run(parent, box) == QDialog::Accepted;
    const QString typed = field->text();
    release(parent, std::move(owned));
    if (!accepted) return std::nullopt;
    return typed;
}

void showMessageBox(QWidget* parent, const QString& text) {
    std::unique_ptr<QDialog> owned = std::make_unique<ChainBox<QMessageBox>>(
        QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok, parent);
    auto& box = static_cast<QMessageBox&>(*owned);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    // One size for every message of up to two lines, so that OK stays in one
    // place through a chain of them: a row under the text and the button as
    // wide as the widest box the message box makes before it breaks the text
    // into lines, and a text at least two lines high.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(std::max(kMessageWidth, titleWidth(box, box.windowTitle())), 0,
                                      QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumHeight(2 * label->fontMetrics().lineSpacing());
    run(parent, box);
    release(parent, std::move(owned));
}

}  // namespace aw
