#include "ui/input_box.h"

#include <algorithm>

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

namespace aw {

namespace {

// A box of a command waits through the main window, whose close button still
// works meanwhile; any other box is an ordinary modal one.
int run(QWidget* parent, QDialog& box) {
    if (auto* window = qobject_cast<MainWindow*>(parent)) return window->runBox(box);
    return box.exec();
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
    QDialog box(parent);
    box.setObjectName(QStringLiteral("inputBox"));
    box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    box.setModal(true);
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(prompt, &box);
    label->setWordWrap(true);
    label->setMinimumWidth(std::max(kBoxWidth, titleWidth(box, box.windowTitle())));
    auto* field = new QLineEdit(defaultText, &box);
    field->setObjectName(QStringLiteral("inputField"));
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
    if (run(parent, box) != QDialog::Accepted) return std::nullopt;
    return field->text();
}

void showMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok, parent);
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
}

}  // namespace aw
