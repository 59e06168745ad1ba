/*
 * Builds the text of a script that plays a session again, from reports of its runs. A run is
 * opened by runStarted, filled by answered and boxSet, and kept only when runEnded moves it to
 * steps_; text() then writes the steps in order. boxes_ holds the box texts after the last kept
 * run, openBoxes_ those of the open one.
 */
#include "replay/script_writer.h"

#include <algorithm>

namespace aw {

namespace {

// A statement's text, on its one line: the window's boxes take no line
// breaks, and a command's text that had one would end the statement.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

}  // namespace

SessionScript::SessionScript() {
    for (int i = 0; i < kTextBoxCount; ++i) boxes_[i] = layoutOf(allTextBoxes(i)).initialText;
    openBoxes_ = boxes_;
}

void SessionScript::runStarted(const std::string& control, const BoxTexts& boxes, const std::string& time) {
    open_ = Step{{}, time};
    openBoxes_ = boxes_;
    // A box needs a type line only where its text differs from what the earlier steps leave in it.
    for (int i = 0; i < kTextBoxCount; ++i)
        if (boxes[i] != openBoxes_[i]) {
            open_->lines.push_back(std::string("type ") + name(allTextBoxes(i)) + ' ' + oneLine(boxes[i]));
            openBoxes_[i] = boxes[i];
        }
    open_->lines.push_back("run " + control);  // the answers go before it
}

void SessionScript::answered(const std::optional<std::string>& answer) {
    if (!open_) return;
    // The run line is last from the start, so each answer goes just before it and after the
    // earlier ones: type, first answer, second answer, run.
    open_->lines.insert(open_->lines.end() - 1,
                        answer ? "answer " + oneLine(*answer) : std::string("cancel"));
}

void SessionScript::boxSet(TextBox box, const std::string& text) {
    // No type line is added: the command sets the box itself when it is replayed.
    openBoxes_[static_cast<std::size_t>(box)] = text;
}

void SessionScript::runEnded() {
    if (!open_) return;
    steps_.push_back(std::move(*open_));
    open_.reset();
    boxes_ = openBoxes_;
}

void SessionScript::sheetCleared() { steps_.push_back({{"clear-sheet"}, {}, true}); }

void SessionScript::clearUndone() {
    if (!steps_.empty() && steps_.back().clearsSheet) steps_.pop_back();
}

int SessionScript::runCount() const {
    return static_cast<int>(
        std::count_if(steps_.begin(), steps_.end(), [](const Step& s) { return !s.clearsSheet; }));
}

std::string SessionScript::text(bool withTimes) const {
    std::string out;
    if (!title_.empty()) out += "title " + oneLine(title_) + '\n';
    for (const Step& step : steps_) {
        if (withTimes && !step.clearsSheet && !step.time.empty()) out += "time " + step.time + '\n';
        for (const std::string& line : step.lines) out += line + '\n';
    }
    return out;
}

}  // namespace aw
