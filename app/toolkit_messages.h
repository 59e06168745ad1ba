#pragma once
// What becomes of the toolkit's own messages on standard error: a replay keeps
// standard error for its own errors, and a window that cannot open says so in
// one line of ours instead of the toolkit's text and an abort.

#include <memory>

class QApplication;

namespace aw {

// The window could not open: no display, or a platform the toolkit cannot load.
inline constexpr int kExitNoDisplay = 1;

// From now on the toolkit's debug, informational and warning messages are not
// shown (they mean nothing to the user of a script: a missing runtime folder,
// say); its critical and fatal messages still are.
void quietToolkitWarnings();

// The window's application object. Where the toolkit cannot open its platform
// (no display, an unknown -platform), prints one line saying so and that
// --replay needs no display, and ends the program with kExitNoDisplay. The
// toolkit's messages while it starts are shown once it has started.
std::unique_ptr<QApplication> startWindowApplication(int& argc, char** argv);

}  // namespace aw
