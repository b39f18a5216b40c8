/*
 * Exercises the interfering stations through their state and signals rather than their sound: the
 * pitches and speed derived from the lesson, the random texts, the construction values, and how
 * stations start, close and carry on. Random texts are verified by seeding the generator again and
 * repeating the draws, so these tests fix the order in which the code draws. The character table
 * is loaded once in initTestCase and shared by the tests that follow.
 */
#include "sender/PlatformServices.h"
#include "alphabet/CharacterTable.h"
#include "platform/WaveOut.h"
#include "sender/CWCharacterTable.h"
#include "sender/InterferingStations.h"
#include "sender/TCWSender.h"
#include "store/IniFile.h"
#include "signal/RandomNumber.h"
#include "signal/RuntimeRandom.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

class TestInterferingStations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void setup_data();
    void setup();
    void qrmTextDrawsLengthThenEntries();
    void qrmTextOfAnEmptyTable();
    void constructionValues();
    void everyStationMadeAndSetAlike();
    void startDrawsEachTextAsItsStationStarts();
    void newTextOnlyWhileSending_data();
    void newTextOnlyWhileSending();

private:
    // Points at the static object in initTestCase and is not owned here.
    IniFile* ini_ = nullptr;
    CharacterTable table_;
};

void TestInterferingStations::initTestCase()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty())
        QDir(config).removeRecursively();
    // Static, so that the object outlives this function and ini_ stays valid for the later tests.
    static IniFile ini;
    ini_ = &ini;
    table_.load(false, ini);
}

void TestInterferingStations::setup_data()
{
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("characterWpm");
    QTest::addColumn<int>("pitch1");
    QTest::addColumn<int>("pitch2");
    QTest::addColumn<int>("speed");

    // Below 700 Hz the stations lie above the lesson, 650 + 150 = 800 and 650 + 100 = 750. From
    // 700 Hz up they lie below it, 700 - 150 = 550 and 700 - 100 = 600.
    QTest::newRow("650 Hz, 15 wpm") << 650 << 15 << 800 << 750 << 25;
    QTest::newRow("700 Hz, 35 wpm") << 700 << 35 << 550 << 600 << 30;
    // One hertz under the change of side, so the stations still lie above: 849 and 799.
    QTest::newRow("699 Hz, 20 wpm") << 699 << 20 << 849 << 799 << 15;
    QTest::newRow("350 Hz, 30 wpm") << 350 << 30 << 500 << 450 << 25;
    // The speed is expected to stop at 30 here, while 20, 25, 30 and 35 wpm each give five less.
    QTest::newRow("1500 Hz, 80 wpm") << 1500 << 80 << 1350 << 1400 << 30;
    QTest::newRow("750 Hz, 25 wpm") << 750 << 25 << 600 << 650 << 20;
}

void TestInterferingStations::setup()
{
    QFETCH(int, pitch);
    QFETCH(int, characterWpm);
    QFETCH(int, pitch1);
    QFETCH(int, pitch2);
    QFETCH(int, speed);
    const QrmSetup s = QrmSetupFor(pitch, characterWpm);
    QCOMPARE(s.pitches[0], pitch1);
    QCOMPARE(s.pitches[1], pitch2);
    QCOMPARE(s.Speed, speed);
}

void TestInterferingStations::qrmTextDrawsLengthThenEntries()
{
    QCOMPARE(table_.count(), BuiltInEntryCount);
    for (std::uint32_t seed : {1u, 77u, 123456u}) {
        // The same draws by hand: the length first, then one entry per character.
        RuntimeRandom::seed(seed);
        // The remainder plus one gives 1 to 8; a draw of 13, for example, gives 13 % 8 + 1 = 6
        // characters. Drawing an entry before the length would shift the whole sequence and change
        // the text.
        const int n = RuntimeRandom::draw() % 8 + 1;
        QString expected;
        for (int i = 0; i < n; ++i)
            expected += QChar::fromLatin1(table_.at(RuntimeRandom::draw() % table_.count()).display[0]);

        // The same seed has to restart the same sequence, otherwise the hand-drawn text could not
        // match.
        const RandomNumber random(seed);
        const QString text = MakeQrmText(table_, random);
        QCOMPARE(text, expected);
        QVERIFY(text.size() >= 1 && text.size() <= 8);
    }
    // Over many texts every length occurs and the word space shows up.
    const RandomNumber random(99);
    QSet<int> lengths;
    bool space = false;
    for (int i = 0; i < 400; ++i) {
        const QString text = MakeQrmText(table_, random);
        lengths << int(text.size());
        space = space || text.contains(' ');
    }
    QCOMPARE(lengths, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    QVERIFY(space);
}

void TestInterferingStations::qrmTextOfAnEmptyTable()
{
    // With no entries, a draw taken modulo the count would divide by zero; the expected answer is
    // simply an empty text.
    const CharacterTable empty;
    QCOMPARE(MakeQrmText(empty, RandomNumber(5)), QString());
}

void TestInterferingStations::constructionValues()
{
    const std::unique_ptr<TCWSender> station = InterferingStations::Construct(platformServices());
    const TCWSender& sender = *station;
    QCOMPARE(sender.SampleRate(), TCWSender::sr44100);
    QCOMPARE(sender.UseCallbacks(), true);
    QCOMPARE(sender.Amplitude(), TCWSender::S6);
    // S6 stands for a tone level of 3750, the figure on which the capture test builds its limit
    // for the peak.
    QCOMPARE(sender.ToneLevel(), 3750);
    QCOMPARE(sender.QRMTonePitch(), 575);
    QCOMPARE(sender.QRMToneAmplitude(), 0);
    QCOMPARE(sender.Noise(), 0);
    QVERIFY(!sender.Buzz() && !sender.Staccato() && !sender.Chirp());
}

void TestInterferingStations::everyStationMadeAndSetAlike()
{
    InterferingStations stations(platformServices());
    QCOMPARE(stations.count(), InterferingStationCount);
    for (int i = 0; i < stations.count(); ++i) {
        const TCWSender& sender = stations.station(i);
        QCOMPARE(sender.UseCallbacks(), true);
        QCOMPARE(sender.Amplitude(), TCWSender::S6);
        QCOMPARE(sender.QRMTonePitch(), 575);
        QVERIFY(!sender.Connected());
    }
    stations.SetUseCallbacks(false);
    for (int i = 0; i < stations.count(); ++i)
        QCOMPARE(stations.station(i).UseCallbacks(), false);
}

void TestInterferingStations::startDrawsEachTextAsItsStationStarts()
{
    // The texts a render's seed gives, in table order: station 0 draws first.
    const std::uint32_t seed = 4242;
    QStringList expected;
    {
        // This generator lives only in the inner block. Start later receives a new one with the
        // same seed and must draw in the same order, one text per station.
        const RandomNumber random(seed);
        for (int i = 0; i < InterferingStationCount; ++i)
            expected << MakeQrmText(table_, random);
    }
    InterferingStations stations(platformServices());
    QList<int> started;
    QList<int> stopped;
    for (int i = 0; i < stations.count(); ++i) {
        // Connected before Start because the signals are expected during that call; i is captured
        // by value so that each lambda keeps its own station number.
        connect(&stations.station(i), &TCWSender::OnStart, this, [&started, i] { started << i; });
        connect(&stations.station(i), &TCWSender::OnStop, this, [&stopped, i] { stopped << i; });
    }
    QList<int> inOrder;
    for (int i = 0; i < InterferingStationCount; ++i)
        inOrder << i;

    stations.Start(650, 15, table_, RandomNumber(seed));
    const QrmSetup setup = QrmSetupFor(650, 15);
    // No event loop has run since Start, so every OnStart must have been emitted inside it, in
    // table order. The same holds for OnStop and Close below.
    QCOMPARE(started, inOrder);
    for (int i = 0; i < stations.count(); ++i) {
        const TCWSender& sender = stations.station(i);
        QVERIFY(sender.Connected());
        QCOMPARE(sender.TextToSend(), expected[i]);
        QCOMPARE(sender.Pitch(), setup.pitches[size_t(i)]);
        QCOMPARE(sender.Speed(), setup.Speed);
    }
    stations.Close();
    QCOMPARE(stopped, inOrder);
    for (int i = 0; i < stations.count(); ++i)
        QVERIFY(!stations.station(i).Connected());
}

void TestInterferingStations::newTextOnlyWhileSending_data()
{
    QTest::addColumn<int>("sessionPhase");
    QTest::addColumn<bool>("newText");
    QTest::newRow("sending") << 0 << true;
    QTest::newRow("last buffer queued") << 1 << false;
    QTest::newRow("finished") << 2 << false;
}

void TestInterferingStations::newTextOnlyWhileSending()
{
    QFETCH(int, sessionPhase);
    QFETCH(bool, newText);
    TCWSender sender(platformServices());
    QSignalSpy started(&sender, &TCWSender::OnStart);
    // The sender has never been started, so a connection afterwards can only come from the new
    // text handed over in phase 0.
    InterferingStations::TextSent(sender, sessionPhase, table_, RandomNumber(3));
    QCOMPARE(started.count(), newText ? 1 : 0);
    QCOMPARE(sender.Connected(), newText);
    // Also reached in the rows where the sender never connected, so Close has to accept an idle
    // sender.
    sender.Close();
}

QTEST_GUILESS_MAIN(TestInterferingStations)
#include "tst_interferingstations.moc"
