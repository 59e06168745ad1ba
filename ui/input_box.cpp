#include "ui/input_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "port/controls.h"

namespace aw {

std::optional<QString> askInBox(QWidget* parent, const QString& prompt, const QString& defaultText,
                                std::optional<int> xPos, std::optional<int> yPos) {
    QDialog box(parent);
    box.setObjectName(QStringLiteral("inputBox"));
    box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    box.setModal(true);
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(prompt, &box);
    label->setWordWrap(true);
    label->setMinimumWidth(320);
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
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return field->text();
}

void showMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace aw
