#pragma once
// Writing a file the user named for the program's output (the canvas as PNG,
// the sheet as PDF), by the same rules in the window and in the replay:
// - a regular file, or a name not taken yet, is written as a new file that
//   replaces the old one only once it is complete: a failure leaves the old
//   file as it was;
// - a symbolic link is followed: its target is replaced and the link stays;
// - anything else that exists (a device, a FIFO, a socket) is written in place,
//   as a shell's redirection would write it, and never renamed over: /dev/null
//   and /dev/stdout take the output, /dev/full fails with the system's reason.

#include <functional>
#include <string>

#include <QImage>
#include <QString>

class QIODevice;

namespace aw {

// Fills the open file; false, with the reason in `error`, when it could not.
using OutputWriter = std::function<bool(QIODevice& file, QString& error)>;

// Opens the file, fills it with `write` and finishes it; false, with the
// reason in `error`, when a step fails.
bool writeOutputFile(const QString& path, const OutputWriter& write, QString* error = nullptr);

// The picture as a PNG file, by the same rules.
bool writePngFile(const QString& path, const QImage& picture, QString* error = nullptr);

// A text (a script) as a file, its bytes as they are, by the same rules.
bool writeTextFile(const QString& path, const std::string& text, QString* error = nullptr);

}  // namespace aw
