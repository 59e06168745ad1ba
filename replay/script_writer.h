#pragma once
// A session written down as the script that replays it (replay/script.h):
// the window tells what the user did, the boxes typed into, the answers
// given, the controls run, and gets the script of an example, or of the
// lesson kept against a crash.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "port/controls.h"

namespace aw {

class SessionScript {
public:
    using BoxTexts = std::array<std::string, kTextBoxCount>;  // in the order of TextBox

    SessionScript();  // the text boxes with their initial texts

    void setTitle(const std::string& title) { title_ = title; }
    // A run begins: the text boxes as the user left them, which the command
    // may read, and the time on the run's header ("HH:MM").
    void runStarted(const std::string& control, const BoxTexts& boxes, const std::string& time);
    // The answer given to an input box of the run; nothing when cancelled.
    void answered(const std::optional<std::string>& answer);
    // The run wrote a text box.
    void boxSet(TextBox box, const std::string& text);
    // The run has ended: its statements join the script. A run that never
    // ends (its window closed under it) is left out.
    void runEnded();
    void sheetCleared();
    void clearUndone();  // the last sheetCleared

    int runCount() const;
    // The script: with each run's time when withTimes.
    std::string text(bool withTimes) const;

private:
    struct Step {
        std::vector<std::string> lines;  // type and answer lines, then run
        std::string time;
        bool clearsSheet = false;
    };
    std::string title_;
    std::vector<Step> steps_;
    std::optional<Step> open_;  // the run under way
    BoxTexts boxes_;            // as the script leaves them, up to the last run ended
    BoxTexts openBoxes_;        // and up to now
};

}  // namespace aw
