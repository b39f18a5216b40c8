/*
 * Checks the trainer's command line and its control socket at three levels: parsing and deciding
 * as plain calls, server and client within this process, and the real program as a child process.
 * Parsing turns the arguments into an action and a one-line request; what a running trainer
 * answers, or that none does, then decides the output, the exit status and whether a window opens.
 * In-process servers that record their calls share one log, which has to be emptied before an
 * exchange whose calls are compared. Relative file names resolve against a temporary folder that
 * is filled once, before the first test.
 */
#include "commandline/CommandLine.h"
#include "common/Waits.h"
#include "common/TrainerProcess.h"
#include "platform/LocalControl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using Action = CommandLine::Action;
using Peer = CommandLine::Peer;
using Status = LocalControl::Reply::Status;

// Lets these enums travel through the QVariant columns of the data tables. The macro specialises a
// template of the global namespace, so it has to stay outside the unnamed one below.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(CommandLine::Peer)
Q_DECLARE_METATYPE(LocalControl::Reply::Status)

namespace {

// The client blocks, so it runs on a thread of its own while this thread's
// event loop serves the requests.
LocalControl::Reply ask(const QString& path, const QString& request)
{
    // The thread writes into this local by reference, so the function must not return before the
    // thread has ended.
    LocalControl::Reply reply;
    std::unique_ptr<QThread> thread(QThread::create([&] { reply = LocalControl::send(path, request, 5000); }));
    thread->start();
    // qWaitFor keeps the event loop turning, which a server in this thread needs in order to
    // answer; a plain wait() here would hold it up until the client gave up. The client's own
    // limit of 5 seconds ends well within these 10.
    [[maybe_unused]] const bool finished = QTest::qWaitFor([&] { return thread->isFinished(); }, 10000);
    // Joins the thread before the reply is read and the QThread deleted; deleting one that still
    // runs aborts the program.
    thread->wait();
    return reply;
}

// A socket file with nobody listening, as a crashed trainer leaves it.
bool makeStaleSocket(const QString& path)
{
    // bind() creates the file and close() leaves it behind. As listen() is never called, a later
    // connect is turned away at once, unlike one to a trainer that is merely slow.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // sun_path is a short fixed array, about a hundred bytes, and a longer name would be cut to
    // fit. The paths tested here have to stay below that.
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// mkdir() takes the process's umask off the mode it is given: with 022, a wanted 0777 would come
// out as 0755. The chmod() afterwards sets exactly the bits asked for. An existing folder gives
// false.
bool makeFolder(const QString& path, mode_t mode)
{
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0
        && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// lstat() looks at the entry itself and does not follow a link. The mask drops the file type and
// keeps the permission bits. If the entry is missing, the zeroed struct gives mode 0, which
// matches no mode expected here.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void parse_data();
    void parse();
    void decide_data();
    void decide();

    void checkPrivateFolder_data();
    void checkPrivateFolder();
    void privateFolderIsCreatedPrivate();
    void privateFolderRefusesWideOrForeign();
    void socketFolderPassesOverUnsafeRuntimeFolder();

    void roundTrip_data();
    void roundTrip();
    void severalRequestsOnOneConnection();
    void staleSocketIsReplaced();
    void folderAtSocketPathIsNamed();
    void secondListenerIsRefused();
    void nothingListening();
    void otherUsersAreRefused_data();
    void otherUsersAreRefused();

    void clientAgainstControlServer();
    void runningTrainer_data();
    void runningTrainer();
    void pathsThatCouldWaitAreRefusedAtOnce_data();
    void pathsThatCouldWaitAreRefusedAtOnce();
    void twoTrainersAtOnceOpenOneWindow();

private:
    QTemporaryDir files;  // lesson.txt and a folder for the parser
    QString lessonPath;
    // The requests handled so far, in order, each as "command|argument;": a start followed by a
    // stop reads "start|;stop|;".
    QString handlerCalls;
    QString handle(const QString& command, const QString& argument);
};

void TestCommandLine::initTestCase()
{
    // Removes the whole folder XDG_CONFIG_HOME names, so that no earlier settings remain. Whoever
    // runs this program by hand must point the variable at a scratch folder.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty())
        QDir(config).removeRecursively();
    QVERIFY(files.isValid());
    lessonPath = files.filePath("lesson.txt");
    QFile lesson(lessonPath);
    QVERIFY(lesson.open(QIODevice::WriteOnly));
    lesson.write("cq cq de test\n");
    lesson.close();
    QVERIFY(QDir(files.path()).mkdir("folder"));
}

// Stands in for the trainer behind the server. An empty answer accepts the request, any other text
// refuses it and is the reason sent back. "lines" answers with a line break on purpose, to show
// what the reply makes of it.
QString TestCommandLine::handle(const QString& command, const QString& argument)
{
    handlerCalls += command + QLatin1Char('|') + argument + QLatin1Char(';');
    if (command == QLatin1String("start") || command == QLatin1String("stop"))
        return QString();
    if (command == QLatin1String("lines"))
        return QStringLiteral("two\nlines");
    return QStringLiteral("not supported");
}

// An error status of 2 marks arguments that are wrong in themselves, and 1 a file that cannot be
// used. Every other row has 0, the version and help rows included.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("errorStatus");
    QTest::addColumn<QString>("messagePart");

    QTest::newRow("plain") << QStringList{} << Action::Run << "show" << 0 << "";
    QTest::newRow("start") << QStringList{"--start"} << Action::Start << "start" << 0 << "";
    QTest::newRow("stop") << QStringList{"--stop"} << Action::Stop << "stop" << 0 << "";
    QTest::newRow("single dash") << QStringList{"-stop"} << Action::Stop << "stop" << 0 << "";
    QTest::newRow("version") << QStringList{"--version"} << Action::ShowVersion << "" << 0 << "9.1.8";
    QTest::newRow("help") << QStringList{"--help"} << Action::ShowHelp << "" << 0 << "--start";
    QTest::newRow("short help") << QStringList{"-h"} << Action::ShowHelp << "" << 0 << "FILE";
    QTest::newRow("help-all") << QStringList{"--help-all"} << Action::ShowHelp << "" << 0 << "--stop";
    QTest::newRow("help wins") << QStringList{"--stop", "--help"} << Action::ShowHelp << "" << 0 << "--version";
    // "offscreen" belongs to -platform and must be taken out along with it; left in, it would
    // count as a FILE and clash with --stop.
    QTest::newRow("toolkit options") << QStringList{"-platform", "offscreen", "-reverse", "--stop"}
                                     << Action::Stop << "stop" << 0 << "";
    QTest::newRow("relative file") << QStringList{"lesson.txt"} << Action::Play
                                   << "open " + lessonPath << 0 << "";
    // The path is cleaned as well as made absolute: "./folder/.." cancels out, and the same
    // request results as for the plain name.
    QTest::newRow("dotted file") << QStringList{"./folder/../lesson.txt"} << Action::Play
                                 << "open " + lessonPath << 0 << "";
    QTest::newRow("absolute file") << QStringList{lessonPath} << Action::Play << "open " + lessonPath << 0 << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Invalid << "" << 2 << "bogus";
    QTest::newRow("start and stop") << QStringList{"--start", "--stop"} << Action::Invalid << "" << 2
                                    << "together";
    QTest::newRow("two files") << QStringList{"lesson.txt", "lesson.txt"} << Action::Invalid << "" << 2
                               << "one FILE";
    QTest::newRow("file and start") << QStringList{"--start", "lesson.txt"} << Action::Invalid << "" << 2
                                    << "combined";
    QTest::newRow("missing file") << QStringList{"missing.txt"} << Action::Invalid << "" << 1
                                  << "No such file: " + files.filePath("missing.txt");
    QTest::newRow("folder") << QStringList{"folder"} << Action::Invalid << "" << 1 << "Not a file";
    // A request is one line on the socket. Let through, this name would reach the trainer as two
    // requests, the second of them "stop". The check comes before the one for existence: no such
    // file is there either, yet the message speaks of line breaks.
    QTest::newRow("line break") << QStringList{"a\nstop"} << Action::Invalid << "" << 1 << "line breaks";
    // The folder "out" does not exist, and still the row parses: a recording's name is only made
    // absolute, while a file to play must be there already.
    QTest::newRow("record, relative") << QStringList{"--record", "out/x.mp3"} << Action::Record
                                      << "record " + files.filePath("out/x.mp3") << 0 << "";
    QTest::newRow("record, absolute") << QStringList{"--record=/tmp/y.wav"} << Action::Record
                                      << "record /tmp/y.wav" << 0 << "";
    QTest::newRow("record and start") << QStringList{"--record", "x.wav", "--start"} << Action::Invalid << ""
                                      << 2 << "on its own";
    QTest::newRow("record without name") << QStringList{"--record"} << Action::Invalid << "" << 2 << "record";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, request);
    QFETCH(int, errorStatus);
    QFETCH(QString, messagePart);

    // The list is laid out like the program's own arguments, with its name first.
    arguments.prepend(QStringLiteral("dorvane-trainer"));
    const CommandLine commandLine = CommandLine::parse(arguments, files.path());
    QCOMPARE(commandLine.action(), action);
    QCOMPARE(commandLine.request(), request);
    QCOMPARE(commandLine.errorStatus(), errorStatus);
    QVERIFY2(commandLine.message().contains(messagePart), qPrintable(commandLine.message()));

    // immediate() is asked in every row, also in those that would go on to a running trainer. It
    // opens no window in any of them, and its exit status is the error status.
    const CommandLine::Outcome outcome = commandLine.immediate();
    QCOMPARE(outcome.openWindow, false);
    QCOMPARE(outcome.exitStatus, errorStatus);
    if (action == Action::ShowVersion) {
        // As GNU programs give it: the name and the version first, then the
        // rights, the licence and the warranty, each on a line of its own.
        const QStringList lines = outcome.standardOutput.split('\n');
        QCOMPARE(lines.first(), QStringLiteral("dorvane-trainer 9.1.8"));
        // Only the start and the end of the line are compared, so the last year may change without
        // breaking the test.
        QVERIFY2(lines.at(1).startsWith("Copyright (C) 2006-") && lines.at(1).endsWith(" Pardune Software"),
                 qPrintable(lines.at(1)));
        QVERIFY(lines.at(2).startsWith("License: "));
        QVERIFY(outcome.standardOutput.endsWith("There is NO WARRANTY, to the extent permitted by law.\n"));
        for (const QString& line : lines)
            QVERIFY2(line.size() <= 79, qPrintable(line));
    }
    // Complaints go to standard error alone, so a script that reads standard output gets nothing
    // from a failed call.
    if (action == Action::Invalid)
        QVERIFY(outcome.standardError.endsWith('\n') && outcome.standardOutput.isEmpty());
}

// `peer` is what became of asking a running trainer, and `reason` the text that came with it. A
// window opens in the NoneRunning rows except for --stop, and in one more case: a plain start that
// cannot reach the socket.
void TestCommandLine::decide_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Peer>("peer");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("openWindow");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");
    QTest::addColumn<QString>("windowCommand");

    const QStringList run;
    const QStringList start{"--start"};
    const QStringList stop{"--stop"};
    const QStringList play{"lesson.txt"};
    const QString already = QStringLiteral("A Dorvane trainer is already running.\n");
    const QString none = QStringLiteral("No Dorvane trainer is running.\n");
    const QString silent = QStringLiteral("The running Dorvane trainer did not answer.\n");

    QTest::newRow("run, none") << run << Peer::NoneRunning << "" << true << 0 << "" << "" << "";
    QTest::newRow("run, running") << run << Peer::Accepted << "" << false << 0 << already << "" << "";
    // A trainer that does not answer still counts as running for a plain start, so no second
    // window appears beside it. For --start and --stop the same silence is an error, since nobody
    // knows whether the command was carried out.
    QTest::newRow("run, hung") << run << Peer::NoAnswer << "" << false << 0 << already << "" << "";
    // Without a usable socket folder the trainer still opens and exits with 0. It only warns that
    // it cannot be controlled from outside.
    QTest::newRow("run, no folder") << run << Peer::Unreachable << "bad folder" << true << 0 << ""
                                    << "Remote control is off: bad folder\n" << "";
    // With nobody to hand the command to, this process opens the window itself and carries out
    // "start" there; that is what the window command is for.
    QTest::newRow("start, none") << start << Peer::NoneRunning << "" << true << 0 << "" << "" << "start";
    QTest::newRow("start, ok") << start << Peer::Accepted << "" << false << 0 << "" << "" << "start";
    QTest::newRow("start, refused") << start << Peer::Refused << "a session is already running" << false << 1
                                    << "" << "Refused: a session is already running\n" << "start";
    QTest::newRow("start, hung") << start << Peer::NoAnswer << "" << false << 1 << "" << silent << "start";
    QTest::newRow("stop, none") << stop << Peer::NoneRunning << "" << false << 1 << "" << none << "";
    QTest::newRow("stop, ok") << stop << Peer::Accepted << "" << false << 0 << "" << "" << "";
    QTest::newRow("stop, refused") << stop << Peer::Refused << "busy" << false << 1 << ""
                                   << "Refused: busy\n" << "";
    QTest::newRow("stop, hung") << stop << Peer::NoAnswer << "" << false << 1 << "" << silent << "";
    QTest::newRow("stop, no folder") << stop << Peer::Unreachable << "bad folder" << false << 1 << ""
                                     << "Cannot reach a running trainer: bad folder\n" << "";
    QTest::newRow("play, none") << play << Peer::NoneRunning << "" << true << 0 << "" << "" << "open";
    QTest::newRow("play, ok") << play << Peer::Accepted << "" << false << 0 << "" << "" << "open";
    QTest::newRow("play, refused") << play << Peer::Refused << "not supported" << false << 1 << ""
                                   << "Refused: not supported\n" << "open";
    // The parser lets the .ogg ending pass. It is the trainer that judges the ending, so the
    // complaint arrives as a refusal and not as a usage error with status 2.
    const QStringList record{"--record", "/tmp/x.ogg"};
    QTest::newRow("record, none") << record << Peer::NoneRunning << "" << true << 0 << "" << "" << "record";
    QTest::newRow("record, refused") << record << Peer::Refused << "a recording name must end in .wav or .mp3"
                                     << false << 1 << ""
                                     << "Refused: a recording name must end in .wav or .mp3\n" << "record";
}

void TestCommandLine::decide()
{
    QFETCH(QStringList, arguments);
    QFETCH(Peer, peer);
    QFETCH(QString, reason);
    QFETCH(bool, openWindow);
    QFETCH(int, exitStatus);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
    QFETCH(QString, windowCommand);

    arguments.prepend(QStringLiteral("dorvane-trainer"));
    const CommandLine commandLine = CommandLine::parse(arguments, files.path());
    // decide() has a meaning only for command lines that ask a running trainer; version, help and
    // invalid ones are settled by immediate().
    QVERIFY(commandLine.asksRunningTrainer());
    const CommandLine::Outcome outcome = commandLine.decide(peer, reason);
    QCOMPARE(outcome.openWindow, openWindow);
    QCOMPARE(outcome.exitStatus, exitStatus);
    QCOMPARE(outcome.standardOutput, standardOutput);
    QCOMPARE(outcome.standardError, standardError);
    // The window command follows from the arguments alone: "start, refused" still gives "start"
    // although no window opens. A caller has to look at openWindow first.
    QCOMPARE(commandLine.windowCommand(), windowCommand);
    QCOMPARE(commandLine.windowArgument(), windowCommand == "open" ? lessonPath : windowCommand == "record" ? QString("/tmp/x.ogg") : QString());
}

// The mode has to be exactly 0700. A narrower one such as 0500 is refused like a wider one,
// because the owner could not create a socket in it.
void TestCommandLine::checkPrivateFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusalPart");  // "" when accepted

    QTest::newRow("0700") << "private" << "";
    QTest::newRow("0755") << "wide" << "mode 0755";
    QTest::newRow("0710") << "group" << "mode 0710";
    QTest::newRow("0500") << "readonly" << "mode 0500";
    // The link is judged itself and not what it points to: its target is the accepted "private"
    // folder, and it is refused all the same.
    QTest::newRow("link to 0700") << "link" << "not a folder";
    QTest::newRow("plain file") << "file" << "not a folder";
    QTest::newRow("missing") << "missing" << "No such file";
}

void TestCommandLine::checkPrivateFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, refusalPart);

    // Every row builds the full set of entries in a fresh folder and looks at one of them.
    // "missing" is left out on purpose.
    QTemporaryDir base;
    QVERIFY(makeFolder(base.filePath("private"), 0700));
    QVERIFY(makeFolder(base.filePath("wide"), 0755));
    QVERIFY(makeFolder(base.filePath("group"), 0710));
    QVERIFY(makeFolder(base.filePath("readonly"), 0500));
    QVERIFY(QFile::link(base.filePath("private"), base.filePath("link")));
    QFile file(base.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const QString refusal = LocalControl::checkPrivateFolder(base.filePath(name));
    if (refusalPart.isEmpty())
        QCOMPARE(refusal, QString());
    else
        QVERIFY2(refusal.contains(refusalPart), qPrintable(refusal));
}

void TestCommandLine::privateFolderIsCreatedPrivate()
{
    QTemporaryDir base;
    // Under this mask a bare mkdir() would leave the folder with mode 0000, so the 0700 found
    // below must have been set explicitly.
    const mode_t savedMask = ::umask(0777);  // even a mask that takes everything
    QString error;
    const QString folder = LocalControl::privateFolderIn(base.path(), &error);
    ::umask(savedMask);
    // The mask is back before the first check: a failing QCOMPARE returns from the function, and
    // later tests would then create files nobody can open.
    QCOMPARE(error, QString());
    // The effective user id is part of the name, so users who share one base folder such as /tmp
    // do not get in each other's way.
    QCOMPARE(folder, base.path() + QStringLiteral("/dorvane-trainer-%1").arg(::geteuid()));
    QCOMPARE(modeOf(folder), mode_t(0700));
    // A second call finds it and accepts it.
    QCOMPARE(LocalControl::privateFolderIn(base.path(), &error), folder);
}

void TestCommandLine::privateFolderRefusesWideOrForeign()
{
    QTemporaryDir base;
    const QString folder = base.path() + QStringLiteral("/dorvane-trainer-%1").arg(::geteuid());
    QVERIFY(makeFolder(folder, 0777));
    QString error;
    // Refusal shows as an empty path with the reason in `error`. Callers must test the path.
    QCOMPARE(LocalControl::privateFolderIn(base.path(), &error), QString());
    QVERIFY2(error.contains("mode 0777"), qPrintable(error));
    QCOMPARE(modeOf(folder), mode_t(0777));  // left as found: not ours to repair

    // QSKIP leaves the function here, after the checks that need no special rights have already
    // been made.
    if (::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    // The mode is put right first, so that the owner is the only thing left to object to.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
    QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
    // Emptied so that the text of the first refusal cannot pass for that of the second.
    error.clear();
    QCOMPARE(LocalControl::privateFolderIn(base.path(), &error), QString());
    QVERIFY2(error.contains("another user"), qPrintable(error));
}

void TestCommandLine::socketFolderPassesOverUnsafeRuntimeFolder()
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;  // created 0700
    QString error;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCOMPARE(LocalControl::socketFolder(&error), runtime.path());
    QCOMPARE(LocalControl::socketPath(&error), runtime.path() + "/dorvane-trainer.sock");

    // The same folder that was accepted a moment ago is now readable by others, and the search
    // moves on to the one under /tmp.
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0755) == 0);
    // This is the real /tmp and not a temporary folder of the test, so the fallback folder remains
    // after the run and is found again by the next one.
    const QString fallback = QStringLiteral("/tmp/dorvane-trainer-%1").arg(::geteuid());
    QCOMPARE(LocalControl::socketFolder(&error), fallback);
    QCOMPARE(modeOf(fallback), mode_t(0700));
    // A relative value is passed over in the same way, whatever folder it would lead to.
    qputenv("XDG_RUNTIME_DIR", "relative/folder");
    QCOMPARE(LocalControl::socketFolder(&error), fallback);

    // A null value means the variable was not set at all, which differs from set but empty. Each
    // is put back as it was.
    if (saved.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", saved);
}

void TestCommandLine::roundTrip_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("calls");

    // The x's take one byte each, so this request is exactly as long as allowed. It has to reach
    // the handler whole, while one more byte is refused without a call.
    const QString longest(LocalControl::MaxRequestBytes, QLatin1Char('x'));
    QTest::newRow("start") << "start" << Status::Accepted << "" << "start|;";
    QTest::newRow("stop") << "stop" << Status::Accepted << "" << "stop|;";
    QTest::newRow("play with spaces") << "play /tmp/a b.txt" << Status::Refused << "not supported"
                                      << "play|/tmp/a b.txt;";
    QTest::newRow("unknown") << "dance" << Status::Refused << "not supported" << "dance|;";
    // The trailing carriage return is cut off, so a client that ends its lines with CR LF is
    // understood too.
    QTest::newRow("CR LF") << "stop\r" << Status::Accepted << "" << "stop|;";
    // A reply is a single line as well: the break in the handler's answer becomes a space, or the
    // client would take the rest for another reply.
    QTest::newRow("reason kept on one line") << "lines" << Status::Refused << "two lines" << "lines|;";
    QTest::newRow("blank") << " " << Status::Refused << "empty request" << "";
    QTest::newRow("longest line") << longest << Status::Refused << "not supported" << longest + "|;";
    QTest::newRow("one byte over") << longest + "x" << Status::Refused << "request too long" << "";
    QTest::newRow("far over") << QString(100000, QLatin1Char('y')) << Status::Refused << "request too long"
                              << "";
    // Nothing is requested here. That the connection is answered is enough for Accepted, and the
    // handler is not called; this tells whether a trainer is running without disturbing it.
    QTest::newRow("probe only") << "" << Status::Accepted << "" << "";
}

void TestCommandLine::roundTrip()
{
    QFETCH(QString, request);
    QFETCH(Status, status);
    QFETCH(QString, text);
    QFETCH(QString, calls);

    QTemporaryDir runtime;
    const QString path = runtime.filePath(LocalControl::SocketName);
    LocalControlServer server([this](const QString& c, const QString& a) { return handle(c, a); });
    QCOMPARE(server.listen(path), LocalControlServer::ListenResult::Listening);
    // QtTest uses the same object for every row, so calls from the row before would still be in
    // the log.
    handlerCalls.clear();

    const LocalControl::Reply reply = ask(path, request);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.text, text);
    QCOMPARE(handlerCalls, calls);
    QVERIFY(server.isListening());  // a bad request costs only its own connection
    QCOMPARE(ask(path, "stop").status, Status::Accepted);
}

void TestCommandLine::severalRequestsOnOneConnection()
{
    QTemporaryDir runtime;
    const QString path = runtime.filePath(LocalControl::SocketName);
    LocalControlServer server([this](const QString& c, const QString& a) { return handle(c, a); });
    QCOMPARE(server.listen(path), LocalControlServer::ListenResult::Listening);
    handlerCalls.clear();

    // This client can live in the server's own thread because it does not block for the replies:
    // the waiting macro below runs the event loop for both ends. The connect itself is completed
    // by the system, before the server has accepted it.
    QLocalSocket socket;
    socket.connectToServer(path);
    QVERIFY(socket.waitForConnected(5000));
    // All three lines go out in one write, so the server has to split what it reads at the line
    // breaks and answer in the same order.
    socket.write("start\nbogus\nstop\n");
    QByteArray replies;
    // The condition is evaluated again and again, and replies may come in pieces. readAll() hands
    // each byte over once, so adding up inside the condition counts none twice.
    QTRY_VERIFY_WITH_TIMEOUT((replies += socket.readAll()).count('\n') == 3, LongWait);
    // The refusal in the middle does not end the connection: the "stop" after it is still carried
    // out.
    QCOMPARE(replies, QByteArray("ok\nrefused: not supported\nok\n"));
    QCOMPARE(handlerCalls, QStringLiteral("start|;bogus|;stop|;"));
}

void TestCommandLine::staleSocketIsReplaced()
{
    QTemporaryDir runtime;
    const QString path = runtime.filePath(LocalControl::SocketName);
    QVERIFY(makeStaleSocket(path));
    QVERIFY(QFileInfo::exists(path));
    // A socket file alone is no sign of a trainer: with nobody listening the status is NoneRunning
    // and not NoAnswer, so a client need not wait.
    QCOMPARE(ask(path, "start").status, Status::NoneRunning);

    LocalControlServer server([this](const QString& c, const QString& a) { return handle(c, a); });
    QCOMPARE(server.listen(path), LocalControlServer::ListenResult::Listening);
    QCOMPARE(ask(path, "start").status, Status::Accepted);
    server.close();
    // close() takes the socket file away, so an orderly end leaves nothing stale behind.
    QVERIFY(!QFileInfo::exists(path));
}

void TestCommandLine::folderAtSocketPathIsNamed()
{
    QTemporaryDir runtime;
    const QString path = runtime.filePath(LocalControl::SocketName);
    QVERIFY(QDir().mkdir(path));
    LocalControlServer server([this](const QString& c, const QString& a) { return handle(c, a); });
    QCOMPARE(server.listen(path), LocalControlServer::ListenResult::Failed);
    QCOMPARE(server.errorString(), path + QStringLiteral(" is a folder, not a socket"));
    QVERIFY(QFileInfo(path).isDir());  // left as it is
}

void TestCommandLine::secondListenerIsRefused()
{
    QTemporaryDir runtime;
    const QString path = runtime.filePath(LocalControl::SocketName);
    // The two answer differently, the first by accepting and the second by refusing with "second",
    // so a reply shows which of them gave it.
    LocalControlServer first([](const QString&, const QString&) { return QString(); });
    LocalControlServer second([](const QString&, const QString&) { return QStringLiteral("second"); });
    QCOMPARE(first.listen(path), LocalControlServer::ListenResult::Listening);
    // Before it replaces a socket file, listen() must find out whether somebody answers on it.
    // Removing the file unasked would cut the first server off while it still runs.
    QCOMPARE(second.listen(path), LocalControlServer::ListenResult::AlreadyRunning);
    QVERIFY(!second.errorString().isEmpty());
    QCOMPARE(ask(path, "start").status, Status::Accepted);  // still the first one answering

    first.close();
    // A listener that was refused stays usable and can try again once the path is free.
    QCOMPARE(second.listen(path), LocalControlServer::ListenResult::Listening);
    QCOMPARE(ask(path, "start").text, QStringLiteral("second"));
}

void TestCommandLine::nothingListening()
{
    QTemporaryDir runtime;
    const LocalControl::Reply reply = ask(runtime.filePath(LocalControl::SocketName), "stop");
    QCOMPARE(reply.status, Status::NoneRunning);
}

void TestCommandLine::otherUsersAreRefused_data()
{
    QTest::addColumn<uid_t>("uid");
    QTest::addColumn<bool>("answered");
    QTest::newRow("same user") << ::geteuid() << true;
    QTest::newRow("another user") << uid_t(65534) << false;
}

void TestCommandLine::otherUsersAreRefused()
{
    QFETCH(uid_t, uid);
    QFETCH(bool, answered);
    if (::geteuid() != 0)
        QSKIP("connecting as another user needs root");

    // Folder and socket opened up on purpose, so that only the peer check stands.
    QTemporaryDir runtime;
    QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0755) == 0);
    const QString path = runtime.filePath(LocalControl::SocketName);
    LocalControlServer server([this](const QString& c, const QString& a) { return handle(c, a); });
    QCOMPARE(server.listen(path), LocalControlServer::ListenResult::Listening);
    // Has to follow listen(), which creates the socket file. Connecting needs write permission on
    // it, and the other user gets that here.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0777) == 0);
    handlerCalls.clear();

    // Encoded before the fork because it allocates memory, which the child must not do.
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The exit status tells what happened: 0 for an "ok", 1 for anything else read, and 3 to 6 for
    // the step that failed on the way. The group is changed before the user, since afterwards the
    // right to do so is gone.
    if (child == 0) {
        // Only async-signal-safe calls between fork and _exit.
        if (uid != ::geteuid() && (::setgid(uid) != 0 || ::setuid(uid) != 0))
            ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Copied by hand, up to one byte short of the array; the zeroed struct supplies the end of
        // the string.
        for (int i = 0; i < name.size() && i < int(sizeof address.sun_path) - 1; ++i)
            address.sun_path[i] = name[i];
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ::_exit(4);
        if (::write(fd, "stop\n", 5) != 5)
            ::_exit(5);
        // poll() also returns when the server hangs up. The read below then gets 0 bytes and the
        // child exits with 1, without using up the 8 seconds.
        pollfd wait {fd, POLLIN, 0};
        char reply[8] = {};
        if (::poll(&wait, 1, 8000) != 1)
            ::_exit(6);
        const ssize_t count = ::read(fd, reply, 3);
        ::_exit(count == 3 && reply[0] == 'o' && reply[1] == 'k' ? 0 : 1);
    }
    // The parent may not block in waitpid(), for its event loop has to run the server the child is
    // talking to. WNOHANG asks and returns at once, and qWaitFor handles events in between.
    int status = 0;
    QVERIFY(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 15000));
    QVERIFY(WIFEXITED(status));
    // The other user must end with exactly 1: it got as far as connecting and writing, but no "ok"
    // came. A status of 3 to 6 would mean that the peer check was never put to the test.
    QCOMPARE(WEXITSTATUS(status), answered ? 0 : 1);
    QCOMPARE(handlerCalls, answered ? QStringLiteral("stop|;") : QString());
}

// The program as a client, against a server in this process.
void TestCommandLine::clientAgainstControlServer()
{
    QTemporaryDir runtime;
    QTemporaryDir config;
    const QString path = runtime.filePath(LocalControl::SocketName);
    // handle() is called only to record the request; its answer is dropped and this lambda
    // decides, refusing "open" and accepting the rest.
    LocalControlServer server([this](const QString& c, const QString& a) -> QString {
        handle(c, a);
        return c == QLatin1String("open") ? QStringLiteral("not today") : QString();
    });
    QCOMPARE(server.listen(path), LocalControlServer::ListenResult::Listening);

    struct Case {
        QStringList arguments;
        int exitCode;
        QString standardOutput;
        QString standardError;
        QString calls;
    };
    const Case cases[] = {
        {{"lesson.txt"}, 1, "", "Refused: not today\n", "open|" + lessonPath + ";"},
        {{"--stop"}, 0, "", "", "stop|;"},
        {{"--start"}, 0, "", "", "start|;"},
        // A second plain start asks the running one to come to the front.
        {{}, 0, "A Dorvane trainer is already running.\n", "", "show|;"},
    };
    for (const Case& c : cases) {
        handlerCalls.clear();
        QProcess process;
        process.setProcessEnvironment(
            TrainerProcess::environment(config.path(), runtime.path(), "offscreen", "virtual-fast"));
        // The program resolves "lesson.txt" against this folder before it sends the request, so
        // the server receives the full path and does not depend on its own working folder.
        process.setWorkingDirectory(files.path());
        process.start(TrainerProcess::binary(), c.arguments);
        // Waiting with the event loop running, so that the server here answers.
        QTRY_COMPARE_WITH_TIMEOUT(process.state(), QProcess::NotRunning, 30000);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), c.exitCode);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), c.standardOutput);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), c.standardError);
        QCOMPARE(handlerCalls, c.calls);
    }
    // Nothing was started: the settings folder stays empty.
    QCOMPARE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestCommandLine::runningTrainer_data()
{
    QTest::addColumn<QStringList>("launch");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("plain, SIGTERM") << QStringList{} << int(SIGTERM);
    QTest::newRow("--start, SIGINT") << QStringList{"--start"} << int(SIGINT);
    QTest::newRow("--start, SIGHUP") << QStringList{"--start"} << int(SIGHUP);
}

void TestCommandLine::runningTrainer()
{
    QFETCH(QStringList, launch);
    QFETCH(int, signalNumber);

    QTemporaryDir runtime;
    QTemporaryDir config;
    // Runtime and settings folders of its own keep this trainer apart from one the user may have
    // running, and from that user's settings.
    const QProcessEnvironment env =
        TrainerProcess::environment(config.path(), runtime.path(), "offscreen", "virtual-fast");
    const QString path = runtime.filePath(LocalControl::SocketName);

    QProcess trainer;
    trainer.setProcessEnvironment(env);
    trainer.start(TrainerProcess::binary(), launch);
    QVERIFY2(trainer.waitForStarted(), qPrintable(trainer.errorString()));
    // The socket file is the sign that the trainer has come up; a request sent earlier would
    // report that none is running.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 20000);

    // --stop succeeds in all three rows, whether or not a session was started at launch. It comes
    // before --start so that the latter does not meet a session from the launch.
    TrainerProcess::Result result = TrainerProcess::run({"--stop"}, env);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.standardError, QString());
    result = TrainerProcess::run({"--start"}, env);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.standardError, QString());
    result = TrainerProcess::run({}, env);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.standardOutput, QStringLiteral("A Dorvane trainer is already running.\n"));
    result = TrainerProcess::run({"--stop"}, env);
    QCOMPARE(result.exitCode, 0);

    // Ends at once whatever the session is doing, saving as at a close.
    QCOMPARE(::kill(pid_t(trainer.processId()), signalNumber), 0);
    QVERIFY(trainer.waitForFinished(20000));
    QCOMPARE(trainer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(trainer.exitCode(), 0);
    // A settings file with "Letters" in it shows that the signal led to an orderly close with
    // saving and did not simply cut the process off.
    QVERIFY2(!TrainerProcess::settingsFileWith(config.path(), "Letters").isEmpty(),
             qPrintable(QString::fromLocal8Bit(trainer.readAllStandardError())));
    QVERIFY(!QFileInfo::exists(path));

    // With the socket gone, the same command that succeeded above now fails with 1.
    result = TrainerProcess::run({"--stop"}, env);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.standardError, QStringLiteral("No Dorvane trainer is running.\n"));
}

void TestCommandLine::pathsThatCouldWaitAreRefusedAtOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");  // in the test's folder; "fifo" and "link" are made
    QTest::addColumn<QString>("reason");  // ends the refusal; empty: any refusal
    const QString notRegular = QStringLiteral("it cannot be read: Not a regular file");
    QTest::newRow("lesson, a FIFO") << "lesson" << "fifo.lesson" << "fifo.lesson cannot be played: " + notRegular;
    QTest::newRow("lesson, a link to a FIFO") << "lesson" << "link.lesson" << "link.lesson cannot be played: " + notRegular;
    QTest::newRow("lesson, a device") << "lesson" << "/dev/zero" << "zero cannot be played: " + notRegular;
    QTest::newRow("text, a FIFO") << "play" << "fifo.txt" << QString();
    QTest::newRow("recording, a FIFO") << "record" << "fifo.wav" << "fifo.wav is not a regular file";
}

// Whatever a path over the socket names, the answer comes at once: a FIFO
// no writer opens, or a device, is refused without being waited on, and the
// trainer goes on taking requests and ends at once on SIGTERM.
void TestCommandLine::pathsThatCouldWaitAreRefusedAtOnce()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir runtime;
    QTemporaryDir config;
    // Hides the member of the same name: the FIFO and the link are made in a folder of this row's
    // own and go away with it.
    QTemporaryDir files;
    const bool device = name.startsWith('/');
    const QString path = device ? name : files.filePath(name);
    // In the link row the FIFO is "fifo.lesson" and the path sent is the link to it; otherwise the
    // path sent is the FIFO itself. A device row creates nothing.
    const QString fifo = device ? QString() : files.filePath(name.startsWith("link") ? "fifo.lesson" : name);
    if (!device)
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (name.startsWith("link"))
        QVERIFY(QFile::link(fifo, path));
    const QProcessEnvironment env =
        TrainerProcess::environment(config.path(), runtime.path(), "offscreen", "virtual-fast");
    const QString socket = runtime.filePath(LocalControl::SocketName);
    QProcess trainer;
    trainer.setProcessEnvironment(env);
    trainer.start(TrainerProcess::binary(), QStringList{});
    QVERIFY2(trainer.waitForStarted(), qPrintable(trainer.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);
    // Waits for a first answer, so that the time the program takes to start is not counted below.
    // send() may block this thread here, because the server is in another process.
    QVERIFY(LocalControl::send(socket, QString(), 10000).status == Status::Accepted);

    QElapsedTimer answered;
    answered.start();
    // The client waits 3 seconds although more than 2 already fail: an answer slightly too late is
    // then reported with its time and not just as missing.
    const LocalControl::Reply reply = LocalControl::send(socket, command + ' ' + path, 3000);
    const qint64 took = answered.elapsed();
    // Asked straight after the doubtful path, to show that the trainer still takes requests.
    const LocalControl::Reply next = LocalControl::send(socket, QStringLiteral("stop"), 3000);
    // A trainer held up on the FIFO is let go by a writer that comes and goes.
    if (reply.status == Status::NoAnswer && !device) {
        // With O_NONBLOCK this open fails at once if nobody is reading the FIFO, so the test
        // cannot hang here itself. If the trainer is waiting on it, the open and close give it an
        // end of file.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    QElapsedTimer ending;
    ending.start();
    QCOMPARE(::kill(pid_t(trainer.processId()), SIGTERM), 0);
    const bool ended = trainer.waitForFinished(20000);
    const qint64 endedAfter = ending.elapsed();
    // The answers are judged only after the trainer has been ended and timed; a failing check
    // returns at once and would skip that part.
    QCOMPARE(reply.status, Status::Refused);
    QVERIFY2(reason.isEmpty() || reply.text.endsWith(reason), qPrintable(reply.text));
    QVERIFY2(took < 2000, qPrintable(QString::number(took)));
    QCOMPARE(next.status, Status::Accepted);
    QVERIFY(ended);
    // The wait above allows 20 seconds and the limit is 2, so a slow end fails here with the time
    // it took.
    QVERIFY2(endedAfter < 2000, qPrintable(QString::number(endedAfter)));
    QCOMPARE(trainer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(trainer.exitCode(), 0);
    // A refused recording must not have replaced the FIFO with a file of its own.
    if (!device) {
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }
}

// The loser of the race for the socket hands on to the winner and exits;
// it never keeps a window of its own.
void TestCommandLine::twoTrainersAtOnceOpenOneWindow()
{
    // Who wins depends on timing, so a single try could miss a fault that shows only when both
    // reach the socket together.
    for (int attempt = 0; attempt < 10; ++attempt) {
        QTemporaryDir runtime;
        QTemporaryDir config;
        const QProcessEnvironment env =
            TrainerProcess::environment(config.path(), runtime.path(), "offscreen", "virtual-fast");
        QProcess trainers[2];
        // Both are started before either is waited for, so that their start-ups overlap; waiting
        // in this loop would give the first a head start.
        for (QProcess& trainer : trainers) {
            trainer.setProcessEnvironment(env);
            trainer.start(TrainerProcess::binary(), QStringList{});
        }
        for (QProcess& trainer : trainers)
            QVERIFY2(trainer.waitForStarted(), qPrintable(trainer.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(trainers[0].state() == QProcess::NotRunning
                                     || trainers[1].state() == QProcess::NotRunning, 30000);
        // Should both have ended, the first is taken as the loser, and the check that the winner
        // is still running fails.
        QProcess& loser = trainers[0].state() == QProcess::NotRunning ? trainers[0] : trainers[1];
        QProcess& winner = &loser == &trainers[0] ? trainers[1] : trainers[0];
        // Both streams are joined, so a warning on standard error would break the comparison with
        // the single expected line.
        const QString said = QString::fromLocal8Bit(loser.readAllStandardOutput() + loser.readAllStandardError());
        QVERIFY2(loser.exitCode() == 0, qPrintable(QStringLiteral("try %1: %2").arg(attempt).arg(said)));
        QCOMPARE(said, QStringLiteral("A Dorvane trainer is already running.\n"));
        QCOMPARE(winner.state(), QProcess::Running);
        QCOMPARE(::kill(pid_t(winner.processId()), SIGTERM), 0);
        QVERIFY(winner.waitForFinished(20000));
        QCOMPARE(winner.exitCode(), 0);
    }
}

// Sockets and processes need an event loop but no display, so a QCoreApplication is enough; the
// trainers started here run on the offscreen platform.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
