#pragma once
// A flat menu bar that wraps its entries onto as many rows as the width needs,
// so that every entry is visible at once. Entries highlight under the mouse;
// the keyboard enters with Alt or F10, moves with the arrows or by typing the
// start of a caption (a caption typed whole wins over a longer one; Backspace
// takes back a letter), runs with Enter and leaves with Escape. Each entry
// may carry a tip: its tooltip, and its status tip while it is highlighted.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

namespace aw {

class WrappingMenuBar : public QWidget {
    Q_OBJECT
public:
    explicit WrappingMenuBar(QWidget* parent = nullptr);

    void addEntry(const QString& name, const QString& caption, const QString& tip = {});
    int count() const { return static_cast<int>(entries_.size()); }
    QString caption(int i) const { return entries_[i].caption; }
    QString name(int i) const { return entries_[i].name; }
    QString tip(int i) const { return entries_[i].tip; }
    // What the search has typed so far; empty when no search lasts.
    QString typed() const { return typed_; }
    // Where entry i lies, in the bar's coordinates, at the bar's current width.
    QRect entryRect(int i) const;
    int activeEntry() const { return active_; }

    // Takes the keyboard with the first entry highlighted; gives it back.
    void enterKeyboardMode();
    void leaveKeyboardMode();
    bool inKeyboardMode() const { return hasFocus(); }
    // Runs entry i, as a click on it does.
    void trigger(int i);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void triggered(const QString& name);
    void searchChanged(const QString& typed);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void changeEvent(QEvent*) override;

private:
    struct Entry {
        QString name, caption, tip;
        int width;  // of the caption with its padding, at the bar's font
    };
    int widthOf(const QString& caption) const;
    QVector<QRect> layoutFor(int width) const;
    int entryAt(const QPoint& p) const;
    void setActive(int i);
    int rowStep(int from, int direction) const;
    // The next entry whose caption starts with what was typed lately, or
    // the one whose caption it is.
    void findTyped(const QString& text);
    void takeBackLetter();
    void endSearch();
    bool searchLasts() const;

    QVector<Entry> entries_;
    QVector<QRect> rects_;
    int active_ = -1;   // highlighted entry, under the mouse or the keyboard
    int pressed_ = -1;  // entry the mouse went down on
    QWidget* returnFocus_ = nullptr;
    QString typed_;        // letters typed within the keyboard's input interval
    QVector<int> before_;  // the entry highlighted before each letter typed
    QElapsedTimer sinceTyped_;
    QTimer* searchEnds_;
};

}  // namespace aw
