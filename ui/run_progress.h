#pragma once
// The sign of life of a long command in the window: once a command has run
// for about a third of a second without a box open, a progress dialog shows
// the fraction of its run done with a "Остановить" button (Escape does the
// same). Stopping ends the command there as an arithmetic failure.

#include <memory>

#include <QElapsedTimer>
#include <QString>

class QProgressDialog;
class QWidget;

namespace aw {

class RunProgress {
public:
    explicit RunProgress(QWidget* window);
    ~RunProgress();
    RunProgress(const RunProgress&) = delete;
    RunProgress& operator=(const RunProgress&) = delete;

    void start(const QString& caption);  // a command begins
    // A box opens: the dialog goes, and the time until the next report does not count.
    void pause();
    // May throw ArithmeticFailure(reason::kStopped) when the user stopped the command.
    void report(double fraction);
    void finish();
    bool showing() const { return dialog_ != nullptr; }

private:
    QWidget* window_;
    QString caption_;
    QElapsedTimer clock_;  // since the command began or the last box closed
    bool paused_ = false;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace aw
