#pragma once
// "Очистить" as a step that can be undone: the sheet's runs come back with
// Ctrl+Z, until the next run empties the undo stack.

#include <QUndoCommand>

#include "sheet/sheet.h"

namespace aw {

class SessionScript;

class SheetClearing : public QUndoCommand {
public:
    SheetClearing(Sheet& sheet, SessionScript& session);
    void redo() override;
    void undo() override;

private:
    Sheet& sheet_;
    SessionScript& session_;
    Sheet::Contents taken_;
};

}  // namespace aw
