/*
 * Runs CW senders against a virtual output that records their sound, then judges the recording
 * itself. One test chains two texts through the MorseSent signal and compares the recorded samples
 * with elements rendered directly by CWMorseCode. The other puts the interfering stations on the
 * air and measures energy at their pitches. Both set DORVANE_AUDIO before they create a sender and
 * read the recording only after the senders have closed.
 */
#include "sender/PlatformServices.h"
#include "alphabet/CharacterTable.h"
#include "platform/WaveOut.h"
#include "sender/CaptureFile.h"
#include "sender/CWCharacterTable.h"
#include "sender/CWMorseCode.h"
#include "sender/InterferingStations.h"
#include "sender/SignalProbe.h"
#include "sender/TCWSender.h"
#include "store/IniFile.h"
#include "signal/RandomNumber.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

// End to end on the virtual output, unpaced, with the mix captured to a file.
namespace {


}  // namespace

class TestCWSenderCapture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textsFollowEachOtherAfterElevenUnits_data();
    void textsFollowEachOtherAfterElevenUnits();
    void qrmStationsSoundAtTheirPitches();

private:
    QString capturePath(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

void TestCWSenderCapture::initTestCase()
{
    QVERIFY(dir_.isValid());
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty path would make QDir stand for the working directory, so nothing is removed when
    // the variable is unset.
    if (!config.isEmpty())
        QDir(config).removeRecursively();
}

void TestCWSenderCapture::textsFollowEachOtherAfterElevenUnits_data()
{
    QTest::addColumn<bool>("callbacks");
    QTest::newRow("window") << false;
    QTest::newRow("callback") << true;
}

void TestCWSenderCapture::textsFollowEachOtherAfterElevenUnits()
{
    QFETCH(bool, callbacks);
    const QString path = capturePath(QStringLiteral("order-%1.wav").arg(callbacks));
    qputenv("DORVANE_AUDIO", ("virtual-fast:" + path).toLocal8Bit());

    // "e", then from its MorseSent "t", then close at the second MorseSent.
    auto sender = std::make_unique<TCWSender>(platformServices());
    sender->SetUseCallbacks(callbacks);
    sender->SetSpeed(20);
    sender->SetPitch(700);
    QStringList events;
    connect(sender.get(), &TCWSender::OnStart, this, [&] { events << "start"; });
    connect(sender.get(), &TCWSender::OnStop, this, [&] { events << "stop"; });
    connect(sender.get(), &TCWSender::MorseSent, this, [&](TCWSender* s) {
        // Recorded before the count is read, so the first MorseSent sees 1 and hands over "t", and
        // the second sees 2 and closes.
        events << "sent";
        if (events.count("sent") == 1)
            s->SetCodeString("t");
        else
            s->Close();
    });
    sender->SetCodeString("e");
    QTRY_COMPARE_WITH_TIMEOUT(sender->Connected(), false, 20000);
    QCOMPARE(events, (QStringList{"start", "sent", "start", "sent", "stop"}));
    sender.reset();

    const std::vector<std::int16_t> capture = readCapture(path);
    // Samples are interleaved in pairs, so frame f begins at index 2 * f; the offsets below rely
    // on this.
    const int frames = int(capture.size() / 2);
    // One dot at 20 wpm: 44100 frames a second times 1.2 / 20 s gives 2646.
    const int dot = 2646;
    // e, its gap, the marked pause and one more: 3 + 4 + 4 units before t.
    QVERIFY2(frames >= 12 * dot + 6 * dot, qPrintable(QString::number(frames)));
    const auto spans = SignalProbe::soundSpans(capture.data(), frames);
    QCOMPARE(int(spans.size()), 2);
    const int start = spans[0].start - 1;  // an element's first frame is silent

    std::vector<std::int16_t> block(TCWSender::BlockBytes / 2);
    const auto& rows = CWCharacterTable();
    // The constructor renders into block, and t is rendered into the same block further down, so e
    // has to be compared before t is built.
    CWMorseCode e(rows[size_t(CWRowForCharacter('e'))], 20, 0, 575, 0, block, 0, 16000, 700);
    QVERIFY(std::memcmp(capture.data() + 2 * start, block.data(), size_t(e.ByteLength())) == 0);
    CWMorseCode t(rows[size_t(CWRowForCharacter('t'))], 20, 0, 575, 0, block, 0, 16000, 700);
    QVERIFY(std::memcmp(capture.data() + 2 * (start + 12 * dot), block.data(),
                        size_t(t.ByteLength())) == 0);
    // One dot of sound and eleven units of silence put t twelve dots after e, at 12 * 2646 = 31752
    // frames.
    QCOMPARE(spans[1].start - 1, start + 12 * dot);

    // Energy at the sender's pitch, not at the lesson's default.
    const double atPitch = SignalProbe::goertzel(capture.data(), start + 12 * dot + 500, 6000, 700);
    // Both measurements stay inside the dash of t: it lasts 3 * 2646 = 7938 frames, and the window
    // ends 500 + 6000 = 6500 frames in.
    const double elsewhere = SignalProbe::goertzel(capture.data(), start + 12 * dot + 500, 6000, 550);
    QVERIFY(atPitch > 100 * elsewhere);
}

void TestCWSenderCapture::qrmStationsSoundAtTheirPitches()
{
    const QString path = capturePath(QStringLiteral("qrm.wav"));
    qputenv("DORVANE_AUDIO", ("virtual-fast:" + path).toLocal8Bit());

    IniFile ini;
    CharacterTable table;
    table.load(false, ini);
    QVERIFY(table.count() >= BuiltInEntryCount);
    const RandomNumber random(20261220);

    InterferingStations stations(platformServices());
    TCWSender& sender1 = stations.station(0);
    TCWSender& sender2 = stations.station(1);
    int texts = 0;
    // Connected before Start so that no finished text is missed. Phase 0 makes TextSent hand the
    // station a new text, which keeps it on the air until Close.
    for (int i = 0; i < stations.count(); ++i)
        connect(&stations.station(i), &TCWSender::MorseSent, this, [&](TCWSender* s) {
            ++texts;
            InterferingStations::TextSent(*s, 0, table, random);
        });
    stations.Start(650, 15, table, random);
    QCOMPARE(sender1.Pitch(), 800);
    QCOMPARE(sender2.Pitch(), 750);
    QCOMPARE(sender1.Speed(), 25);
    QCOMPARE(sender2.Speed(), 25);
    QVERIFY(sender1.Connected() && sender2.Connected());
    // The six texts are counted over all stations together, not for each one.
    QTRY_VERIFY_WITH_TIMEOUT(texts >= 6, 20000);
    stations.Close();
    QVERIFY(!sender1.Connected() && !sender2.Connected());

    const std::vector<std::int16_t> capture = readCapture(path);
    const int frames = int(capture.size() / 2);
    QVERIFY(frames > 44100);
    double at800 = 0;
    double at750 = 0;
    double at650 = 0;
    int peak = 0;
    // A window of 4410 frames is a tenth of a second and holds 80, 75 or 65 whole cycles of the
    // three pitches, which keeps a steady tone from leaking into the other sums. A shorter
    // remainder at the end is left out.
    for (int first = 0; first + 4410 <= frames; first += 4410) {
        at800 += SignalProbe::goertzel(capture.data(), first, 4410, 800);
        at750 += SignalProbe::goertzel(capture.data(), first, 4410, 750);
        at650 += SignalProbe::goertzel(capture.data(), first, 4410, 650);
    }
    for (int f = 0; f < frames; ++f)
        peak = qMax(peak, std::abs(int(capture[size_t(2 * f)])));
    QVERIFY(at800 > 20 * at650);
    QVERIFY(at750 > 20 * at650);
    // S6: each station peaks at 3750 (the envelope's last step of 9 may
    // overshoot it); no echoes at 25 wpm.
    QVERIFY2(peak <= InterferingStationCount * (3750 + 9), qPrintable(QString::number(peak)));
    // The lower bound shows that a station really reached about its level of 3750; silence would
    // pass the upper bound.
    QVERIFY(peak > 3000);
}

QTEST_GUILESS_MAIN(TestCWSenderCapture)
#include "tst_cwsender_capture.moc"
