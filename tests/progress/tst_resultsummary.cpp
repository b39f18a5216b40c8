// The result of a check or a drill in words: what is spoken, announced and
// sent in Morse.
#include "checking/CopyScore.h"
#include "progress/ResultSummary.h"

#include <QtTest>

// Runs tables of copy checks and drill results through ResultSummary and compares the spoken
// sentence and the shorter Morse text with the expected wording. Qt Test calls a function ending
// in _data first, then runs the slot of the same name without that ending once per row. The slot
// fetches its inputs by column name, builds the summary and lets QTEST compare it with the
// expected columns. LessonAdvice and the result list are declared as meta types because they are
// stored as column values.
Q_DECLARE_METATYPE(LessonAdvice)
Q_DECLARE_METATYPE(QList<RecognitionDrill::Result>)

class ResultSummaryTest : public QObject {
    Q_OBJECT
private slots:
    void fromCheck_data();
    void fromCheck();
    void fromDrill_data();
    void fromDrill();
};

void ResultSummaryTest::fromCheck_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<LessonAdvice>("advice");
    QTest::addColumn<bool>("randomGroups");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("morse");
    using A = LessonAdvice;
    QTest::newRow("all right") << "kmkm kmmk" << "kmkm kmmk" << A::AddNextCharacter << true
                               << "Accuracy 100.0 percent. Advice: you are ready for the next character."
                               << "100 PCT ADD NEXT";
    QTest::newRow("missed and wrong") << "kmrs kmrs" << "kmr kxrs" << A::Repeat << true
                                      << "Accuracy 77.7 percent. Missed most: M, S. Advice: repeat this lesson "
                                         "before adding a character."
                                      << "77 PCT MISSED M S REPEAT";
    // 81.82 %: spoken as Check Copy shows it, cut to 81.8 (81 in Morse), and
    // the missed word space is not named.
    QTest::newRow("rounded down") << "kmrs kmrs k" << "kmrs kmrs" << A::Repeat << true
                                  << "Accuracy 81.8 percent. Missed most: K. Advice: repeat this lesson before "
                                     "adding a character."
                                  << "81 PCT MISSED K REPEAT";
    // d three times, a twice, b once: the three most often, most first; equal counts in character order.
    QTest::newRow("most often first") << "abcd abcd abcd" << "xbcx xxcx abcx" << A::Repeat << true
                                      << "Accuracy 57.1 percent. Missed most: D, A, B. Advice: repeat this lesson "
                                         "before adding a character."
                                      << "57 PCT MISSED D A B REPEAT";
    QTest::newRow("signs by name") << "k? k/ kk" << "k k kk" << A::Repeat << true
                                   << "Accuracy 75.0 percent. Missed most: slash, question mark. Advice: repeat this "
                                      "lesson before adding a character."
                                   << "75 PCT MISSED / ? REPEAT";
    QTest::newRow("full lesson") << "kmkm" << "kmkm" << A::LessonComplete << true
                                 << "Accuracy 100.0 percent. Advice: every character is in the lesson."
                                 << "100 PCT ALL IN";
    QTest::newRow("drill first") << "kmkm" << "kmkm" << A::DrillFirst << true
                                 << "Accuracy 100.0 percent. Advice: practise Q in Instant Recognition before adding "
                                    "a character."
                                 << "100 PCT DRILL Q";
    QTest::newRow("text passed") << "the cat" << "the cat" << A::NoLesson << false
                                 << "Accuracy 100.0 percent. Advice: try the next faster effective speed."
                                 << "100 PCT FASTER";
    // 42.86 %: cut, not rounded up.
    QTest::newRow("text below 90") << "the cat" << "the" << A::NoLesson << false
                                   << "Accuracy 42.8 percent. Missed most: A, C, T. Advice: stay at this speed until "
                                      "you copy 90 percent or better."
                                   << "42 PCT MISSED A C T SAME SPEED";
}

void ResultSummaryTest::fromCheck()
{
    QFETCH(QString, sent);
    QFETCH(QString, copy);
    QFETCH(LessonAdvice, advice);
    QFETCH(bool, randomGroups);
    // Passed for all rows, though only the "drill first" row expects its character in the text.
    const NewestRecognition newest{"q", 10, 5, 1500, 1000};
    const ResultSummary r = ResultSummary::fromCheck(CopyScore::score(sent, copy), advice, randomGroups, newest);
    QTEST(r.spoken(), "spoken");
    QTEST(r.morse(), "morse");
}

void ResultSummaryTest::fromDrill_data()
{
    using R = RecognitionDrill::Result;
    QTest::addColumn<QList<R>>("results");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("morse");
    QTest::newRow("all at once") << QList<R>{{"k", 3, 3, 400}, {"m", 2, 2, 500}}
                                 << "Drill accuracy 100 percent. Advice: every character was recognised at once."
                                 << "100 PCT ALL FAST";
    // k below 90 %, m slow, s at the limit (not under it): all three to practise; 8 of 10 right.
    QTest::newRow("wrong and slow") << QList<R>{{"k", 4, 2, 300}, {"m", 3, 3, 1200}, {"s", 3, 3, 1000}}
                                    << "Drill accuracy 80 percent. Missed most: K. Advice: practise K, M, S more."
                                    << "80 PCT MISSED K DRILL K M S";
    // Every answer right, but k twice of three slower than the limit (or heard
    // again): its median is quick, yet it was not recognised at once.
    QTest::newRow("right but slow") << QList<R>{{"k", 3, 3, 400, 2}, {"m", 10, 10, 300, 1}}
                                    << "Drill accuracy 100 percent. Advice: practise K more."
                                    << "100 PCT DRILL K";
    // A user-defined character is spoken but cannot be sent; words and call signs are sent whole.
    QTest::newRow("user character") << QList<R>{{"<ar>", 2, 1, 600}, {".", 2, 1, 700}}
                                    << "Drill accuracy 50 percent. Missed most: <AR>, period. Advice: practise <AR>, "
                                       "period more."
                                    << "50 PCT MISSED . DRILL .";
    QTest::newRow("words") << QList<R>{{"the", 2, 1, 600}, {"dl1abc", 2, 2, 1400}}
                           << "Drill accuracy 75 percent. Missed most: THE. Advice: practise THE, DL1ABC more."
                           << "75 PCT MISSED THE DRILL THE DL1ABC";
}

void ResultSummaryTest::fromDrill()
{
    QFETCH(QList<RecognitionDrill::Result>, results);
    // The limit of 1000 decides which rows count as slow; the times in the table are chosen around
    // it.
    const ResultSummary r = ResultSummary::fromDrill(results, 1000);
    QTEST(r.spoken(), "spoken");
    QTEST(r.morse(), "morse");
}

// No application object is created; the summaries are built and compared without an event loop.
QTEST_APPLESS_MAIN(ResultSummaryTest)
#include "tst_resultsummary.moc"
