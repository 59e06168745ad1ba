#include "sheet/output_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace aw {

namespace {

// A device, FIFO or socket, seen through any symbolic links: something that
// must be written where it is.
bool isSpecialFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

bool failed(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

// The device's own reason when it has one (a full disk), else the writer's.
QString reasonOf(const QFileDevice& file, const QString& writerWhy) {
    return file.error() != QFileDevice::NoError ? file.errorString() : writerWhy;
}

bool writeInPlace(const QString& path, const OutputWriter& write, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failed(error, file.errorString());
    QString why;
    const bool written = write(file, why);
    file.close();  // flushes: a device that takes nothing more says so here
    if (!written || file.error() != QFileDevice::NoError) return failed(error, reasonOf(file, why));
    return true;
}

bool writeWhole(const QString& path, const OutputWriter& write, QString* error) {
    QSaveFile file(path);  // follows a symbolic link to the file it names
    if (!file.open(QIODevice::WriteOnly)) return failed(error, file.errorString());
    QString why;
    if (!write(file, why)) {
        const QString reason = reasonOf(file, why);
        file.cancelWriting();
        return failed(error, reason);
    }
    if (!file.commit()) return failed(error, file.errorString());
    return true;
}

}  // namespace

bool writeOutputFile(const QString& path, const OutputWriter& write, QString* error) {
    return isSpecialFile(path) ? writeInPlace(path, write, error) : writeWhole(path, write, error);
}

bool writePngFile(const QString& path, const QImage& picture, QString* error) {
    return writeOutputFile(
        path,
        [&](QIODevice& file, QString& why) {
            QImageWriter writer(&file, "PNG");
            if (writer.write(picture)) return true;
            why = writer.errorString();
            return false;
        },
        error);
}

bool writeTextFile(const QString& path, const std::string& text, QString* error) {
    return writeOutputFile(
        path,
        [&](QIODevice& file, QString& why) {
            if (file.write(text.data(), qint64(text.size())) == qint64(text.size())) return true;
            why = file.errorString();
            return false;
        },
        error);
}

}  // namespace aw
