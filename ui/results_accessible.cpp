/*
 * Announces the newest results line to assistive technology after a run. Inserted rows only set a
 * flag; runFinished consumes it, so a run that adds many lines causes one announcement.
 */
#include "ui/results_accessible.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QListView>

namespace aw {

ResultsVoice::ResultsVoice(QListView& view) : QObject(&view), view_(view) {
    view_.setAccessibleName(QStringLiteral("Результаты"));
    // Connects to the model the view has now, so the model must be set before this object is made.
    connect(view_.model(), &QAbstractItemModel::rowsInserted, this, [this] { added_ = true; });
}

void ResultsVoice::runFinished() {
    if (!added_) return;
    added_ = false;
    const QAbstractItemModel* model = view_.model();
    const int rows = model->rowCount();
    if (rows == 0) return;
    const QModelIndex newest = model->index(rows - 1, 0);
    view_.selectionModel()->setCurrentIndex(newest, QItemSelectionModel::NoUpdate);  // the selection stays
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view_);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* line = table ? table->cellAt(newest.row(), 0) : nullptr;
    if (!line) return;
    QAccessibleEvent event(&view_, QAccessible::ActiveDescendantChanged);
    // The list is asked for the child's index, which need not equal the row.
    event.setChild(list->indexOfChild(line));
    QAccessible::updateAccessibility(&event);
}

}  // namespace aw
