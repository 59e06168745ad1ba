#pragma once
// A script played in the window, statement by statement as the replay takes
// them (replay/script.h): the commands run with the answers the script
// gives, typed texts go into the boxes, and the canvas, the labels and the
// sheet come to show what the replay shows. A line that cannot run stops the
// script there; the window stays usable.

#include <iosfwd>
#include <optional>

#include <QString>

namespace aw {

class MainWindow;
class WindowPort;

struct PlayStopped {
    int line;
    QString reason;  // in words for the user
};

// Nothing when the script ran to its end.
std::optional<PlayStopped> playScript(MainWindow& window, WindowPort& port, std::istream& script);

}  // namespace aw
