#include "practice/DrillVoice.h"
#include "practice/RecognitionDrill.h"
#include "signal/RandomNumber.h"

#include <QTest>

#include <vector>

class TestRecognitionDrill : public QObject {
    Q_OBJECT
private slots:
    void timesFromFrameCounts_data();
    void timesFromFrameCounts();
    void missedAndSlowItemsComeAgain();
    void resultsPerItem();
    void voiceCountsTheFramesItPlays();
};

void TestRecognitionDrill::timesFromFrameCounts_data()
{
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("press");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("one second") << qint64(1000) << qint64(1000 + 44100) << 1000;
    QTest::newRow("one frame") << qint64(0) << qint64(1) << 0;
    QTest::newRow("half a millisecond rounds up") << qint64(0) << qint64(23) << 1;
    QTest::newRow("441 frames") << qint64(88200) << qint64(88641) << 10;
    QTest::newRow("before the end") << qint64(5000) << qint64(4000) << 0;
    QTest::newRow("an hour in") << qint64(44100) * 3600 << qint64(44100) * 3600 + 26901 << 610;
}

void TestRecognitionDrill::timesFromFrameCounts()
{
    QFETCH(qint64, end);
    QFETCH(qint64, press);
    QFETCH(int, milliseconds);
    QCOMPARE(RecognitionDrill::milliseconds(end, press), milliseconds);
}

void TestRecognitionDrill::missedAndSlowItemsComeAgain()
{
    RandomNumber random(5);
    RecognitionDrill drill({"k", "m", "r", "s"}, 6, random, 1000);
    QCOMPARE(drill.remaining(), 6);
    QStringList order;
    const QString first = drill.current();
    // Wrong: it comes back after three items.
    RecognitionDrill::Answer a = drill.answer(first == "k" ? "m" : "k", 0, 22050);
    QVERIFY(!a.right);
    QCOMPARE(a.milliseconds, 500);
    QCOMPARE(drill.remaining(), 6);
    for (int i = 0; i < 3; ++i)
        drill.answer(drill.current(), 0, 4410);  // right and quick
    QCOMPARE(drill.current(), first);
    QCOMPARE(drill.remaining(), 3);
    // Right but slow: back again too; right and quick: gone.
    a = drill.answer(first.toUpper(), 0, 2 * 44100);
    QVERIFY(a.right);
    QCOMPARE(drill.remaining(), 3);
    while (!drill.finished())
        drill.answer(drill.current(), 100, 100 + 441);
    QCOMPARE(drill.answers().size(), 8);
    QVERIFY(drill.current().isEmpty());

    // Never recognised: back three times, then the drill ends all the same.
    RecognitionDrill hard({"q"}, 2, random, 1000);
    int answers = 0;
    while (!hard.finished() && answers < 100) {
        hard.answer("x", 0, 0);
        ++answers;
    }
    QCOMPARE(answers, 2 + RecognitionDrill::MaximumRepeats);
}

void TestRecognitionDrill::resultsPerItem()
{
    RandomNumber random(1);
    RecognitionDrill drill({"k"}, 4, random, 1000);
    // k four times: 200, 900, wrong at 400, then 1500 (slow, so once more at 300).
    drill.answer("k", 0, 8820);
    drill.answer("k", 0, 39690);
    drill.answer("x", 0, 17640);
    drill.answer("k", 0, 66150);
    drill.answer("k", 0, 13230);
    drill.answer("k", 0, 13230);
    QVERIFY(drill.finished());
    const QList<RecognitionDrill::Result> results = drill.results();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].attempts, 6);
    QCOMPARE(results[0].right, 5);
    QCOMPARE(results[0].medianMilliseconds, 300);  // 200 300 300 400 900 1500: the lower middle
    QCOMPARE(medianOf({}), 0);
    QCOMPARE(medianOf({7}), 7);
}

void TestRecognitionDrill::voiceCountsTheFramesItPlays()
{
    DrillVoice voice;
    std::vector<std::int16_t> item(2 * 1500, 1000);
    std::vector<std::int16_t> period(2 * 256, 0);
    QCOMPARE(voice.soundEndFrame(), -1);
    // Three idle periods, then the item: 1500 frames from frame 768 end at 2268.
    std::int64_t now = 1000000;
    for (int p = 0; p < 3; ++p, now += 5805)
        voice.addInto(period.data(), 256, now);
    QVERIFY(voice.play(item.data(), 1500));
    QVERIFY(!voice.play(item.data(), 1500));  // one at a time
    int sounding = 0;
    for (int p = 0; p < 8; ++p, now += 5805) {
        std::fill(period.begin(), period.end(), std::int16_t(32000));
        voice.addInto(period.data(), 256, now);
        sounding += int(std::count(period.begin(), period.end(), std::int16_t(32767))) / 2;
    }
    QCOMPARE(sounding, 1500);  // added in, limited to 16 bits
    QVERIFY(!voice.playing());
    QCOMPARE(voice.soundEndFrame(), qint64(768 + 1500));
    // The last period began at frame 2560 at `now - 5805`: 10 ms later is 441 frames on,
    // and the clock never runs more than two periods past the last one.
    const std::int64_t last = now - 5805;
    QCOMPARE(voice.framesAt(last), qint64(2560));
    QCOMPARE(voice.framesAt(last + 10000), qint64(2560 + 441));
    QCOMPARE(voice.framesAt(last + 1000000), qint64(2560 + 512));
    QCOMPARE(RecognitionDrill::milliseconds(voice.soundEndFrame(), voice.framesAt(last + 10000)), 17);  // 733 frames
}

QTEST_APPLESS_MAIN(TestRecognitionDrill)
#include "tst_recognitiondrill.moc"
