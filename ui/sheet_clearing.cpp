#include "ui/sheet_clearing.h"

#include "replay/script_writer.h"

namespace aw {

SheetClearing::SheetClearing(Sheet& sheet, SessionScript& session)
    : QUndoCommand(QStringLiteral("очистку листа")), sheet_(sheet), session_(session) {}

void SheetClearing::redo() {
    taken_ = sheet_.take();
    session_.sheetCleared();  // an example of the session clears its sheet there too
}

void SheetClearing::undo() {
    sheet_.putBack(std::move(taken_));
    taken_ = {};
    session_.clearUndone();
}

}  // namespace aw
