#include "ui/lesson_keeper.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "sheet/output_file.h"

namespace aw {

namespace {

const QString kSuffix = QStringLiteral(".script");

QString lockOf(const QString& script) { return script + QStringLiteral(".lock"); }

// A name no other window, of this program or another, has.
QString newName() {
    static int windows = 0;
    return QStringLiteral("lesson-%1-%2-%3")
               .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
               .arg(QCoreApplication::applicationPid())
               .arg(++windows) +
           kSuffix;
}

int runsIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    int runs = 0;
    while (!file.atEnd())
        if (file.readLine().startsWith("run ")) ++runs;
    return runs;
}

}  // namespace

QString LessonKeeper::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/kept-lessons");
}

LessonKeeper::LessonKeeper() : path_(folder() + QLatin1Char('/') + newName()) {}

LessonKeeper::~LessonKeeper() = default;

bool LessonKeeper::keep(const std::string& script, QString* why) {
    const auto failed = [&](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    if (!lock_) {
        if (!QDir().mkpath(folder())) return failed(QStringLiteral("не удаётся создать папку ") + folder());
        // The lock first: a script without one is a lesson left behind.
        auto lock = std::make_unique<QLockFile>(lockOf(path_));
        lock->setStaleLockTime(0);  // stale only when its program is gone
        if (!lock->tryLock(0)) return failed(QStringLiteral("не удаётся создать ") + lockOf(path_));
        lock_ = std::move(lock);
    }
    QString error;
    const bool written = writeTextFile(path_, script, &error);
    return written || failed(error);
}

void LessonKeeper::discard() {
    QFile::remove(path_);
    lock_.reset();  // and the lock file with it
}

std::vector<LessonKeeper::LeftBehind> LessonKeeper::leftBehind() {
    std::vector<LeftBehind> out;
    const QFileInfoList scripts =
        QDir(folder()).entryInfoList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& script : scripts) {
        // Taken only when no running program holds it: its lock goes with it.
        QLockFile lock(lockOf(script.filePath()));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) continue;
        out.push_back({script.filePath(), script.lastModified(), runsIn(script.filePath())});
    }
    return out;
}

void LessonKeeper::remove(const QString& path) {
    QFile::remove(path);
    QFile::remove(lockOf(path));
}

}  // namespace aw
