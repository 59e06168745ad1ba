#pragma once
// The lines a run prints on the canvas, held until the sheet takes them at
// once: before the run's next other event, before a box opens and when the
// run ends. A run that prints a million lines so changes the sheet, and the
// list that shows it, a few times rather than a million. Of a run longer
// than twice the sheet's bound only the newest lines are held, as the sheet
// would keep no more of them.

#include <deque>
#include <string>
#include <vector>

#include "sheet/sheet.h"

namespace aw {

class PrintedLines {
public:
    void add(const std::string& text, const Sheet& sheet) {
        lines_.push_back(text);
        if (lines_.size() > 2 * static_cast<std::size_t>(sheet.limit())) lines_.pop_front();
    }
    void flushTo(Sheet& sheet) {
        if (lines_.empty()) return;
        std::vector<SheetEvent> events;
        events.reserve(lines_.size());
        for (const std::string& text : lines_) events.push_back(SheetEvent::printed(text));
        lines_.clear();
        sheet.record(events);
    }

private:
    std::deque<std::string> lines_;
};

}  // namespace aw
