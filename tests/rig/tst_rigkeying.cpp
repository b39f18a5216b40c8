// Rig keying on a session: the lines go up before a session's first buffer
// and down after its last one is back, never for a session that does not
// send, and bad stored ports or devices key nothing. One test keys a real
// serial port and reads the lines back from outside.
#include "rig/RigKeying.h"

#include "common/FakeSerialLines.h"
#include "common/SessionTestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using MainWindowTest::ManualDevice;
using MainWindowTest::store;
using MainWindowTest::storeString;
using SessionTest::Session;

namespace {
void pump()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

// Completes buffers until the session has ended.
void playOut(ManualDevice* device, const QSignalSpy& ended)
{
    for (int i = 0; i < 10000 && ended.count() == 0; ++i) {
        device->completeNext();
        pump();
    }
}
}  // namespace

class RigKeyingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stopMidSessionDropsAfterBothBuffersInFlight();
    void textFileDropsAtItsLastBuffer();
    void sessionsThatNeverSendNeverRaise();
    void badPortOrDeviceKeysNothing_data();
    void badPortOrDeviceKeysNothing();
    void realSerialPort();

private:
    // The session's hand-driven device, and the rig calls noted with the
    // count of buffers written and still queued at that moment.
    ManualDevice* device = nullptr;
    std::shared_ptr<SerialLog> log;
    RigKeying::LinesMaker lines;
    // A session of `lesson` characters (0: the whole table) on a fresh device.
    std::unique_ptr<Session> newSession(int lesson = 2);
};

void RigKeyingTest::init()
{
    MainWindowTest::wipeConfig();
    log = std::make_shared<SerialLog>();
    log->note = [this] { return QString("%1/%2").arg(device->texts.size()).arg(device->queued()); };
    auto shared = log;
    lines = [shared] { return std::make_unique<FakeSerialLines>(shared); };
    store("Port", 1);
    storeString("Port Device1", "/dev/null");  // a character device: passes the device checks
}

void RigKeyingTest::cleanup()
{
    lines = {};
}

std::unique_ptr<Session> RigKeyingTest::newSession(int lesson)
{
    auto session = std::make_unique<Session>();
    auto manual = std::make_unique<ManualDevice>();
    device = manual.get();
    session->open(std::move(manual));
    session->lesson(lesson);
    return session;
}

void RigKeyingTest::stopMidSessionDropsAfterBothBuffersInFlight()
{
    auto s = newSession();
    RigKeying rig(s->session, lines);
    rig.openStored(s->settings);
    QCOMPARE(log->calls, (QStringList{"open /dev/null", "low@0/0"}));
    QSignalSpy ended(&s->session, &LessonSession::Ended);
    s->session.Start(0);
    pump();
    QCOMPARE(device->queued(), 2);
    for (int i = 0; i < 3; ++i) {
        device->completeNext();
        pump();
    }
    s->session.Stop();
    device->completeNext();
    pump();
    QCOMPARE(device->queued(), 1);
    QCOMPARE(log->calls.size(), 3);  // still up while a buffer plays
    device->completeNext();
    pump();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(log->calls, (QStringList{"open /dev/null", "low@0/0", "high@0/0", "low@5/0"}));
    rig.close();
    QCOMPARE(log->calls.last(), QString("close@5/0"));
    QVERIFY(s->captions.isEmpty());
}

void RigKeyingTest::textFileDropsAtItsLastBuffer()
{
    auto s = newSession(0);  // a text file plays on the whole table
    RigKeying rig(s->session, lines);
    rig.openStored(s->settings);
    QSignalSpy ended(&s->session, &LessonSession::Ended);
    QVERIFY(s->session.BeginTextFile({"CQ", "DE"}));
    pump();
    playOut(device, ended);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(log->calls, (QStringList{"open /dev/null", "low@0/0", "high@0/0", "low@5/0"}));
}

void RigKeyingTest::sessionsThatNeverSendNeverRaise()
{
    {
        // Stopped in its countdown.
        auto s = newSession();
        RigKeying rig(s->session, lines);
        rig.openStored(s->settings);
        s->session.Start(3);
        s->session.Timer1Timer();
        s->session.Stop();
        pump();
        QVERIFY(s->session.isIdle());
        rig.close();
    }
    {
        // Cannot start: the lesson holds no character.
        store("Session1", 0);
        store("Session2", 0);
        auto s = newSession();
        RigKeying rig(s->session, lines);
        rig.openStored(s->settings);
        s->session.Start(0);
        pump();
        QVERIFY(s->session.isIdle());
        QCOMPARE(device->texts.size(), size_t(0));
        rig.close();
    }
    QCOMPARE(log->calls,
             (QStringList{"open /dev/null", "low@0/0", "close@0/0", "open /dev/null", "low@0/0", "close@0/0"}));
}

void RigKeyingTest::badPortOrDeviceKeysNothing_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");  // of "Port Device1"; "%dir%" a folder
    QTest::newRow("None") << 0 << "/dev/null";
    QTest::newRow("item 7") << 7 << "/dev/null";
    QTest::newRow("item -1") << -1 << "/dev/null";
    QTest::newRow("missing device") << 1 << "/dev/no-such-serial-port";
    QTest::newRow("a directory") << 1 << "%dir%";
}

void RigKeyingTest::badPortOrDeviceKeysNothing()
{
    QFETCH(int, port);
    QFETCH(QString, device);
    QTemporaryDir dir;
    store("Port", port);
    storeString("Port Device1", device == "%dir%" ? dir.path() : device);
    {
        auto s = newSession();
        RigKeying rig(s->session, lines);
        rig.openStored(s->settings);
        QCOMPARE(rig.portNumber(), port);
        QSignalSpy ended(&s->session, &LessonSession::Ended);
        s->session.Start(0);
        pump();
        QCOMPARE(this->device->queued(), 2);
        s->session.Stop();
        playOut(this->device, ended);
        QCOMPARE(ended.count(), 1);
        QVERIFY(rig.port() == nullptr);
        rig.close();
        QVERIFY(s->captions.isEmpty());
    }
    QCOMPARE(log->calls, QStringList{});
}

namespace {
struct LineState {
    bool dtr = false;
    bool rts = false;
    bool operator==(const LineState&) const = default;
};

LineState linesOf(int fd)
{
    int bits = 0;
    if (::ioctl(fd, TIOCMGET, &bits) != 0)
        return {};
    return {(bits & TIOCM_DTR) != 0, (bits & TIOCM_RTS) != 0};
}

bool sameSettings(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
           cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}
}  // namespace

void RigKeyingTest::realSerialPort()
{
    const QByteArray path = qgetenv("DORVANE_TEST_SERIAL").isEmpty() ? QByteArray("/dev/ttyS0")
                                                                        : qgetenv("DORVANE_TEST_SERIAL");
    // The observer opens first: the trainer then takes the port for itself.
    const int observer = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (observer < 0)
        QSKIP(qPrintable(QString("no serial device to key: %1: %2").arg(QString(path), strerror(errno))));
    termios original{};
    int bits = 0;
    if (::tcgetattr(observer, &original) != 0 || ::ioctl(observer, TIOCMGET, &bits) != 0) {
        ::close(observer);
        QSKIP(qPrintable(QString("%1 has no modem lines").arg(QString(path))));
    }
    if (::flock(observer, LOCK_EX | LOCK_NB) != 0) {
        ::close(observer);
        QSKIP(qPrintable(QString("%1 is held by another program").arg(QString(path))));
    }
    ::flock(observer, LOCK_UN);
    // Unusual settings that a reconfiguring open would not keep: 4800 baud,
    // 7 bits, even parity, two stop bits, hardware handshake, canonical input.
    termios unusual = original;
    unusual.c_cflag = (unusual.c_cflag & ~(CSIZE | PARODD)) | CS7 | PARENB | CSTOPB | CRTSCTS | CLOCAL;
    unusual.c_lflag |= ICANON;
    cfsetispeed(&unusual, B4800);
    cfsetospeed(&unusual, B4800);
    ::tcsetattr(observer, TCSANOW, &unusual);
    termios before{};
    ::tcgetattr(observer, &before);
    const auto restore = qScopeGuard([&] {
        ::tcsetattr(observer, TCSANOW, &original);
        ::close(observer);
    });

    storeString("Port Device1", QString::fromLocal8Bit(path));
    std::vector<LineState> seen;
    {
        auto s = newSession();
        RigKeying rig(s->session);  // the platform's serial port
        rig.openStored(s->settings);
        QVERIFY(rig.port() && rig.port()->IsValid());
        seen.push_back(linesOf(observer));  // idle
        QSignalSpy ended(&s->session, &LessonSession::Ended);
        s->session.Start(0);
        pump();
        seen.push_back(linesOf(observer));  // first two buffers queued
        s->session.Stop();
        device->completeNext();
        pump();
        seen.push_back(linesOf(observer));  // the last buffer plays
        device->completeNext();
        pump();
        QCOMPARE(ended.count(), 1);
        seen.push_back(linesOf(observer));  // after the session
        termios during{};
        ::tcgetattr(observer, &during);
        QVERIFY2(sameSettings(during, before), "opening the port changed its settings");
        rig.close();
    }
    termios after{};
    ::tcgetattr(observer, &after);
    QVERIFY2(sameSettings(after, before), "the port's settings changed");
    const LineState low{false, false};
    const LineState high{true, true};
    QCOMPARE(seen, (std::vector<LineState>{low, high, high, low}));
    QCOMPARE(linesOf(observer), low);
}

QTEST_MAIN(RigKeyingTest)
#include "tst_rigkeying.moc"
