#include "ui/run_progress.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QProgressDialog>

#include "core/arithmetic_failure.h"
#include "ui/input_box.h"

namespace aw {

namespace {
constexpr qint64 kQuietMilliseconds = 333;  // shorter runs show nothing
constexpr int kSteps = 1000;
}  // namespace

RunProgress::RunProgress(QWidget* window) : window_(window) {}

RunProgress::~RunProgress() = default;

void RunProgress::start(const QString& caption) {
    caption_ = caption;
    paused_ = false;
    clock_.start();
}

void RunProgress::pause() {
    dialog_.reset();
    paused_ = true;
}

void RunProgress::report(double fraction) {
    if (paused_) {  // the first report after a box: the quiet time starts again
        paused_ = false;
        clock_.start();
        return;
    }
    if (!clock_.isValid() || clock_.elapsed() < kQuietMilliseconds) return;
    if (!dialog_) {
        // "Остановить" is the button's caption as users know it.
        dialog_ =
            std::make_unique<QProgressDialog>(caption_, QStringLiteral("Остановить"), 0, kSteps, window_);
        dialog_->setWindowTitle(QString::fromUtf8(kApplicationTitle));
        dialog_->setMinimumWidth(titleWidth(*dialog_, dialog_->windowTitle()));  // the title whole
        dialog_->setWindowModality(Qt::WindowModal);  // the window starts no other command meanwhile
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        // Escape rejects the dialog, whichever widget of it has the focus: that stops too.
        QObject::connect(dialog_.get(), &QDialog::rejected, dialog_.get(), &QProgressDialog::cancel);
        QGuiApplication::changeOverrideCursor(Qt::BusyCursor);  // the button can be pressed
        dialog_->show();
    }
    const double done = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    dialog_->setValue(static_cast<int>(done * kSteps));  // a modal dialog handles the events here
    if (dialog_->wasCanceled()) {
        dialog_.reset();
        throw ArithmeticFailure(reason::kStopped);
    }
}

void RunProgress::finish() {
    dialog_.reset();
    clock_.invalidate();
}

}  // namespace aw
