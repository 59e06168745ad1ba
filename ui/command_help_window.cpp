/*
 * Puts a command's help row into words for a tooltip and into one reusable dialog per window. The
 * first request builds the dialog's empty labels and Close button; that request and each later one
 * then fill in the texts, fit the size and bring it to the front. The labels are found again by
 * object name, so the names given at creation and those looked up later must match.
 */
#include "ui/command_help_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "port/command_entry.h"
#include "port/command_help.h"
#include "ui/input_box.h"

namespace aw {

namespace {

constexpr int kHelpTextWidth = 420;  // logical pixels: a few short lines

}  // namespace

QString commandTip(const CommandEntry& command) {
    return command.help ? QString::fromStdString(tipOf(*command.help)) : QString();
}

void showCommandHelp(QWidget* window, const CommandEntry& command) {
    const CommandHelp* help = command.help;
    // A command without help leaves a box that is already open as it was.
    if (!help) return;
    auto* box = window->findChild<QDialog*>(QStringLiteral("commandHelp"), Qt::FindDirectChildrenOnly);
    if (!box) {
        // The window owns the dialog. Closing it only hides it, so the next call finds and reuses
        // it.
        box = new QDialog(window);
        box->setObjectName(QStringLiteral("commandHelp"));
        auto* layout = new QVBoxLayout(box);
        for (const char* name : {"helpTip", "helpSteps"}) {
            auto* label = new QLabel(box);
            label->setObjectName(QString::fromUtf8(name));
            label->setWordWrap(true);
            // Plain text keeps characters such as "<" in the help from being taken as markup.
            label->setTextFormat(Qt::PlainText);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            label->setMinimumWidth(kHelpTextWidth);
            layout->addWidget(label);
        }
        QFont bold = box->font();
        bold.setBold(true);
        box->findChild<QLabel*>(QStringLiteral("helpTip"))->setFont(bold);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, box);
        buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
        QObject::connect(buttons, &QDialogButtonBox::rejected, box, &QDialog::reject);
        layout->addWidget(buttons);
    }
    const QString title = QStringLiteral("Справка — ") + QString::fromUtf8(command.caption).trimmed();
    box->setWindowTitle(title);
    box->findChild<QLabel*>(QStringLiteral("helpTip"))->setText(QString::fromStdString(tipOf(*help)));
    box->findChild<QLabel*>(QStringLiteral("helpSteps"))->setText(QString::fromUtf8(help->steps));
    // Measured for each title, so that a long caption is not cut in the title bar.
    box->setMinimumWidth(titleWidth(*box, title));
    box->adjustSize();
    // show() does not block, so the window can be used beside the help; raising and activating
    // matter when the box was already open behind another.
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace aw
