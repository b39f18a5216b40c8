// The keyer's sidetone as it is heard: keyed at 50 wpm from the control
// side's own timer, as Sending Practice keys it, through the paced virtual
// output into its capture and through PortAudio into a private PulseAudio
// null sink, and measured in what was captured.

#include "common/PulseServer.h"
#include "keying/IambicKeyer.h"
#include "keying/KeyEdge.h"
#include "keying/Sidetone.h"
#include "platform/WaveOut.h"
#include "recording/WavHeader.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

using namespace WaveOut;

namespace {

constexpr int Wpm = 50;
constexpr int Rests = 8;

void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// A tone or a silence between two tones of the left channel: its length in
// frames. A tone's zero crossings are no silence.
struct Stretch {
    bool tone = false;
    std::int64_t frames = 0;
};

std::vector<Stretch> stretchesOf(const QByteArray& samples)
{
    constexpr int CrossingFrames = 30;
    const auto* values = reinterpret_cast<const std::int16_t*>(samples.constData());
    const std::int64_t frames = samples.size() / 4;
    std::vector<Stretch> stretches;
    std::int64_t start = -1;
    std::int64_t last = -1;
    for (std::int64_t f = 0; f < frames; ++f) {
        if (values[2 * f] == 0)
            continue;
        if (start >= 0 && f - last > CrossingFrames) {
            stretches.push_back({true, last - start + 1});
            stretches.push_back({false, f - last - 1});
            start = f;
        } else if (start < 0) {
            start = f;
        }
        last = f;
    }
    if (start >= 0)
        stretches.push_back({true, last - start + 1});
    return stretches;
}

}  // namespace

class TestSoundSidetone : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstElementAfterARestIsAsLongAsTheOthers_data();
    void firstElementAfterARestIsAsLongAsTheOthers();

private:
    PulseServer server_;
    QTemporaryDir dir_;
};

void TestSoundSidetone::initTestCase()
{
    QVERIFY(dir_.isValid());
    QString error;
    // Part of the suite: no daemon is a failure, not a skip.
    QVERIFY2(server_.start(&error), qPrintable(error));
}

void TestSoundSidetone::cleanupTestCase()
{
    server_.stop();
}

void TestSoundSidetone::firstElementAfterARestIsAsLongAsTheOthers_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("restMilliseconds");
    QTest::newRow("paced virtual output, captured") << "virtual" << 700;
    QTest::newRow("PortAudio, through the null sink") << "portaudio" << 700;
    // Past the second after which the output stops asking for periods while
    // the tone rests: each first dot starts the stream again.
    QTest::newRow("PortAudio, the stream stopped in each rest") << "portaudio" << 1300;
}

// The dot paddle held for about four and a half dots, then a rest of more
// than the sidetone's half second (or of more than the output's second
// before it stops), eight times, each rest a little longer so
// that the first edges fall anywhere in the output's periods. The key's
// changes reach the sidetone from a precise timer on this thread at their
// times (the first from the paddle itself), as the window's keyer sends
// them; every dot and every space within the dots must be heard as keyed:
// a dot of K + 80 frames, a space of K - 80 (K the unit in frames, within
// two frames: the times' rounding to frames, and a tone's first frame is 0).
void TestSoundSidetone::firstElementAfterARestIsAsLongAsTheOthers()
{
    QFETCH(QString, backend);
    QFETCH(int, restMilliseconds);
    const QString capture = dir_.filePath(QStringLiteral("%1-%2.raw").arg(backend).arg(restMilliseconds));
    const bool paced = backend == "virtual";
    QString error;
    if (!paced)
        QVERIFY2(server_.startRecording(capture, &error), qPrintable(error));
    std::unique_ptr<Device> device = createDevice(paced ? QStringLiteral("virtual:") + capture : backend);
    QObject target;
    const Result opened = device->openWindow(&target);
    QVERIFY2(opened, qPrintable(opened.message));
    // The null sink takes a while to pick a new stream up.
    pause(paced ? 200 : 2500);
    Sidetone tone(700);
    QVERIFY(device->attachLive(&tone));

    IambicKeyer keyer(IambicKeyer::Mode::B, Wpm, [&tone](bool down, std::int64_t time) { tone.key(down, time); });
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    auto schedule = [&] {
        const std::int64_t next = keyer.nextChange();
        if (next < 0)
            return wake.stop();
        const std::int64_t wait = std::max<std::int64_t>(0, next - Keying::SteadyClock::microseconds());
        wake.start(int((wait + 999) / 1000));  // whole milliseconds, rounded up, as the window's timer
    };
    connect(&wake, &QTimer::timeout, this, [&] {
        keyer.advance(Keying::SteadyClock::microseconds());
        schedule();
    });
    pause(700);
    const int unitMs = int(keyer.unit() / 1000);
    for (int rest = 0; rest < Rests; ++rest) {
        keyer.paddle(IambicKeyer::Element::Dot, true, Keying::SteadyClock::microseconds());
        schedule();
        pause(unitMs * 9);
        const std::int64_t up = Keying::SteadyClock::microseconds();
        keyer.advance(up);
        keyer.paddle(IambicKeyer::Element::Dot, false, up);
        schedule();
        pause(restMilliseconds + 7 * rest);
    }
    device->detachLive(&tone);
    device->close();
    QByteArray samples;
    if (paced) {
        QFile file(capture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        samples = file.readAll().mid(WavHeader::Size);
    } else {
        server_.stopRecording();
        QFile file(capture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        samples = file.readAll();
    }

    const std::int64_t unitFrames = keyer.unit() * SampleRate / 1000000;
    const std::vector<Stretch> stretches = stretchesOf(samples);
    int dots = 0;
    int firstDots = 0;
    bool afterRest = true;
    for (const Stretch& s : stretches) {
        if (!s.tone) {
            afterRest = s.frames > 4 * unitFrames;
            if (!afterRest)
                QVERIFY2(qAbs(s.frames - (unitFrames - 80)) <= 2,
                         qPrintable(QStringLiteral("a space of %1 frames, keyed %2")
                                        .arg(s.frames)
                                        .arg(unitFrames - 80)));
            continue;
        }
        ++dots;
        firstDots += afterRest ? 1 : 0;
        QVERIFY2(qAbs(s.frames - (unitFrames + 80)) <= 2,
                 qPrintable(QStringLiteral("%1 dot of %2 frames, keyed %3")
                                .arg(afterRest ? "a first" : "a")
                                .arg(s.frames)
                                .arg(unitFrames + 80)));
    }
    QCOMPARE(firstDots, Rests);
    QVERIFY2(dots >= 4 * Rests, qPrintable(QString::number(dots)));
}

QTEST_MAIN(TestSoundSidetone)
#include "tst_sound_sidetone.moc"
