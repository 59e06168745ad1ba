#pragma once
// The results list for assistive technology: named "Результаты", and once a
// run has added lines the newest becomes the list's current item, with the
// event a screen reader reads for it (the list's active descendant; its focus
// too when the list has the focus). The toolkit has no event that only
// announces.

#include <QObject>

class QListView;

namespace aw {

class ResultsVoice : public QObject {
public:
    explicit ResultsVoice(QListView& view);

    // After each run: the newest line made current when the run added lines.
    void runFinished();

private:
    QListView& view_;
    bool added_ = false;
};

}  // namespace aw
