#pragma once
// The window's status bar: on the left the status tip of the entry or button
// under the pointer, or else the line that tells the coefficient boxes are
// not taken yet; on the right what the menu bar's search has typed and the
// pointer's readout over the canvas.

class QLabel;
class QStatusBar;
class QString;

namespace aw {

class WindowStatus {
public:
    explicit WindowStatus(QStatusBar& bar);

    void showReadout(const QString& text);
    // What type-to-find has typed so far; empty when no search lasts.
    void showSearch(const QString& typed);
    void showBoxesNotTaken(bool notTaken);

private:
    QLabel* readout_;
    QLabel* search_;
    QLabel* boxes_;
};

}  // namespace aw
