// The command line through the real executable, with no display to be had: a
// wrong command line, --help, --version and --replay must each end on their
// own, with their status and their text on the right stream, and never try to
// open a window (which without a display would abort).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace {

struct Case {
    const char* what;
    QStringList arguments;  // {dir} is a scratch folder, {script} a good script in it
    int status;
    const char* out;  // what standard output contains; "" for nothing at all
    const char* err;  // the same for standard error
    bool toFullDevice = false;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

const char* const kScript = "answer 1\nanswer -5\nanswer 4\nrun input\n";

const Case kCases[] = {
    {"unknown option",
     {"--bogus"},
     2,
     "",
     "algebra-workbench: неизвестный параметр: «--bogus»\n\nИспользование:"},
    {"missing script", {"--replay"}, 2, "", "после --replay не указано значение (СЦЕНАРИЙ)"},
    {"extra argument", {"--replay", "{script}", "more"}, 2, "", "лишний аргумент: «more»"},
    {"repeated option", {"--replay", "-", "--replay", "-"}, 2, "", "параметр --replay указан дважды"},
    {"value for a flag", {"--version=2"}, 2, "", "параметр --version не принимает значения"},
    {"canvas without replay", {"--canvas", "{dir}/a.png"}, 2, "", "только вместе с --replay"},
    {"sheet without replay",
     {"--sheet", "{dir}/a.pdf"},
     2,
     "",
     "параметр --sheet действует только вместе с --replay"},
    {"window option in replay", {"--replay", "{script}", "-style", "fusion"}, 2, "", "только для окна"},
    {"directory as script",
     {"--replay", "{dir}"},
     2,
     "",
     "cannot read the script \"{dir}\": it is a directory\n"},
    {"missing script file",
     {"--replay", "{dir}/no such"},
     2,
     "",
     "cannot read the script \"{dir}/no such\": No such"},
    {"canvas is a directory",
     {"--replay", "{script}", "--canvas", "{dir}"},
     3,
     "end input\n",
     "could not save the canvas to \"{dir}\": "},
    {"canvas in a missing folder",
     {"--replay", "{script}", "--canvas", "{dir}/none/a.png"},
     3,
     "end input\n",
     "could not save the canvas to \"{dir}/none/a.png\": "},
    {"sheet in a missing folder",
     {"--replay", "{script}", "--sheet", "{dir}/none/a.pdf"},
     3,
     "end input\n",
     "could not write the sheet to \"{dir}/none/a.pdf\": "},
    {"transcript not written", {"--replay", "{script}"}, 3, "", "could not write the transcript\n", true},
    {"canvas written",
     {"--replay", "{script}", "--canvas", "{dir}/a b.png"},
     0,
     "text Text6 \"-5\"\n",
     nullptr},
    {"sheet written", {"--replay", "{script}", "--sheet", "{dir}/лист урока.pdf"}, 0, "end input\n", nullptr},
    {"help", {"--help"}, 0, "Использование:\n  algebra-workbench\n", ""},
    {"help, short", {"-h"}, 0, "Коды завершения:\n  0  всё выполнено\n  2  ", ""},
    {"version",
     {"--version"},
     0,
     "Алгебраический практикум (algebra-workbench), версия " AW_VERSION "\n",
     ""},
};

class CommandLine : public testing::TestWithParam<Case> {};

// Checks that a stream holds the text ("" for an empty stream); nullptr checks nothing.
void expectHolds(const char* stream, const QString& got, const char* want, const QString& dir) {
    if (!want) return;
    const QString w = QString::fromUtf8(want).replace("{dir}", dir);
    if (w.isEmpty())
        EXPECT_TRUE(got.isEmpty()) << stream << ":\n" << got.toStdString();
    else
        EXPECT_TRUE(got.contains(w)) << stream << " lacks\n"
                                     << w.toStdString() << "\nin\n"
                                     << got.toStdString();
}

TEST_P(CommandLine, EndsWithItsStatusAndText) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath("session.script");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kScript);
    }
    QStringList arguments;
    for (QString a : c.arguments) arguments << a.replace("{script}", script).replace("{dir}", dir.path());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(display);
    program.setProcessEnvironment(env);
    if (c.toFullDevice) program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(AW_EXECUTABLE), arguments);
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(-1));  // no time limit of its own: a hang is the test runner's to end
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());

    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(program.exitCode(), c.status) << err.toStdString();
    expectHolds("standard output", out, c.out, dir.path());
    expectHolds("standard error", err, c.err, dir.path());
    if (c.status == 0 && arguments.contains("--canvas")) {
        QFile png(arguments.last());
        ASSERT_TRUE(png.open(QIODevice::ReadOnly)) << arguments.last().toStdString();
        EXPECT_TRUE(png.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
    }
    if (c.status == 0 && arguments.contains("--sheet")) {
        QFile pdf(arguments.last());
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << arguments.last().toStdString();
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
    }
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Executable, CommandLine, testing::ValuesIn(kCases), caseName);

}  // namespace
