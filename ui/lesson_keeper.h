#pragma once
// The lesson kept as it grows, so that a crash or a killed program loses at
// most the run under way: the session's script (replay/script_writer.h),
// written anew after each run into the user's data folder, beside a lock
// file that says its program still runs. A script whose program is gone was
// left behind; the next start offers it back.

#include <memory>
#include <string>
#include <vector>

#include <QDateTime>
#include <QString>

class QLockFile;

namespace aw {

class LessonKeeper {
public:
    LessonKeeper();
    // The script stays for the next start unless it was discarded.
    ~LessonKeeper();
    LessonKeeper(const LessonKeeper&) = delete;
    LessonKeeper& operator=(const LessonKeeper&) = delete;

    // Writes the script in place of the one before; false, with the reason,
    // when it cannot.
    bool keep(const std::string& script, QString* why = nullptr);
    // The lesson ended as the user chose: its script goes.
    void discard();
    const QString& path() const { return path_; }

    struct LeftBehind {
        QString path;
        QDateTime when;  // its last run
        int runs = 0;
    };
    // The lessons of programs that are gone, newest first.
    static std::vector<LeftBehind> leftBehind();
    static void remove(const QString& path);
    // The folder of the kept lessons, in the user's data folder.
    static QString folder();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace aw
