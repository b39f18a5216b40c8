// Rig keying in the main window: the lines go up before a session's first
// buffer and down after its last one is back, never for a session that does
// not send, and bad stored ports or devices key nothing. The device names
// behind the COM items in the setup dialog. One test keys a real serial port
// and reads the lines back from outside.
#include "app/TDorvaneMainForm.h"
#include "common/FakeSerialLines.h"
#include "common/MainWindowTestSupport.h"
#include "common/Waits.h"
#include "settings/TConfigureForm.h"
#include "settings/TRigPortPicker.h"
#include "widgets/TRadioGroup.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using namespace MainWindowTest;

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
    void initTestCase() { recordMessageBoxes(); }
    void init();
    void cleanup();

    void stopMidSessionDropsAfterBothBuffersInFlight();
    void textFileDropsAtItsLastBuffer();
    void sessionsThatNeverSendNeverRaise();
    void endedMidSessionDropsThenCloses();
    void badPortOrDeviceKeysNothing_data();
    void badPortOrDeviceKeysNothing();
    void dialogAssignsDevicesToItems();
    void realSerialPort();

private:
    // A window on a hand-driven device, rig calls noted with the count of
    // buffers written and still queued at that moment.
    ManualDevice* device = nullptr;
    std::shared_ptr<SerialLog> log;
};

void RigKeyingTest::init()
{
    wipeConfig();
    boxes() = {};
    device = new ManualDevice;
    MainWindowTest::services().waveDevice = ([this] { return std::unique_ptr<WaveOut::Device>(device); });
    log = std::make_shared<SerialLog>();
    log->note = [this] { return QString("%1/%2").arg(device->texts.size()).arg(device->queued()); };
    auto shared = log;
    MainWindowTest::services().serialLines = ([shared] { return std::make_unique<FakeSerialLines>(shared); });
    store("Pause", 0);
    store("Port", 1);
    storeString("Port Device1", "/dev/null");  // a character device: passes the device checks
}

void RigKeyingTest::cleanup()
{
    MainWindowTest::services().waveDevice = {};
    MainWindowTest::services().serialLines = {};
    MainWindowTest::services().setup = {};
}

void RigKeyingTest::stopMidSessionDropsAfterBothBuffersInFlight()
{
    Window w;
    QCOMPARE(log->calls, (QStringList{"open /dev/null", "low@0/0"}));
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    w->StartButtonClick();
    pump();
    QCOMPARE(device->queued(), 2);
    for (int i = 0; i < 3; ++i) {
        device->completeNext();
        pump();
    }
    w->StopButtonClick();
    device->completeNext();
    pump();
    QCOMPARE(device->queued(), 1);
    QCOMPARE(log->calls.size(), 3);  // still up while a buffer plays
    device->completeNext();
    pump();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(log->calls, (QStringList{"open /dev/null", "low@0/0", "high@0/0", "low@5/0"}));
    w.form->CloseNow();
    QCOMPARE(log->calls.last(), QString("close@5/0"));
    QVERIFY(boxes().captions.isEmpty());
}

void RigKeyingTest::textFileDropsAtItsLastBuffer()
{
    store("Letters", 40);
    Window w;
    QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
    QVERIFY(w->BeginTextFileSession({"CQ", "DE"}));
    pump();
    playOut(device, ended);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(log->calls, (QStringList{"open /dev/null", "low@0/0", "high@0/0", "low@5/0"}));
}

void RigKeyingTest::sessionsThatNeverSendNeverRaise()
{
    {
        // Stopped in its countdown.
        store("Pause", 3);
        Window w;
        w->StartButtonClick();
        w->Timer1Timer();
        w->StopButtonClick();
        pump();
        QVERIFY(w->isIdle());
    }
    {
        // Cannot start: the lesson holds no character.
        store("Pause", 0);
        store("Session1", 0);
        store("Session2", 0);
        device = new ManualDevice;
        Window w;
        w->StartButtonClick();
        pump();
        QVERIFY(w->isIdle());
        QCOMPARE(device->texts.size(), size_t(0));
    }
    QCOMPARE(log->calls,
             (QStringList{"open /dev/null", "low@0/0", "close@0/0", "open /dev/null", "low@0/0", "close@0/0"}));
}

void RigKeyingTest::endedMidSessionDropsThenCloses()
{
    // SIGINT or SIGTERM while sending: no rig may stay keyed.
    Window w;
    w->StartButtonClick();
    pump();
    w.form->CloseNow();
    QCOMPARE(log->calls.mid(2), (QStringList{"high@0/0", "low@2/2", "close@2/2"}));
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
        Window w;
        QCOMPARE(w->rigPortNumber(), port);
        QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
        w->StartButtonClick();
        pump();
        QCOMPARE(this->device->queued(), 2);
        w->StopButtonClick();
        playOut(this->device, ended);
        QCOMPARE(ended.count(), 1);
        QVERIFY(w->rigPort() == nullptr);
    }
    QCOMPARE(log->calls, QStringList{});
    QVERIFY(boxes().captions.isEmpty());
}

void RigKeyingTest::dialogAssignsDevicesToItems()
{
    if (!RigPortDevices::Named)
        QSKIP("the items are the COM ports themselves here");
    store("Port", 2);
    storeString("Port Device2", "/dev/ttyACM7");
    MainWindowTest::services().setup.rigPort.portList = [] {
        return std::vector<SerialPortEntry>{{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "FT232R USB UART"}};
    };
    Window w;
    QCOMPARE(w->rigPortDevices(), (RigPort::Devices{"/dev/null", "/dev/ttyACM7", "/dev/ttyS2", "/dev/ttyS3"}));
    TConfigureForm* dialog = w->configureForm();
    dialog->CharacterBoxCount = w->CharacterCountSpinEdit->value();
    dialog->show();  // the showing steps read the store
    TRadioGroup* items = dialog->ComPortRadioGroup;
    QCOMPARE(items->ItemIndex(), 2);
    QCOMPARE(items->ItemCaption(0), QString("None"));
    QCOMPARE(items->ItemCaption(1), QString("COM1 (/dev/null)"));
    QCOMPARE(items->ItemCaption(2), QString("COM2 (/dev/ttyACM7)"));
    // The item's own device leads when the system does not report it.
    QComboBox* list = dialog->RigPortPicker->PortDeviceComboBox;
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentText(), QString("/dev/ttyACM7"));
    QCOMPARE(list->itemText(2), QString("/dev/ttyUSB0 (FT232R USB UART)"));
    // Choose item 3, then the adapter for it.
    items->Button(3)->click();
    QCOMPARE(list->currentText(), QString("/dev/ttyS2"));
    QTest::keyClick(list, Qt::Key_Down);  // the user's choices, as activated() reports them
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentData().toString(), QString("/dev/ttyUSB0"));
    QCOMPARE(items->ItemCaption(3), QString("COM3 (/dev/ttyUSB0)"));
    items->Button(0)->click();
    QVERIFY(!list->isEnabled());
    items->Button(3)->click();
    QCOMPARE(list->currentText(), QString("/dev/ttyUSB0 (FT232R USB UART)"));
    dialog->OkayButton->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(stored("Port"), 3);
    IniFile ini;
    QCOMPARE(RigPortDevices::Read(ini),
             (RigPortDevices::List{"/dev/null", "/dev/ttyACM7", "/dev/ttyUSB0", "/dev/ttyS3"}));
    // The window keeps the port it opened until the next start.
    QCOMPARE(w->rigPortNumber(), 2);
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

    MainWindowTest::services().serialLines = {};
    storeString("Port Device1", QString::fromLocal8Bit(path));
    std::vector<LineState> seen;
    {
        Window w;
        QVERIFY(w->rigPort() && w->rigPort()->IsValid());
        seen.push_back(linesOf(observer));  // idle
        QSignalSpy ended(w.form.get(), &TDorvaneMainForm::SessionEnded);
        w->StartButtonClick();
        pump();
        seen.push_back(linesOf(observer));  // first two buffers queued
        w->StopButtonClick();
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
