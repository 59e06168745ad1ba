// Writing an output file: a regular file is replaced only by a complete new
// one, and a failure leaves neither a changed file nor a stray one beside it.
// (Devices, FIFOs, sockets, links and standard output are tried through the
// executable, in tests/app/command_line_test.cpp.)

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "sheet/output_file.h"

namespace aw {
namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

TEST(OutputFile, ARegularFileIsReplacedOnlyByACompleteNewOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("лист.pdf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    QString why;
    const bool written = writeOutputFile(
        path,
        [](QIODevice& file, QString& error) {
            file.write("half of the new");
            error = QStringLiteral("stopped halfway");
            return false;
        },
        &why);
    EXPECT_FALSE(written);
    EXPECT_EQ(why, QStringLiteral("stopped halfway"));
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("лист.pdf")});

    EXPECT_TRUE(writeOutputFile(
        path, [](QIODevice& file, QString&) { return file.write("new") == 3; }, &why))
        << why.toStdString();
    EXPECT_EQ(contentOf(path), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("лист.pdf")});
}

}  // namespace
}  // namespace aw
