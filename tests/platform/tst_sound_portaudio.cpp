// Plays through the PortAudio backend into a private PulseAudio daemon and
// checks what the daemon's null sink heard.

#include "audio/WindowMessage.h"
#include "common/MorseBursts.h"
#include "common/PulseServer.h"
#include "platform/WaveOut.h"

#include <portaudio.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <array>
#include <cstdio>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace WaveOut;
using MorseBursts::Burst;

namespace {

// Upper bounds for waits on the capture chain (daemon, null sink, parec).
// Only a starved machine comes near them; a good run takes a fraction.
constexpr int ListenTimeout = 60000;  // ms

// The send cycle's ring: four buffers, two in flight, each returned one
// refilled with the next character from the window's event loop.
class RefillLoop : public QObject {
public:
    RefillLoop(std::vector<std::string> codes, int dot) : codes_(std::move(codes)), dot_(dot)
    {
        for (Slot& slot : ring_) {
            slot.values.resize(std::size_t(MorseBursts::characterFrames("-----", dot)) * 2 + 2);
            slot.header.data = reinterpret_cast<char*>(slot.values.data());
        }
    }

    Result start(Device& device)
    {
        device_ = &device;
        if (Result opened = device.openWindow(this); !opened)
            return opened;
        queueNext();
        queueNext();
        return error_.ok ? Result::success() : error_;
    }
    bool waitUntilAllReturned(int timeoutMs)
    {
        if (returned_ < next_ || next_ < int(codes_.size())) {
            QTimer::singleShot(timeoutMs, &wait_, &QEventLoop::quit);
            wait_.exec();
        }
        return returned_ == int(codes_.size());
    }

    const std::vector<Burst>& expected() const { return expected_; }
    long long writtenFrames() const { return position_; }
    const Result& error() const { return error_; }

protected:
    bool event(QEvent* e) override
    {
        if (!WindowMessageEvent::isWindowMessage(e))
            return QObject::event(e);
        if (static_cast<WindowMessageEvent*>(e)->message == MM_WOM_DONE) {
            ++returned_;
            if (next_ < int(codes_.size()))
                queueNext();
            else if (returned_ == next_)
                wait_.quit();
        }
        return true;
    }

private:
    struct Slot {
        std::vector<std::int16_t> values;
        Header header;
    };

    void queueNext()
    {
        Slot& slot = ring_[std::size_t(next_ % 4)];
        std::vector<std::int16_t> rendered;
        const std::string& code = codes_[std::size_t(next_)];
        for (const Burst& burst : MorseBursts::render(code, dot_, 600 + 50 * (next_ % 5), rendered))
            expected_.push_back({position_ + burst.start, burst.length});
        std::copy(rendered.begin(), rendered.end(), slot.values.begin());
        slot.header.bufferLength = std::uint32_t(rendered.size() * 2);
        position_ += static_cast<long long>(rendered.size() / 2);
        ++next_;
        for (Result step : {device_->unprepare(&slot.header), device_->prepare(&slot.header),
                            device_->write(&slot.header)}) {
            if (!step && error_.ok)
                error_ = step;
        }
    }

    std::vector<std::string> codes_;
    int dot_;
    std::array<Slot, 4> ring_;
    Device* device_ = nullptr;
    std::vector<Burst> expected_;
    long long position_ = 0;
    int next_ = 0;
    int returned_ = 0;
    Result error_;
    QEventLoop wait_;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestSoundPortAudio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyBurstIsHeardOnTime_data();
    void everyBurstIsHeardOnTime();
    void twoDevicesAreHeardMixed();
    void chosenDeviceIsHeardAndAGoneOneFallsBack();
    void aBufferAfterAnIdlePauseIsHeardWhole();
    void openWithoutServerFailsQuickly();
    void unreadableAlsaConfigurationGivesNoSound_data();
    void unreadableAlsaConfigurationGivesNoSound();
    void openOnAServerThatNeverAnswersGivesUp();

private:
    PulseServer server_;
    QTemporaryDir dir_;
};

void TestSoundPortAudio::initTestCase()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty())
        QDir(config).removeRecursively();
    QVERIFY(dir_.isValid());
    QString error;
    // Part of the suite: no daemon is a failure, not a skip.
    QVERIFY2(server_.start(&error), qPrintable(error));
}

void TestSoundPortAudio::cleanupTestCase()
{
    server_.stop();
}

// At least 10 s of one-character buffers at 25 wpm, two in flight. In the
// recording every burst must keep its length and its distance from the first
// within 1 ms (44 frames): a late refill, an underrun or a lost buffer shifts
// everything after it.
void TestSoundPortAudio::everyBurstIsHeardOnTime_data()
{
    QTest::addColumn<int>("wpm");
    QTest::addColumn<QStringList>("alphabet");
    QTest::addColumn<bool>("told");  // the device is told the shortest buffer before the first write
    const QStringList mixed{".", "-", ".-", "-.", "...", "---", " ", "-.-.", ".....", "-----", "..-.", "--.."};
    QTest::newRow("25 wpm, mixed characters") << 25 << mixed << false;
    // Long enough for the output's longer periods.
    QTest::newRow("25 wpm, mixed characters, told") << 25 << mixed << true;
    // The shortest buffers the trainer sends: 60 ms each, 120 ms in flight.
    QTest::newRow("80 wpm, e, told") << 80 << QStringList{"."} << true;
}

void TestSoundPortAudio::everyBurstIsHeardOnTime()
{
    QFETCH(int, wpm);
    QFETCH(QStringList, alphabet);
    QFETCH(bool, told);
    const int dot = MorseBursts::dotFrames(wpm);
    if (wpm == 25)
        QCOMPARE(dot * 2, 4232);  // the renderer's 'e' at 25 wpm
    std::vector<std::string> characters;
    for (const QString& code : alphabet)
        characters.push_back(code.toStdString());
    std::vector<std::string> codes;
    long long frames = 0;
    while (frames < 10.5 * SampleRate) {
        codes.push_back(characters[codes.size() % characters.size()]);
        frames += MorseBursts::characterFrames(codes.back(), dot);
    }

    const QString recording = dir_.filePath(QStringLiteral("monitor-%1.raw").arg(wpm));
    QString error;
    QVERIFY2(server_.startRecording(recording, &error), qPrintable(error));
    // The monitor runs all the time: once its silence arrives, parec is listening.
    QVERIFY2(server_.waitForRecording(recording, BytesPerSecond / 5, ListenTimeout, &error), qPrintable(error));
    RefillLoop loop(codes, dot);
    std::unique_ptr<Device> device = createDevice(QStringLiteral("portaudio"));
    if (told) {
        int shortest = MorseBursts::characterFrames(characters.front(), dot);
        for (const std::string& code : characters)
            shortest = std::min(shortest, MorseBursts::characterFrames(code, dot));
        device->setShortestBuffer(std::uint32_t(shortest));
    }
    const Result started = loop.start(*device);
    QVERIFY2(started, qPrintable(started.message));
    QVERIFY(loop.waitUntilAllReturned(60000));
    QVERIFY2(loop.error().ok, qPrintable(loop.error().message));
    const std::uint64_t underruns = device->underruns();
    QVERIFY(device->close());

    // Done means handed to the device: the tail still plays out. Wait until
    // the recording holds a second of audio beyond the last burst.
    const std::vector<Burst>& expected = loop.expected();
    std::vector<Burst> heard;
    long long recorded = 0, needed = 0;
    const bool tailHeard = QTest::qWaitFor(
        [&] {
            const QByteArray raw = readAll(recording);
            const auto* values = reinterpret_cast<const std::int16_t*>(raw.constData());
            recorded = raw.size() / 4;
            heard = MorseBursts::find(values, recorded);
            needed = heard.empty() ? -1
                                   : heard.front().start - expected.front().start + loop.writtenFrames()
                                         + SampleRate;
            return !heard.empty() && recorded > needed;
        },
        ListenTimeout);
    QVERIFY2(tailHeard, qPrintable(QStringLiteral("the recording did not catch up: %1 s recorded, %2 s "
                                                  "needed; %3 of %4 bursts found")
                                       .arg(double(recorded) / SampleRate, 0, 'f', 2)
                                       .arg(needed < 0 ? QStringLiteral("?")
                                                       : QString::number(double(needed) / SampleRate, 'f', 2))
                                       .arg(heard.size())
                                       .arg(expected.size())));
    server_.stopRecording();
    qInfo("%zu bursts written, %zu heard; %llu underruns", expected.size(), heard.size(),
          (unsigned long long)underruns);

    if (heard.size() != expected.size()) {
        for (std::size_t i = 0; i < std::max(heard.size(), expected.size()); ++i)
            qInfo("%zu: heard %lld+%lld expected %lld+%lld", i, i < heard.size() ? heard[i].start : -1,
                  i < heard.size() ? heard[i].length : -1, i < expected.size() ? expected[i].start : -1,
                  i < expected.size() ? expected[i].length : -1);
    }
    QCOMPARE(heard.size(), expected.size());
    const long long offset = heard.front().start - expected.front().start;
    long long worst = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const long long startError = heard[i].start - offset - expected[i].start;
        const long long lengthError = heard[i].length - expected[i].length;
        worst = std::max({worst, std::abs(startError), std::abs(lengthError)});
        QVERIFY2(std::abs(startError) <= 44 && std::abs(lengthError) <= 44,
                 qPrintable(QStringLiteral("burst %1: starts %2 frames off, length %3 frames off")
                                .arg(i)
                                .arg(startError)
                                .arg(lengthError)));
    }
    qInfo("largest start or length error: %lld frames", worst);
}

// Two devices of one process share the one stream: both open, and where
// their buffers overlap the sink hears the sum.
void TestSoundPortAudio::twoDevicesAreHeardMixed()
{
    const QString recording = dir_.filePath(QStringLiteral("mixed.raw"));
    QString error;
    QVERIFY2(server_.startRecording(recording, &error), qPrintable(error));
    QVERIFY2(server_.waitForRecording(recording, BytesPerSecond / 5, ListenTimeout, &error), qPrintable(error));

    std::vector<std::int16_t> low(std::size_t(SampleRate) * 2, 1000), high(std::size_t(SampleRate) * 2, 2000);
    Header lowHeader, highHeader;
    lowHeader.data = reinterpret_cast<char*>(low.data());
    lowHeader.bufferLength = std::uint32_t(low.size() * 2);           // 1 s
    highHeader.data = reinterpret_cast<char*>(high.data());
    highHeader.bufferLength = std::uint32_t(high.size() * 2 / 2);     // 0.5 s
    QObject window;
    std::unique_ptr<Device> first = createDevice(QStringLiteral("portaudio"));
    std::unique_ptr<Device> second = createDevice(QStringLiteral("portaudio"));
    QVERIFY(first->openWindow(&window));
    QVERIFY(second->openWindow(&window));
    QVERIFY(first->prepare(&lowHeader));
    QVERIFY(second->prepare(&highHeader));
    QVERIFY(first->write(&lowHeader));
    QVERIFY(second->write(&highHeader));
    auto done = [](Header& header) { return std::atomic_ref<std::uint32_t>(header.flags).load() & HeaderDone; };
    QTRY_VERIFY_WITH_TIMEOUT(done(lowHeader) && done(highHeader), ListenTimeout);
    QVERIFY(second->close());
    QVERIFY(first->close());

    long long both = 0, lowOnly = 0, recorded = 0;
    const bool allHeard = QTest::qWaitFor(
        [&] {
            const QByteArray raw = readAll(recording);
            const auto* values = reinterpret_cast<const std::int16_t*>(raw.constData());
            recorded = raw.size() / 4;
            both = lowOnly = 0;
            for (qsizetype f = 0; f < recorded; ++f) {
                both += values[f * 2] == 3000 && values[f * 2 + 1] == 3000;
                lowOnly += values[f * 2] == 1000 && values[f * 2 + 1] == 1000;
            }
            return both + lowOnly >= SampleRate - 44;
        },
        ListenTimeout);
    QVERIFY2(allHeard, qPrintable(QStringLiteral("%1 frames of the sum and %2 of the first device heard, "
                                                 "%3 of 44100 short; %4 s recorded")
                                      .arg(both)
                                      .arg(lowOnly)
                                      .arg(SampleRate - 44 - both - lowOnly)
                                      .arg(double(recorded) / SampleRate, 0, 'f', 2)));
    server_.stopRecording();
    QVERIFY2(std::abs(both - SampleRate / 2) <= 1024, qPrintable(QString::number(both)));
    QVERIFY2(std::abs(lowOnly - SampleRate / 2) <= 1024, qPrintable(QString::number(lowOnly)));
}

// A chosen device that is gone plays on the default; choosing another moves
// the running stream there, and what is written after the move is heard.
void TestSoundPortAudio::chosenDeviceIsHeardAndAGoneOneFallsBack()
{
    const QStringList names = backend(QStringLiteral("portaudio"))->devices();
    QVERIFY2(names.contains(QStringLiteral("pulse")), qPrintable(names.join(", ")));
    chooseOutputDevice(QStringLiteral("Gone Card"));
    QObject window;
    std::unique_ptr<Device> device = createDevice(QStringLiteral("portaudio"));
    QVERIFY(device->openWindow(&window));
    // Once a stream runs, ALSA's configuration and its unused plugins are
    // dropped; the list PortAudio built from them must be whole still.
    QCOMPARE(backend(QStringLiteral("portaudio"))->devices(), names);
    OutputInUse use = backend(QStringLiteral("portaudio"))->inUse();
    QCOMPARE(use.name, names.first());
    QVERIFY(use.fellBack);

    chooseOutputDevice(QStringLiteral("pulse"));
    use = backend(QStringLiteral("portaudio"))->inUse();
    QCOMPARE(use.name, QStringLiteral("pulse"));
    QVERIFY(!use.fellBack);

    const QString recording = dir_.filePath(QStringLiteral("moved.raw"));
    QString error;
    QVERIFY2(server_.startRecording(recording, &error), qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(recording).size() > BytesPerSecond / 5, 10000);
    std::vector<std::int16_t> tone(std::size_t(SampleRate) * 2, 2500);  // 1 s
    Header header;
    header.data = reinterpret_cast<char*>(tone.data());
    header.bufferLength = std::uint32_t(tone.size() * 2);
    QVERIFY(device->prepare(&header));
    QVERIFY(device->write(&header));
    QTRY_VERIFY_WITH_TIMEOUT(std::atomic_ref<std::uint32_t>(header.flags).load() & HeaderDone, 10000);
    QVERIFY(device->unprepare(&header));
    QVERIFY(device->close());
    chooseOutputDevice(QString());

    long long heard = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QByteArray raw = readAll(recording);
            const auto* values = reinterpret_cast<const std::int16_t*>(raw.constData());
            heard = 0;
            for (qsizetype f = 0; f < raw.size() / 4; ++f)
                heard += values[f * 2] == 2500 && values[f * 2 + 1] == 2500;
            return heard >= SampleRate - 44;
        }(),
        10000);
    server_.stopRecording();
    QVERIFY2(heard <= SampleRate + 44, qPrintable(QString::number(heard)));
}

// An output with nothing to play closes its stream after a second and opens
// it again for the next buffer: neither the buffer before the pause nor the
// one after it loses a frame.
void TestSoundPortAudio::aBufferAfterAnIdlePauseIsHeardWhole()
{
    const QString recording = dir_.filePath(QStringLiteral("paused.raw"));
    QString error;
    QVERIFY2(server_.startRecording(recording, &error), qPrintable(error));
    QVERIFY2(server_.waitForRecording(recording, BytesPerSecond / 5, ListenTimeout, &error), qPrintable(error));
    std::vector<std::int16_t> before(std::size_t(SampleRate) * 2 * 3 / 10, 1500);  // 0.3 s
    std::vector<std::int16_t> after(std::size_t(SampleRate) * 2 / 2, 2700);        // 0.5 s
    Header first, second;
    first.data = reinterpret_cast<char*>(before.data());
    first.bufferLength = std::uint32_t(before.size() * 2);
    second.data = reinterpret_cast<char*>(after.data());
    second.bufferLength = std::uint32_t(after.size() * 2);
    auto done = [](Header& header) { return std::atomic_ref<std::uint32_t>(header.flags).load() & HeaderDone; };
    QObject window;
    std::unique_ptr<Device> device = createDevice(QStringLiteral("portaudio"));
    QVERIFY(device->openWindow(&window));
    QVERIFY(device->prepare(&first));
    QVERIFY(device->write(&first));
    QTRY_VERIFY_WITH_TIMEOUT(done(first), ListenTimeout);
    QTest::qWait(2500);  // past the pause
    QVERIFY(device->prepare(&second));
    QVERIFY(device->write(&second));
    QTRY_VERIFY_WITH_TIMEOUT(done(second), ListenTimeout);
    QVERIFY(device->close());

    long long heardBefore = 0, heardAfter = 0;
    const bool allHeard = QTest::qWaitFor(
        [&] {
            const QByteArray raw = readAll(recording);
            const auto* values = reinterpret_cast<const std::int16_t*>(raw.constData());
            heardBefore = heardAfter = 0;
            for (qsizetype f = 0; f < raw.size() / 4; ++f) {
                heardBefore += values[f * 2] == 1500 && values[f * 2 + 1] == 1500;
                heardAfter += values[f * 2] == 2700 && values[f * 2 + 1] == 2700;
            }
            return heardBefore >= qsizetype(before.size() / 2) - 44 && heardAfter >= qsizetype(after.size() / 2) - 44;
        },
        ListenTimeout);
    server_.stopRecording();
    QVERIFY2(allHeard, qPrintable(QStringLiteral("heard %1 of %2 frames before the pause, %3 of %4 after")
                                      .arg(heardBefore).arg(before.size() / 2)
                                      .arg(heardAfter).arg(after.size() / 2)));
    QVERIFY2(heardAfter <= qsizetype(after.size() / 2) + 44, qPrintable(QString::number(heardAfter)));
}

namespace {

// What the process writes to fd 2 while `run` runs.
template <typename Run>
QByteArray stderrOf(Run run)
{
    QTemporaryFile captured;
    if (!captured.open())
        return "cannot capture stderr";
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(captured.handle(), 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    captured.seek(0);
    return captured.readAll();
}

}  // namespace

// With the daemon gone the open is a reported failure, not a hang, and what
// ALSA has to say about it stays off the terminal.
void TestSoundPortAudio::openWithoutServerFailsQuickly()
{
    server_.stop();
    // PortAudio on its own does talk here; otherwise there is nothing to keep quiet.
    const QByteArray plain = stderrOf([] {
        if (Pa_Initialize() == paNoError)
            Pa_Terminate();
    });
    std::unique_ptr<Device> device = createDevice(QStringLiteral("portaudio"));
    QObject window;
    Result result;
    const QByteArray ours = stderrOf([&] { result = device->openWindow(&window); });
    QVERIFY2(ours.isEmpty(), ours.constData());
    if (plain.isEmpty())
        qInfo("PortAudio printed nothing here; the muting was not put to the test");
    QVERIFY(!result);
    qInfo("open without a server: %s", qPrintable(result.message));
    QVERIFY(!result.message.isEmpty());
    QVERIFY(!device->isOpen());
}

void TestSoundPortAudio::unreadableAlsaConfigurationGivesNoSound_data()
{
    QTest::addColumn<QByteArray>("configPath");
    QTest::newRow("no such file") << QByteArray("/nonexistent");
    QTest::newRow("an empty file") << QByteArray("empty");
}

// ALSA's configuration that cannot be read leaves PortAudio no device at
// all, which it does not survive: the open and the device list say "no
// sound" instead, and with the configuration back it is read again.
void TestSoundPortAudio::unreadableAlsaConfigurationGivesNoSound()
{
    QFETCH(QByteArray, configPath);
    if (configPath == "empty") {
        QFile empty(dir_.filePath(QStringLiteral("empty.conf")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        configPath = QFile::encodeName(empty.fileName());
    }
    const QByteArray before = qgetenv("ALSA_CONFIG_PATH");
    qputenv("ALSA_CONFIG_PATH", configPath);
    std::unique_ptr<Device> device = createDevice(QStringLiteral("portaudio"));
    QObject window;
    const Result result = device->openWindow(&window);
    const QStringList listed = backend(QStringLiteral("portaudio"))->devices();
    if (before.isEmpty())
        qunsetenv("ALSA_CONFIG_PATH");
    else
        qputenv("ALSA_CONFIG_PATH", before);
    QVERIFY(!result);
    QVERIFY2(result.message.startsWith("no sound output device: ALSA's configuration cannot be read"),
             qPrintable(result.message));
    QVERIFY(!device->isOpen());
    QVERIFY(listed.isEmpty());
    // The daemon is gone by now (see above): the open fails, for that reason alone.
    const Result again = createDevice(QStringLiteral("portaudio"))->openWindow(&window);
    QVERIFY2(!again.message.contains("ALSA"), qPrintable(again.message));
}

// A socket that takes the connection and never says a word: the start must
// give up and say so instead of hanging the program. Run last: the stuck
// start stays behind.
void TestSoundPortAudio::openOnAServerThatNeverAnswersGivesUp()
{
    QLocalServer silent;
    const QString path = dir_.filePath(QStringLiteral("silent"));
    QVERIFY(silent.listen(path));
    qputenv("PULSE_SERVER", QByteArray("unix:") + path.toLocal8Bit());
    std::unique_ptr<Device> device = createDevice(QStringLiteral("portaudio"));
    QObject window;
    const Result result = device->openWindow(&window);
    QVERIFY(!result);
    qInfo("open on a silent server: %s", qPrintable(result.message));
    QVERIFY(!result.message.isEmpty());
    QVERIFY(!device->isOpen());
}

QTEST_GUILESS_MAIN(TestSoundPortAudio)
#include "tst_sound_portaudio.moc"
