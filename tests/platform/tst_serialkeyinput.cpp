// A key on the serial port's input lines. A pseudo-terminal carries no CTS or
// DSR, so it is refused, not pretended with; a real port is used only for
// opening, closing and a wait that ends at once, and skipped when none is
// usable. The window's side is checked with a source on a thread of its own.
#include "keying/window/TSendingPracticeForm.h"
#include "keying/KeyingFixture.h"
#include "platform/RigPort.h"
#include "platform/SerialKeyInput.h"
#include "store/TrainerSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <thread>

namespace {

// A port that opens and whose lines can be waited on, or none.
std::unique_ptr<SerialLines> usablePort(QString& name)
{
    const QStringList candidates{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3", "/dev/ttyUSB0",
                                 "/dev/ttyUSB1", "/dev/ttyACM0"};
    for (const QString& candidate : candidates) {
        if (!RigPort::DeviceAcceptable(candidate))
            continue;
        std::unique_ptr<SerialLines> lines = createSerialLines();
        if (!lines->Open(candidate))
            continue;
        SerialKeyInput probe(lines->NativeHandle());
        std::string reason;
        if (probe.start(nullptr, reason)) {
            probe.stop();
            name = candidate;
            return lines;
        }
    }
    return nullptr;
}

// Edges of "k" handed over from a thread of its own, as the serial input does.
class ThreadSource final : public Keying::KeyEdgeSource {
public:
    explicit ThreadSource(std::vector<Keying::KeyEdge> edges) : edges_(std::move(edges)) {}
    ~ThreadSource() override { stop(); }
    bool start(Keying::KeyEdgeSink* sink, std::string&) override
    {
        thread_ = std::thread([this, sink] {
            for (const Keying::KeyEdge& edge : edges_)
                sink->keyEdge(edge);
        });
        return true;
    }
    void stop() override
    {
        if (thread_.joinable())
            thread_.join();
        stopped = true;
    }
    bool stopped = false;

private:
    std::vector<Keying::KeyEdge> edges_;
    std::thread thread_;
};

}  // namespace

class TestSerialKeyInput : public QObject {
    Q_OBJECT
private slots:
    void pseudoTerminalIsRefused()
    {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
        SerialKeyInput input(slave);
        std::string reason;
        QVERIFY(!input.start(nullptr, reason));
        QVERIFY(!reason.empty());
        QVERIFY(!input.running());
        SerialKeyInput none(-1);
        QVERIFY(!none.start(nullptr, reason));
        QCOMPARE(QString::fromStdString(reason), QStringLiteral("no serial port is open"));
        ::close(slave);
        ::close(master);
    }

    // Open, wait, and a stop that ends the wait; then the same through the
    // window, whose closing stops it.
    void realPortWaitEndsOnStop()
    {
        QString name;
        std::unique_ptr<SerialLines> port = usablePort(name);
        if (!port)
            QSKIP("no serial port with modem lines can be opened here");
        SerialKeyInput input(port->NativeHandle());
        std::string reason;
        QVERIFY2(input.start(nullptr, reason), reason.c_str());
        QVERIFY(input.running());
        input.stop();
        QVERIFY(!input.running());
        QVERIFY2(input.start(nullptr, reason), reason.c_str());
        input.stop();

        TrainerSettings settings;
        TSendingPracticeForm::Services services;
        const std::intptr_t handle = port->NativeHandle();
        services.serialKeys = [handle] { return std::make_unique<SerialKeyInput>(handle); };
        TSendingPracticeForm form(settings, MorseCodebook::standard(), nullptr, services);
        form.InputBox->setCurrentIndex(TSendingPracticeForm::SerialKey);
        form.show();
        QVERIFY(form.serialRunning());
        form.close();
        QVERIFY(!form.serialRunning());
        port->Close();
    }

    // Edges from another thread reach the practice in order, and closing the
    // window stops the source.
    void edgesFromAThreadAreDecoded()
    {
        TrainerSettings settings;
        FakeClock clock;
        FakeStraightKey key;
        ThreadSource* source = nullptr;
        TSendingPracticeForm::Services services;
        services.clock = &clock;
        services.serialKeys = [&] {
            auto made = std::make_unique<ThreadSource>(key.edges(QStringLiteral("k"), 20));
            source = made.get();
            return made;
        };
        TSendingPracticeForm form(settings, MorseCodebook::standard(), nullptr, services);
        form.InputBox->setCurrentIndex(TSendingPracticeForm::SerialKey);
        form.show();
        QVERIFY(form.serialRunning());
        QTRY_COMPARE(form.PendingLabel->text(), QStringLiteral("-.-"));
        clock.time = 10000000;
        form.Wake();
        QCOMPARE(form.decodedText(), QStringLiteral("k "));
        form.close();
        QVERIFY(!form.serialRunning());
    }
};

QTEST_MAIN(TestSerialKeyInput)
#include "tst_serialkeyinput.moc"
