#include "practice/DrillItems.h"
#include "practice/DrillKinds.h"
#include "practice/DrillVoice.h"
#include "practice/RecognitionDrill.h"
#include "signal/RandomNumber.h"

#include <QRegularExpression>
#include <QTest>

#include <vector>

class TestRecognitionDrill : public QObject {
    Q_OBJECT
private slots:
    void timesFromFrameCounts_data();
    void timesFromFrameCounts();
    void missedAndSlowItemsComeAgain();
    void answersAtOnceOrNot_data();
    void answersAtOnceOrNot();
    void interruptedDrillIsUnfinished();
    void resultsPerItem();
    void voiceCountsTheFramesItPlays();
    void voiceTakesALongItem();
    void voiceCutsAnItemOff();
    void voiceCountsOnThroughARest();
    void wordsOfTheLessonsCharacters_data();
    void wordsOfTheLessonsCharacters();
    void callSignsOfTheLessonsCharacters_data();
    void callSignsOfTheLessonsCharacters();
    void wholeItemsAnswered();
    void kindsKeptUnderTheirNames_data();
    void kindsKeptUnderTheirNames();
    void eachKindDrawsItsItems();
    void kindsThatMakeNoItemSayWhy_data();
    void kindsThatMakeNoItemSayWhy();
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

void TestRecognitionDrill::answersAtOnceOrNot_data()
{
    // One answer to "k" with the limit at 1000 ms: is it right at once, does
    // k come again, and how the item's result counts it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("pressFrame");  // the sound ended at frame 0
    QTest::addColumn<int>("replays");
    QTest::addColumn<bool>("slow");
    QTest::addColumn<bool>("atOnce");
    QTest::addColumn<int>("resultSlow");  // right, but not at once
    QTest::newRow("right, quick") << "k" << 13230 << 0 << false << true << 0;
    QTest::newRow("right, at the limit") << "k" << 44100 << 0 << false << true << 0;
    QTest::newRow("right, 1 ms over") << "k" << 44145 << 0 << true << false << 1;
    QTest::newRow("right after 11 s") << "k" << 44100 * 11 << 0 << true << false << 1;
    QTest::newRow("right, quick after a replay") << "k" << 4410 << 1 << false << false << 1;
    QTest::newRow("right, slow after two replays") << "k" << 44100 * 13 << 2 << true << false << 1;
    QTest::newRow("wrong, quick") << "m" << 4410 << 0 << false << false << 0;
    QTest::newRow("wrong, slow") << "m" << 44100 * 2 << 0 << true << false << 0;
}

void TestRecognitionDrill::answersAtOnceOrNot()
{
    QFETCH(QString, typed);
    QFETCH(int, pressFrame);
    QFETCH(int, replays);
    QFETCH(bool, slow);
    QFETCH(bool, atOnce);
    QFETCH(int, resultSlow);
    RecognitionDrill drill(QStringList{"k", "m", "r", "s", "u"}, 1000);
    for (int i = 0; i < replays; ++i)
        drill.replayed();
    QCOMPARE(drill.currentReplays(), replays);
    const RecognitionDrill::Answer a = drill.answer(typed, 0, pressFrame);
    QCOMPARE(a.slow, slow);
    QCOMPARE(a.replays, replays);
    QCOMPARE(a.atOnce(), atOnce);
    QCOMPARE(drill.currentReplays(), 0);  // the next item starts unheard again
    // Anything but right at once comes again three items later.
    QStringList rest;
    while (!drill.finished()) {
        rest << drill.current();
        drill.answer(drill.current(), 0, 0);
    }
    QCOMPARE(rest, atOnce ? QStringList({"m", "r", "s", "u"}) : QStringList({"m", "r", "s", "k", "u"}));
    const RecognitionDrill::Result k = drill.results().first();
    QCOMPARE(k.item, QString("k"));
    QCOMPARE(k.slow, resultSlow);
    // Once more quickly right: at once in one of two, or two of two.
    QCOMPARE(k.recognisedAtOnce(1000), atOnce && k.medianMilliseconds < 1000);
}

void TestRecognitionDrill::interruptedDrillIsUnfinished()
{
    RecognitionDrill drill(QStringList{"k", "m"}, 1000);
    QVERIFY(!drill.unfinished());  // nothing answered: nothing to keep
    drill.answer("k", 0, 4410);
    QVERIFY(drill.unfinished());
    drill.answer("m", 0, 4410);
    QVERIFY(drill.finished());
    QVERIFY(!drill.unfinished());
    drill.replayed();  // nothing waits: nothing to mark
    QCOMPARE(drill.currentReplays(), 0);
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

    // Told that a period is heard 30 ms after it is made, the frames heard
    // by a time are 1323 fewer: the key is set against the sound as heard.
    // A key while the end is still on its way counts as at once.
    voice.heardAt(now + 30000);
    voice.addInto(period.data(), 256, now);  // frames 2816 to 3071
    QCOMPARE(voice.framesAt(now + 30000), qint64(2816));
    QCOMPARE(voice.framesAt(now + 40000), qint64(2816 + 441));
    QCOMPARE(voice.framesAt(now), qint64(2816 - 1323));
    QCOMPARE(RecognitionDrill::milliseconds(voice.soundEndFrame(), voice.framesAt(now)), 0);
    // The next period without word from the output counts from its making.
    now += 5805;
    voice.addInto(period.data(), 256, now);
    QCOMPARE(voice.framesAt(now), qint64(3072));
}

void TestRecognitionDrill::voiceTakesALongItem()
{
    // A slow call sign is longer than the room held from the start.
    DrillVoice voice;
    const int frames = DrillVoice::ReservedFrames + 1000;
    std::vector<std::int16_t> item(2 * std::size_t(frames), 500);
    std::vector<std::int16_t> period(2 * 4096, 0);
    QVERIFY(voice.play(item.data(), frames));
    std::int64_t heard = 0;
    for (std::int64_t now = 0; voice.playing(); now += 92880) {
        std::fill(period.begin(), period.end(), std::int16_t(0));
        voice.addInto(period.data(), 4096, now);
        heard += std::count(period.begin(), period.end(), std::int16_t(500)) / 2;
    }
    QCOMPARE(heard, qint64(frames));
    QCOMPARE(voice.soundEndFrame(), qint64(frames));
    QVERIFY(!voice.play(item.data(), DrillVoice::MaximumFrames + 1));
}

void TestRecognitionDrill::voiceCutsAnItemOff()
{
    DrillVoice voice;
    std::vector<std::int16_t> item(2 * 1000, 700);
    std::vector<std::int16_t> period(2 * 256, 0);
    // Armed, not begun: taken back at once, and never heard.
    QVERIFY(voice.play(item.data(), 1000));
    voice.cancel();
    QVERIFY(!voice.playing());
    voice.addInto(period.data(), 256, 0);
    QCOMPARE(std::count(period.begin(), period.end(), std::int16_t(0)), qsizetype(512));
    // Begun: it stops at the next period, its end not noted; the next one plays whole.
    QVERIFY(voice.play(item.data(), 1000));
    voice.addInto(period.data(), 256, 5805);
    voice.cancel();
    QVERIFY(voice.playing());
    std::fill(period.begin(), period.end(), std::int16_t(0));
    voice.addInto(period.data(), 256, 11610);
    QVERIFY(!voice.playing());
    QCOMPARE(std::count(period.begin(), period.end(), std::int16_t(0)), qsizetype(512));
    QCOMPARE(voice.soundEndFrame(), -1);
    QVERIFY(voice.play(item.data(), 300));
    std::fill(period.begin(), period.end(), std::int16_t(0));
    voice.addInto(period.data(), 256, 17415);
    voice.addInto(period.data(), 256, 23220);
    QCOMPARE(voice.soundEndFrame(), qint64(768 + 300));
}

namespace {
struct CountingWake final : WaveOut::OutputWake {
    int wakes = 0;
    void wakeForLive() override { ++wakes; }
};
}  // namespace

// Between items the voice rests, and an output may stop asking for periods:
// a key seconds after the end then still counts every frame of the time
// since, and the count goes on from there when the next item wakes the output.
void TestRecognitionDrill::voiceCountsOnThroughARest()
{
    DrillVoice voice;
    CountingWake output;
    voice.setOutputWake(&output);
    QVERIFY(voice.resting());
    std::vector<std::int16_t> item(2 * 1000, 700);
    std::vector<std::int16_t> period(2 * 256, 0);
    QVERIFY(voice.play(item.data(), 1000));
    QCOMPARE(output.wakes, 1);
    QVERIFY(!voice.resting());
    std::int64_t now = 2000000;
    for (int p = 0; p < 4; ++p, now += 5805) {
        voice.heardAt(now + 20000);
        voice.addInto(period.data(), 256, now);
    }
    QVERIFY(voice.resting());
    QCOMPARE(voice.soundEndFrame(), qint64(1000));
    // The last period, frames 768 to 1023, is heard from `heard`.
    const std::int64_t heard = now - 5805 + 20000;
    voice.rested();
    QCOMPARE(voice.framesAt(heard + 3000000), qint64(768 + 132300));
    QCOMPARE(RecognitionDrill::milliseconds(voice.soundEndFrame(), voice.framesAt(heard + 3000000)),
             2995);  // 132068 frames
    // Woken 5 s on: the count is where the clock says, and runs on as before.
    QVERIFY(voice.play(item.data(), 300));
    QCOMPARE(output.wakes, 2);
    voice.heardAt(heard + 5000000);
    voice.addInto(period.data(), 256, heard + 5000000 - 20000);
    QCOMPARE(voice.framesAt(heard + 5000000), qint64(768 + 220500));
    voice.addInto(period.data(), 256, heard + 5000000 - 20000 + 5805);
    QCOMPARE(voice.soundEndFrame(), qint64(768 + 220500 + 300));
    // Periods come again: a stall is not counted past two of them.
    QCOMPARE(voice.framesAt(heard + 5000000 + 1000000), qint64(768 + 220500 + 256 + 512));
}

void TestRecognitionDrill::wordsOfTheLessonsCharacters_data()
{
    QTest::addColumn<QStringList>("lesson");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("words");
    const QStringList lines{"a", "am", " Ark ", "mark", "marks", "remark", "Mark", "k5", "sam", "", "ma rk"};
    QTest::newRow("two to five, made of the lesson, each once")
        << QStringList{"k", "m", "r", "a"} << lines << QStringList{"am", "ark", "mark"};
    QTest::newRow("one more letter") << QStringList{"k", "m", "r", "a", "s"} << lines
                                     << QStringList{"am", "ark", "mark", "marks", "sam"};
    QTest::newRow("digits count as letters") << QStringList{"k", "5"} << lines << QStringList{"k5"};
    QTest::newRow("prosigns make no word") << QStringList{"<ar>", "a", "m"} << lines << QStringList{"am"};
    QTest::newRow("nothing made of them") << QStringList{"q", "z"} << lines << QStringList{};
}

void TestRecognitionDrill::wordsOfTheLessonsCharacters()
{
    QFETCH(QStringList, lesson);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, words);
    QCOMPARE(DrillItems::shortWords(lines, DrillItems::singleLetters(lesson)), words);
}

void TestRecognitionDrill::callSignsOfTheLessonsCharacters_data()
{
    QTest::addColumn<QStringList>("lesson");
    QTest::addColumn<QString>("shape");
    QTest::newRow("the lesson's digits") << QStringList{"k", "m", "r", "5", "9", "?"} << "^[kmr]{1,2}[59][kmr]{1,3}$";
    QTest::newRow("no digit yet: any") << QStringList{"k", "m", "<ar>"} << "^[km]{1,2}[0-9][km]{1,3}$";
    QTest::newRow("no letter: none") << QStringList{"5", "9"} << "^$";
}

void TestRecognitionDrill::callSignsOfTheLessonsCharacters()
{
    QFETCH(QStringList, lesson);
    QFETCH(QString, shape);
    const QString letters = DrillItems::singleLetters(lesson);
    const QRegularExpression pattern(shape);
    RandomNumber random(3);
    // Every prefix and suffix length comes, the longer suffixes more often.
    std::vector<int> suffixes(4, 0);
    QSet<QChar> digits;
    for (int i = 0; i < 6000; ++i) {
        const QString sign = DrillItems::callSign(letters, random);
        QVERIFY2(pattern.match(sign).hasMatch(), qPrintable(sign));
        if (sign.isEmpty())
            return;
        const qsizetype digit = sign.indexOf(QRegularExpression("[0-9]"));
        QVERIFY(digit == 1 || digit == 2);
        digits.insert(sign[digit]);
        suffixes[std::size_t(sign.size() - digit - 1)] += 1;
    }
    QVERIFY(suffixes[1] > 700 && suffixes[1] < 1300);  // one in six
    QVERIFY(suffixes[2] > suffixes[1] && suffixes[3] > suffixes[2]);
    QCOMPARE(int(digits.size()), lesson.contains("5") ? 2 : 10);
}

void TestRecognitionDrill::wholeItemsAnswered()
{
    // Made afresh, played in the order given; an item typed with spaces
    // around or in other letter case is right, one letter off is wrong.
    RecognitionDrill drill(QStringList{"dl5ab", "k1mr"}, 1000);
    QCOMPARE(drill.remaining(), 2);
    QVERIFY(drill.answer(" DL5AB ", 0, 4410).right);
    const RecognitionDrill::Answer wrong = drill.answer("k1m", 0, 13230);
    QVERIFY(!wrong.right);
    QCOMPARE(wrong.typed, QString("k1m"));
    QCOMPARE(drill.current(), QString("k1mr"));  // comes again
    drill.setLimit(200);
    drill.answer("k1mr", 0, 11025);  // 250 ms: slow under the new limit
    QCOMPARE(drill.current(), QString("k1mr"));
    drill.answer("k1mr", 0, 4410);
    QVERIFY(drill.finished());
    QCOMPARE(drill.medianMilliseconds(), 100);  // of 100, 300, 250 and 100: the lower middle
}

void TestRecognitionDrill::kindsKeptUnderTheirNames_data()
{
    // The history's names and the window's captions.
    QTest::addColumn<DrillKind>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("spelt");
    QTest::newRow("characters") << DrillKind::Characters << "characters" << "Characters" << false;
    QTest::newRow("words") << DrillKind::Words << "words" << "Short words" << true;
    QTest::newRow("call signs") << DrillKind::CallSigns << "call signs" << "Call signs" << true;
}

void TestRecognitionDrill::kindsKeptUnderTheirNames()
{
    QFETCH(DrillKind, kind);
    QFETCH(QString, stored);
    QFETCH(QString, caption);
    QFETCH(bool, spelt);
    QCOMPARE(DrillKinds::storedName(kind), stored);
    QCOMPARE(DrillKinds::fromStoredName(stored), kind);
    QCOMPARE(DrillKinds::caption(kind), caption);
    QCOMPARE(DrillKinds::row(kind).playing == DrillPlaying::Spelt, spelt);
    // A name no kind is kept under (a history from a later version) reads as characters.
    QCOMPARE(DrillKinds::fromStoredName(stored.toUpper()), DrillKind::Characters);
    QCOMPARE(DrillKinds::fromStoredName(QString()), DrillKind::Characters);
}

void TestRecognitionDrill::eachKindDrawsItsItems()
{
    // A drill's items in the order they come, each answered right at once.
    auto itemsOf = [](RecognitionDrill drill) {
        QStringList items;
        while (!drill.finished()) {
            items << drill.current();
            drill.answer(drill.current(), 0, 0);
        }
        return items;
    };
    int wordListReads = 0;
    DrillItems::Source source;
    source.characters = QStringList{"k", "m", "r", "a", "<ar>"};
    source.wordLines = [&wordListReads](QString*) {
        ++wordListReads;
        return QStringList{"am", "Ark", "mark", "marks", "k"};
    };
    QString problem;

    // Characters: drawn evenly, as a drill of the lesson's characters draws them.
    auto drill = RecognitionDrill::ofKind(DrillKind::Characters, source, 20, RandomNumber(11), 900, &problem);
    QVERIFY(drill);
    QCOMPARE(drill->limit(), 900);
    QCOMPARE(drill->remaining(), 20);
    QCOMPARE(itemsOf(*drill), itemsOf(RecognitionDrill(source.characters, 20, RandomNumber(11), 900)));
    QCOMPARE(wordListReads, 0);  // the word list is read by a drill of words only

    // Words: drawn evenly from the short words of the lesson's characters.
    drill = RecognitionDrill::ofKind(DrillKind::Words, source, 20, RandomNumber(12), 900, &problem);
    QVERIFY(drill);
    QCOMPARE(wordListReads, 1);
    QCOMPARE(itemsOf(*drill), itemsOf(RecognitionDrill(QStringList{"am", "ark", "mark"}, 20, RandomNumber(12), 900)));

    // Call signs: made afresh, one after the other, and played in that order.
    drill = RecognitionDrill::ofKind(DrillKind::CallSigns, source, 20, RandomNumber(13), 900, &problem);
    QVERIFY(drill);
    const QString letters = DrillItems::singleLetters(source.characters);
    const RandomNumber random(13);
    QStringList signs;
    for (int i = 0; i < 20; ++i)
        signs << DrillItems::callSign(letters, random);
    QCOMPARE(itemsOf(*drill), signs);
    QCOMPARE(wordListReads, 1);
    QVERIFY(problem.isEmpty());
}

void TestRecognitionDrill::kindsThatMakeNoItemSayWhy_data()
{
    QTest::addColumn<DrillKind>("kind");
    QTest::addColumn<QStringList>("lesson");
    QTest::addColumn<QString>("unread");  // the word list's own failure
    QTest::addColumn<QString>("problem");
    const QString noWord = "No word of 2 to 5 letters in the word list is made of this lesson's characters: "
                           "drill characters or call signs until the lesson has more.";
    QTest::newRow("an empty lesson") << DrillKind::Characters << QStringList{} << QString()
                                     << "The lesson has no character to drill.";
    QTest::newRow("no word of the lesson") << DrillKind::Words << QStringList{"q", "z"} << QString() << noWord;
    QTest::newRow("the word list unread") << DrillKind::Words << QStringList{"a", "m"}
                                          << "The word list could not be read." << "The word list could not be read.";
    QTest::newRow("no letter for a call sign") << DrillKind::CallSigns << QStringList{"5", "9", "<ar>"} << QString()
                                               << "This lesson has no letter yet to make a call sign of.";
}

void TestRecognitionDrill::kindsThatMakeNoItemSayWhy()
{
    QFETCH(DrillKind, kind);
    QFETCH(QStringList, lesson);
    QFETCH(QString, unread);
    QFETCH(QString, problem);
    DrillItems::Source source;
    source.characters = lesson;
    source.wordLines = [unread](QString* reason) {
        *reason = unread;
        return unread.isEmpty() ? QStringList{"am", "sam", "mark"} : QStringList{};
    };
    QString said;
    QVERIFY(!RecognitionDrill::ofKind(kind, source, 20, RandomNumber(1), 1000, &said));
    QCOMPARE(said, problem);
}

QTEST_APPLESS_MAIN(TestRecognitionDrill)
#include "tst_recognitiondrill.moc"
