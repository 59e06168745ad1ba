// The command line through the real executable, with no display to be had: a
// wrong command line, --help, --version, --list-commands and --replay must each
// end on their own, with their status and their text on the right stream; the
// window, which cannot open, must say so in one line. The replay's outputs go
// to regular files, links, devices, a FIFO, a socket and standard output.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace {

struct Case {
    const char* what;
    // {dir} is a scratch folder and {script} a good script in it; the others
    // are made in it when a case names them (see Scratch).
    QStringList arguments;
    int status;
    const char* out;  // what standard output contains; "" for nothing at all
    const char* err;  // the same for standard error
    bool toFullDevice = false;
    const char* environment = nullptr;  // NAME=VALUE added for the program
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

const char* const kScript = "answer 1\nanswer -5\nanswer 4\nrun input\n";
const char* const kNoWindow =
    "algebra-workbench: окно не открылось: нет дисплея или платформа Qt не загружается; --replay СЦЕНАРИЙ "
    "работает и без дисплея\n";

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
    {"title without sheet",
     {"--replay", "{script}", "--title", "Квадратные уравнения"},
     2,
     "",
     "параметр --title действует только вместе с --sheet"},
    {"title without replay",
     {"--title", "Урок"},
     2,
     "",
     "параметр --title действует только вместе с --replay"},
    {"two examples for the window",
     {"{script}", "{dir}/b.script"},
     2,
     "",
     "лишний аргумент: «{dir}/b.script»"},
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
    // A line of exactly 1 MiB is read; the next, a byte longer, is refused.
    {"line longer than 1 MiB", {"--replay", "{long}"}, 2, "", "script line 2 is longer than 1 MiB\n"},
    {"endless line", {"--replay", "/dev/zero"}, 2, "", "script line 1 is longer than 1 MiB\n"},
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
    {"canvas on a full device",
     {"--replay", "{script}", "--canvas", "{full}"},
     3,
     "end input\n",
     "could not save the canvas to \"{full}\": No space left on device\n"},
    {"sheet on a full device",
     {"--replay", "{script}", "--sheet", "{full}"},
     3,
     "end input\n",
     "could not write the sheet to \"{full}\": No space left on device\n"},
    {"canvas on a socket",
     {"--replay", "{script}", "--canvas", "{socket}"},
     3,
     "end input\n",
     "could not save the canvas to \"{socket}\": No such device or address\n"},
    {"transcript not written", {"--replay", "{script}"}, 3, "", "could not write the transcript\n", true},
    {"canvas written", {"--replay", "{script}", "--canvas", "{dir}/a b.png"}, 0, "text Text6 \"-5\"\n", ""},
    {"sheet written", {"--replay", "{script}", "--sheet", "{dir}/лист урока.pdf"}, 0, "end input\n", ""},
    {"canvas through a link", {"--replay", "{script}", "--canvas", "{link}"}, 0, "end input\n", ""},
    {"sheet on a null device", {"--replay", "{script}", "--sheet", "{null}"}, 0, "end input\n", ""},
    {"canvas into a FIFO", {"--replay", "{script}", "--canvas", "{fifo}"}, 0, "end input\n", ""},
    {"sheet on standard output",
     {"--replay", "{script}", "--sheet", "/dev/stdout"},
     0,
     "end input\n%PDF-",
     ""},
    {"sheet with a title",
     {"--replay", "{script}", "--title", "Квадратные уравнения", "--sheet", "{dir}/тема.pdf"},
     0,
     "end input\n",
     ""},
    {"help", {"--help"}, 0, "Использование:\n  algebra-workbench [ПРИМЕР.script]\n", ""},
    {"help, short", {"-h"}, 0, "Коды завершения:\n  0  всё выполнено\n  1  окно не открылось", ""},
    {"version",
     {"--version"},
     0,
     "Алгебраический практикум (algebra-workbench), версия " AW_VERSION "\n",
     ""},
    {"list of commands",
     {"--list-commands"},
     0,
     "sq        квадратное уравнение\n"
     "po        подстановочная система\n",
     ""},
    {"list of commands, buttons and click",
     {"--list-commands"},
     0,
     "inst1     инструкция\nCommand1  домик\nCommand4  Вторая Олимипиадная задача\nCommand5  очистка экрана\n"
     "Picture1  щелчок по рисунку\n",
     ""},
    {"window with no display", {}, 1, "", kNoWindow, false, "QT_QPA_PLATFORM=xcb"},
    {"window on an unknown platform", {"-platform", "bogus"}, 1, "", kNoWindow},
};

class CommandLine : public testing::TestWithParam<Case> {};

// The scratch folder of a case, with the script and whatever special files the
// case's arguments name: {full} and {null} (devices like /dev/full and
// /dev/null: private nodes when the test runs as root, so that a fault cannot
// replace the system's own; the system's otherwise, which an ordinary user
// cannot replace), {fifo} (read to its end while the program runs), {socket},
// {link} (a symbolic link to a regular file) and {long} (a script whose second
// line is longer than 1 MiB).
class Scratch {
public:
    explicit Scratch(const QStringList& arguments) {
        const QString all = arguments.join('\n');
        write("session.script", kScript);
        names_["{script}"] = dir_.filePath("session.script");
        if (all.contains("{full}")) device("{full}", "full", 7, "/dev/full");
        if (all.contains("{null}")) device("{null}", "null", 3, "/dev/null");
        if (all.contains("{fifo}")) fifo();
        if (all.contains("{socket}")) socket();
        if (all.contains("{link}")) {
            write("target.png", "old");
            names_["{link}"] = dir_.filePath("link.png");
            ok_ = ok_ && QFile::link("target.png", names_["{link}"]);
        }
        if (all.contains("{long}")) {
            // "type Text5 " and its text make exactly 1 MiB.
            const QByteArray exact = "type Text5 " + QByteArray((1 << 20) - 11, 'x') + '\n';
            write("long.script", exact + "answer " + QByteArray((1 << 20) - 6, 'y') + '\n');
            names_["{long}"] = dir_.filePath("long.script");
        }
        names_["{dir}"] = dir_.path();  // last: the other names hold it
    }
    ~Scratch() { fifoRead(); }

    bool ready() const { return dir_.isValid() && ok_; }
    bool skipped() const { return !skipReason_.isEmpty(); }
    const QString& skipReason() const { return skipReason_; }
    QString expand(QString text) const {
        for (auto n = names_.begin(); n != names_.end(); ++n) text.replace(n.key(), n.value());
        return text;
    }
    QString path(const char* name) const { return names_.value(QString::fromUtf8(name)); }
    // What the program wrote into the FIFO, once it has ended.
    QByteArray fifoRead() {
        if (holder_ >= 0) ::close(holder_);  // the reader sees the end once the program has closed it too
        holder_ = -1;
        if (reader_.joinable()) reader_.join();
        return fifoData_;
    }

private:
    void write(const char* name, const QByteArray& content) {
        QFile f(dir_.filePath(QString::fromUtf8(name)));
        ok_ = ok_ && f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
    }
    void device(const char* placeholder, const char* name, unsigned minor, const char* system) {
        if (::geteuid() != 0) {
            names_[placeholder] = QString::fromUtf8(system);
            return;
        }
        names_[placeholder] = dir_.filePath(QString::fromUtf8(name));
        if (::mknod(names_[placeholder].toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
            skipReason_ = QStringLiteral("mknod: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    // The FIFO is held open, for reading and writing, until the program has
    // ended: so the reader opens it at once and gets to its end even when
    // the program never writes to it.
    void fifo() {
        names_["{fifo}"] = dir_.filePath("fifo");
        const QByteArray local = names_["{fifo}"].toLocal8Bit();
        ok_ = ok_ && ::mkfifo(local.constData(), 0600) == 0 &&
              (holder_ = ::open(local.constData(), O_RDWR)) >= 0;
        if (!ok_) return;
        reader_ = std::thread([this, local] {
            QFile f(QString::fromLocal8Bit(local));
            if (f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) fifoData_ = f.readAll();
        });
    }
    void socket() {
        names_["{socket}"] = dir_.filePath("socket");
        const QByteArray local = names_["{socket}"].toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ok_ = ok_ && std::size_t(local.size()) < sizeof address.sun_path;
        if (!ok_) return;
        std::memcpy(address.sun_path, local.constData(), std::size_t(local.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ok_ = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0) ::close(fd);  // the socket file stays, with no one behind it
    }

    QTemporaryDir dir_;
    QMap<QString, QString> names_;
    bool ok_ = true;
    QString skipReason_;
    int holder_ = -1;
    std::thread reader_;
    QByteArray fifoData_;
};

// Checks that a stream holds the text ("" for an empty stream); nullptr checks nothing.
void expectHolds(const char* stream, const QString& got, const char* want, const Scratch& scratch) {
    if (!want) return;
    const QString w = scratch.expand(QString::fromUtf8(want));
    if (w.isEmpty())
        EXPECT_TRUE(got.isEmpty()) << stream << ":\n" << got.toStdString();
    else
        EXPECT_TRUE(got.contains(w)) << stream << " lacks\n"
                                     << w.toStdString() << "\nin\n"
                                     << got.toStdString();
}

mode_t typeOf(const QString& path) {
    struct stat st {};
    return ::lstat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// What the program wrote to an output named on its command line, as far as
// it can be read back.
void expectWritten(const QString& named, const QByteArray& signature, Scratch& scratch,
                   const QByteArray& out) {
    const auto starts = [&](const QByteArray& bytes) {
        EXPECT_TRUE(bytes.startsWith(signature))
            << named.toStdString() << ": " << bytes.left(16).toHex().data();
    };
    if (named == "/dev/stdout") {
        EXPECT_TRUE(out.contains(signature));
    } else if (named == scratch.path("{fifo}")) {
        EXPECT_EQ(typeOf(named), mode_t(S_IFIFO));
        starts(scratch.fifoRead());
    } else if (named == scratch.path("{null}")) {
        EXPECT_EQ(typeOf(named), mode_t(S_IFCHR));
    } else if (named == scratch.path("{link}")) {
        EXPECT_EQ(typeOf(named), mode_t(S_IFLNK));
        EXPECT_EQ(QFileInfo(named).symLinkTarget(), QFileInfo(scratch.expand("{dir}/target.png")).filePath());
        QFile target(scratch.expand("{dir}/target.png"));
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        starts(target.readAll());
    } else {
        QFile file(named);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << named.toStdString();
        starts(file.read(signature.size()));
    }
}

TEST_P(CommandLine, EndsWithItsStatusAndText) {
    const Case& c = GetParam();
    Scratch scratch(c.arguments);
    if (scratch.skipped()) GTEST_SKIP() << scratch.skipReason().toStdString();
    ASSERT_TRUE(scratch.ready());
    QStringList arguments;
    for (const QString& a : c.arguments) arguments << scratch.expand(a);

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display, and no runtime folder either: a replay stays silent all the same.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(name);
    if (c.environment) {
        const QString e = QString::fromUtf8(c.environment);
        env.insert(e.section('=', 0, 0), e.section('=', 1));
    }
    program.setProcessEnvironment(env);
    if (c.toFullDevice) program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(AW_EXECUTABLE), arguments);
    program.closeWriteChannel();
    ASSERT_TRUE(program.waitForFinished(-1));  // no time limit of its own: a hang is the test runner's to end
    const QByteArray outBytes = program.readAllStandardOutput();
    const QString out = QString::fromUtf8(outBytes);
    const QString err = QString::fromUtf8(program.readAllStandardError());

    ASSERT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(program.exitCode(), c.status) << err.toStdString();
    expectHolds("standard output", out, c.out, scratch);
    expectHolds("standard error", err, c.err, scratch);
    if (c.status == 1) {
        EXPECT_EQ(err.count('\n'), 1) << "one line:\n" << err.toStdString();
    }
    for (const char* kind : {"--canvas", "--sheet"}) {
        const int at = arguments.indexOf(kind);
        if (at < 0) continue;
        const QString named = arguments[at + 1];
        if (c.status == 0) {
            const bool png = std::strcmp(kind, "--canvas") == 0;
            expectWritten(named, png ? QByteArray("\x89PNG\r\n\x1a\n", 8) : QByteArray("%PDF-"), scratch,
                          outBytes);
        } else if (named == scratch.path("{full}")) {
            EXPECT_EQ(typeOf(named), mode_t(S_IFCHR)) << "the device is still a device";
        } else if (named == scratch.path("{socket}")) {
            EXPECT_EQ(typeOf(named), mode_t(S_IFSOCK)) << "the socket is still a socket";
        }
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
