// The rig port: which stored ports and devices are opened at all, the line
// calls of a session, and the platform's port on devices that are no serial
// port, are held by someone else, or stop answering.
#include "common/FakeSerialLines.h"
#include "platform/RigPort.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
RigPort::Devices devicesWith(const QString& first)
{
    return {first, "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
}

// A pseudo terminal: a terminal device of ours that has no modem lines.
struct Pty {
    int master = -1;
    QString slave;
    Pty()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            slave = QString::fromLocal8Bit(::ptsname(master));
    }
    ~Pty() { hangUp(); }
    void hangUp()
    {
        if (master >= 0)
            ::close(master);
        master = -1;
    }
};
}  // namespace

class RigPortTest : public QObject {
    Q_OBJECT

private slots:
    void whatIsOpened_data();
    void whatIsOpened();
    void sessionLineCalls();
    void platformPortRefusesWhatIsNoSerialPort();
    void platformPortIsExclusiveAndSurvivesAVanishedDevice();
};

void RigPortTest::whatIsOpened_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");  // "%dir%" is a fresh folder, "%file%" a file in it
    QTest::addColumn<bool>("opens");

    QTest::newRow("None") << 0 << "/dev/null" << false;
    QTest::newRow("negative item") << -1 << "/dev/null" << false;
    QTest::newRow("item 5") << 5 << "/dev/null" << false;
    QTest::newRow("no device name") << 1 << "" << false;
    QTest::newRow("missing device") << 1 << "/dev/no-such-serial-port" << false;
    QTest::newRow("a directory") << 1 << "%dir%" << false;
    QTest::newRow("a plain file") << 1 << "%file%" << false;
    QTest::newRow("another user's device") << 1 << "%foreign%" << false;
    QTest::newRow("a character device") << 1 << "/dev/null" << true;
}

void RigPortTest::whatIsOpened()
{
    QFETCH(int, port);
    QFETCH(QString, device);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (device == "%dir%") {
        device = dir.path();
    } else if (device == "%file%") {
        device = dir.filePath("ttyS0");
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (device == "%foreign%") {
        // The null device's node, owned by someone else.
        device = dir.filePath("ttyUSB0");
        const QByteArray path = QFile::encodeName(device);
        if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
            ::chown(path.constData(), ::geteuid() + 4242, ::getegid()) != 0)
            QSKIP("cannot make a device node owned by another user here");
    }

    auto log = std::make_shared<SerialLog>();
    RigPort rig(std::make_unique<FakeSerialLines>(log));
    rig.Open(port, devicesWith(device));
    rig.Raise();
    rig.Release();
    rig.Close();
    const QStringList expected =
        opens ? QStringList{"open " + device, "low", "high", "low", "close"} : QStringList{};
    QCOMPARE(log->calls, expected);
}

void RigPortTest::sessionLineCalls()
{
    // A port that cannot be opened (in use): nothing after the attempt.
    auto refused = std::make_shared<SerialLog>();
    refused->openSucceeds = false;
    {
        RigPort rig(std::make_unique<FakeSerialLines>(refused));
        rig.Open(2, {"/dev/null", "/dev/null", "", ""});
        QVERIFY(!rig.IsValid());
        rig.Raise();
        rig.Release();
    }
    QCOMPARE(refused->calls, QStringList{"open /dev/null"});

    // Ended while raised (the destructor, as at SIGTERM): lines drop, then the port closes.
    auto log = std::make_shared<SerialLog>();
    {
        RigPort rig(std::make_unique<FakeSerialLines>(log));
        rig.Open(4, {"", "", "", "/dev/null"});
        QVERIFY(rig.IsValid());
        rig.Open(4, {"", "", "", "/dev/null"});  // opened once only
        rig.Raise();
        QVERIFY(rig.IsRaised());
        rig.Release();
        rig.Raise();
    }
    QCOMPARE(log->calls, (QStringList{"open /dev/null", "low", "high", "low", "high", "low", "close"}));
}

void RigPortTest::platformPortRefusesWhatIsNoSerialPort()
{
    auto lines = createSerialLines();
    QVERIFY(!lines->Open("/dev/null"));  // a character device, but no terminal
    QVERIFY(!lines->Open("/dev/no-such-serial-port"));
    lines->SetLines(true);  // nothing open: no effect, no crash
    lines->Close();
}

void RigPortTest::platformPortIsExclusiveAndSurvivesAVanishedDevice()
{
    Pty pty;
    if (pty.slave.isEmpty())
        QSKIP("no pseudo terminal available");
    QVERIFY(RigPort::DeviceAcceptable(pty.slave));
    {
        RigPort first(createSerialLines());
        first.Open(1, devicesWith(pty.slave));
        QVERIFY(first.IsValid());
        // Held: a second open is refused, also for root, whom the
        // terminal's exclusive flag does not stop.
        RigPort second(createSerialLines());
        second.Open(1, devicesWith(pty.slave));
        QVERIFY(!second.IsValid());
        first.Close();
        second.Open(1, devicesWith(pty.slave));
        QVERIFY(second.IsValid());
    }

    // A terminal without modem lines refuses the line calls; a hung-up one
    // answers EIO. Neither is reported and the port closes normally.
    RigPort rig(createSerialLines());
    rig.Open(1, devicesWith(pty.slave));
    QVERIFY(rig.IsValid());
    rig.Raise();
    pty.hangUp();
    rig.Release();
    rig.Raise();
    rig.Close();
    QVERIFY(!rig.IsValid());
}

QTEST_MAIN(RigPortTest)
#include "tst_rigport.moc"
