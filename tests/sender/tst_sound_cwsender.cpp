// Two texts from a CW sender through the PortAudio backend into a private
// PulseAudio daemon: every element must be heard where the sender's
// one-character buffers put it, without a gap at the change of text.

#include "sender/PlatformServices.h"
#include "common/PulseServer.h"
#include "platform/WaveOut.h"
#include "sender/CWCharacterTable.h"
#include "sender/SignalProbe.h"
#include "sender/TCWSender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int Speed = 20;
constexpr int Dot = 2646;  // frames at 20 wpm

// Where each tone of a row starts, in frames from the row's start; the
// row's whole length is added to `position`.
void appendToneStarts(int row, long long& position, std::vector<long long>& starts)
{
    const char* code = CWCharacterTable()[size_t(row)].code;
    long long cursor = position;
    for (const char* c = code; *c; ++c) {
        if (*c == '.' || *c == '-') {
            starts.push_back(cursor);
            cursor += (*c == '.' ? 1 : 3) * Dot + Dot;
        } else if (*c == ' ') {
            cursor += 5 * Dot;
        } else if (*c == '@') {
            cursor += 2 * Dot;
        }
    }
    position = cursor + 2 * Dot;
}

std::vector<std::int16_t> readRaw(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<std::int16_t> samples(size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

}  // namespace

namespace {


}  // namespace

class TestSoundCWSender : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void twoTextsAreHeardOnTime_data();
    void twoTextsAreHeardOnTime();

private:
    PulseServer server_;
    QTemporaryDir dir_;
};

void TestSoundCWSender::initTestCase()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty())
        QDir(config).removeRecursively();
    QVERIFY(dir_.isValid());
    QString error;
    QVERIFY2(server_.start(&error), qPrintable(error));
    qputenv("DORVANE_AUDIO", "portaudio");
}

void TestSoundCWSender::cleanupTestCase()
{
    server_.stop();
}

void TestSoundCWSender::twoTextsAreHeardOnTime_data()
{
    QTest::addColumn<bool>("callbacks");
    QTest::newRow("window") << false;
    QTest::newRow("callback") << true;
}

void TestSoundCWSender::twoTextsAreHeardOnTime()
{
    QFETCH(bool, callbacks);
    const QString recording = dir_.filePath(QStringLiteral("sender-%1.raw").arg(callbacks));
    QString error;
    QVERIFY2(server_.startRecording(recording, &error), qPrintable(error));
    // Generous: only a starved machine takes long, and this is a bound, not a pause.
    QVERIFY2(server_.waitForRecording(recording, WaveOut::BytesPerSecond / 5, 60000, &error), qPrintable(error));

    TCWSender sender(platformServices());
    sender.SetUseCallbacks(callbacks);
    sender.SetSpeed(Speed);
    sender.SetPitch(700);
    int sent = 0;
    connect(&sender, &TCWSender::MorseSent, this, [&](TCWSender* s) {
        if (++sent == 1)
            s->SetCodeString("paris");
        else
            s->Close();
    });
    sender.SetCodeString("cq de");
    QTRY_VERIFY_WITH_TIMEOUT(!sender.Connected(), 30000);

    // Expected: the first text, its marked end pause and one more, the second.
    std::vector<long long> starts;
    long long position = 0;
    for (QChar c : QStringLiteral("cq de"))
        appendToneStarts(CWRowForCharacter(c), position, starts);
    appendToneStarts(CWEndRow, position, starts);
    appendToneStarts(CWEndRow, position, starts);
    for (QChar c : QStringLiteral("paris"))
        appendToneStarts(CWRowForCharacter(c), position, starts);

    // Close cuts the last pause short; give the monitor a moment to catch up.
    const qint64 needed = (position + WaveOut::SampleRate / 2) * WaveOut::BytesPerFrame;
    QVERIFY2(server_.waitForRecording(recording, needed + 1, 60000, &error), qPrintable(error));
    server_.stopRecording();

    std::vector<std::int16_t> samples = readRaw(recording);
    // Near-silence to zero, so that the spans are the tones.
    for (std::int16_t& s : samples) {
        if (std::abs(int(s)) < 200)
            s = 0;
    }
    const auto spans = SignalProbe::soundSpans(samples.data(), int(samples.size() / 2), 40);
    QCOMPARE(spans.size(), starts.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        const long long heard = spans[i].start - spans[0].start;
        QVERIFY2(std::llabs(heard - starts[i]) <= 44,
                 qPrintable(QStringLiteral("tone %1 at %2, expected %3").arg(i).arg(heard).arg(starts[i])));
    }
    const double atPitch = SignalProbe::goertzel(samples.data(), spans[0].start, 2000, 700);
    const double off = SignalProbe::goertzel(samples.data(), spans[0].start, 2000, 550);
    QVERIFY(atPitch > 100 * off);
}

QTEST_GUILESS_MAIN(TestSoundCWSender)
#include "tst_sound_cwsender.moc"
