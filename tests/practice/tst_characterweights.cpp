/*
 * Checks how practice history turns into drawing weights for a lesson's characters, and that
 * random groups then send those characters in the promised shares. Small made-up histories go
 * through CharacterWeights::compute, whose shares are compared with figures worked out by hand.
 * The same weights then steer long runs of NextWeightedGroupItem, and the counts are held against
 * share() or sentShare(). Positions in a lesson count from 1 with the newest character last, and a
 * drawn 0 is the gap that ends a group. Fixed random seeds keep the sampled runs repeatable.
 */
#include "practice/CharacterWeights.h"
#include "signal/RandomNumber.h"

#include <QTest>

#include <numeric>
#include <vector>

// Lets a test data column carry this type through addColumn and QFETCH. It has to stand at global
// scope and ahead of the first use as a column.
Q_DECLARE_METATYPE(PracticeEvidence)

namespace {

// Builds evidence with character counts only; the confused pair keeps its default. A character
// listed twice keeps its last counts, as each entry is assigned over the one before.
PracticeEvidence history(std::initializer_list<std::pair<const char*, CharacterEvidence>> characters)
{
    PracticeEvidence evidence;
    for (const auto& [character, counts] : characters)
        evidence.characters[QString::fromLatin1(character)] = counts;
    return evidence;
}

// The order matters: k is position 1 and s, the newest, is position 4. Expected shares below are
// listed in this order.
const QStringList Lesson = {"k", "m", "r", "s"};

}  // namespace

// Qt Test calls each slot once for every row of the slot with the same name plus _data, so the two
// names must change together. The slots share no members, and each can run alone.
class TestCharacterWeights : public QObject {
    Q_OBJECT
private slots:
    void weaknessFactor_data();
    void weaknessFactor();
    void weights_data();
    void weights();
    void confusedPairOnlyWithinTheLesson();
    void drawsFollowTheWeights_data();
    void drawsFollowTheWeights();
    void confusedPairIsSentSideBySide();
    void sentSharesFollowThePairRule_data();
    void sentSharesFollowThePairRule();
};

void TestCharacterWeights::weaknessFactor_data()
{
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("median");
    QTest::addColumn<int>("factor");
    QTest::newRow("never sent") << 0 << 0 << -1 << 1000;
    QTest::newRow("all right") << 200 << 200 << -1 << 1000;
    // Both miss rows fit 1000 + 10000 * missed / (sent + 10): here 10000 / 11 gives 909, and 45
    // missed of 90 gives 450000 / 100 = 4500. A single miss thus weighs far less than a steady
    // record of misses.
    QTest::newRow("one miss in one copy") << 1 << 0 << -1 << 1909;
    QTest::newRow("half missed") << 90 << 45 << -1 << 5500;
    // Counts that contradict each other must not push the factor below 1000, which would make the
    // character rarer than one without history.
    QTest::newRow("more right than sent") << 10 << 12 << -1 << 1000;
    QTest::newRow("recognised within the limit") << 100 << 100 << 1000 << 1000;
    QTest::newRow("half a second slow") << 100 << 100 << 1500 << 1500;
    // Slowness adds the time over the limit, but no more than 2000: 9000 - 1000 would be 8000, so
    // the factor stops at 3000.
    QTest::newRow("slowness at most two") << 100 << 100 << 9000 << 3000;
    QTest::newRow("at most eight") << 10 << 0 << 3000 << 8000;
}

void TestCharacterWeights::weaknessFactor()
{
    QFETCH(int, sent);
    QFETCH(int, right);
    QFETCH(int, median);
    QFETCH(int, factor);
    // The braces are sent, right and median in that order; 1000 is the limit the median is
    // measured against, and a median of -1 adds no slowness.
    QCOMPARE(CharacterWeights::weaknessFactor({sent, right, median}, 1000), factor);
}

void TestCharacterWeights::weights_data()
{
    QTest::addColumn<bool>("favourRecent");
    QTest::addColumn<PracticeEvidence>("evidence");
    QTest::addColumn<std::vector<double>>("shares");
    using Shares = std::vector<double>;
    QTest::newRow("no history: even") << false << PracticeEvidence() << Shares{0.25, 0.25, 0.25, 0.25};
    QTest::newRow("no history: recent favoured as usual")
        << true << PracticeEvidence() << Shares{0.0625, 0.1458, 0.2708, 0.5208};
    // k missed half the time: 5.5 times its weight, the newest raised back to a quarter.
    QTest::newRow("an early character missed")
        << false << history({{"k", {90, 45, -1}}, {"m", {90, 90, -1}}}) << Shares{0.55, 0.10, 0.10, 0.25};
    // 20 missed of 40 gives a factor of 5 against 1 for the others, so s gets 5 / 8 = 0.625. That
    // is already above its usual quarter, and nothing is raised.
    QTest::newRow("the newest missed") << false << history({{"s", {40, 20, -1}}})
                                       << Shares{0.125, 0.125, 0.125, 0.625};
    // A median of 2000 doubles r, making 1 : 1 : 2 : 1. That would leave s at 0.2, so it is raised
    // to 0.25 and the other three split 0.75 as 1 : 1 : 2.
    QTest::newRow("slow recognition counts") << false << history({{"r", {50, 50, 2000}}})
                                             << Shares{0.1875, 0.1875, 0.375, 0.25};
    // The usual shares are multiplied first: k becomes 0.0625 * 5.5 = 0.3438. With s held at
    // 0.5208, the remaining 0.4792 is divided among k, m and r in proportion to 0.3438, 0.1458 and
    // 0.2708, which gives k 0.2166.
    QTest::newRow("favoured and missed")
        << true << history({{"k", {90, 45, -1}}}) << Shares{0.2166, 0.0919, 0.1707, 0.5208};
}

void TestCharacterWeights::weights()
{
    QFETCH(bool, favourRecent);
    QFETCH(PracticeEvidence, evidence);
    QFETCH(std::vector<double>, shares);
    const CharacterWeights weights = CharacterWeights::compute(Lesson, favourRecent, evidence);
    QCOMPARE(weights.count(), 4);
    double sum = 0;
    for (int index = 1; index <= 4; ++index) {
        // Expected shares are written to four decimals, so the tolerance only has to cover their
        // rounding.
        QVERIFY2(qAbs(weights.share(index) - shares[size_t(index - 1)]) < 0.0005,
                 qPrintable(QStringLiteral("%1: %2").arg(Lesson[index - 1]).arg(weights.share(index))));
        QVERIFY(weights.weight(index) > 0);
        sum += weights.share(index);
    }
    QVERIFY(qAbs(sum - 1.0) < 1e-9);
    // Every row with history has a miss or a slow median that changes a weight, so the weights are
    // usual exactly when the evidence is empty.
    QCOMPARE(weights.isUsual(), evidence.characters.isEmpty());
    // The newest never drops below its usual share.
    const CharacterWeights usual = CharacterWeights::compute(Lesson, favourRecent, {});
    QVERIFY(weights.share(4) >= usual.share(4) - 1e-9);
}

void TestCharacterWeights::confusedPairOnlyWithinTheLesson()
{
    PracticeEvidence evidence;
    evidence.confusedSent = "s";
    evidence.confusedCopied = "k";
    CharacterWeights weights = CharacterWeights::compute(Lesson, false, evidence);
    // The pair keeps its direction: first is the character sent, second the one copied in its
    // place.
    QCOMPARE(weights.pairFirst(), 4);
    QCOMPARE(weights.pairSecond(), 1);
    evidence.confusedCopied = "h";  // not learnt yet
    weights = CharacterWeights::compute(Lesson, false, evidence);
    // One partner outside the lesson drops the whole pair, and position 0 stands for no pair.
    QCOMPARE(weights.pairFirst(), 0);
    QCOMPARE(CharacterWeights::compute({}, false, evidence).count(), 0);
}

void TestCharacterWeights::drawsFollowTheWeights_data()
{
    QTest::addColumn<bool>("favourRecent");
    QTest::addColumn<PracticeEvidence>("evidence");
    QTest::newRow("even") << false << PracticeEvidence();
    QTest::newRow("an early character missed") << false << history({{"k", {90, 45, -1}}});
    QTest::newRow("favoured, slow and missed")
        << true << history({{"m", {30, 20, 2500}}, {"r", {100, 99, -1}}});
}

void TestCharacterWeights::drawsFollowTheWeights()
{
    QFETCH(bool, favourRecent);
    QFETCH(PracticeEvidence, evidence);
    const CharacterWeights weights = CharacterWeights::compute(Lesson, favourRecent, evidence);
    RandomNumber random(20061);
    std::vector<int> counts(5, 0);
    // The countdown and the previous item live outside the loop so that what one call leaves in
    // them reaches the next. Resetting them inside would break up the groups.
    int groupCountdown = random.Next(8) + 1;
    int previous = 0;
    int groups = 0;
    int lengthCounts[10] = {};
    int length = 0;
    // The loop can only end on a gap, so each group counted is complete.
    while (groups < 100000) {
        const int item = NextWeightedGroupItem(groupCountdown, previous, random, weights);
        ++counts[size_t(item)];
        if (item == 0) {
            ++groups;
            // Bucket 9 collects any length of nine or more, so the two checks after the loop show
            // that no group is empty and none is longer than eight.
            ++lengthCounts[qMin(length, 9)];
            length = 0;
        } else {
            ++length;
        }
    }
    QCOMPARE(lengthCounts[0], 0);
    QCOMPARE(lengthCounts[9], 0);
    // Gaps are left out, since the shares add up to one over characters alone.
    const int characters = counts[1] + counts[2] + counts[3] + counts[4];
    for (int index = 1; index <= 4; ++index) {
        const double drawn = double(counts[size_t(index)]) / characters;
        QVERIFY2(qAbs(drawn - weights.share(index)) < 0.005,
                 qPrintable(QStringLiteral("%1 drawn %2, weight %3").arg(index).arg(drawn).arg(weights.share(index))));
        // Without a confused pair what is sent is what is drawn.
        QVERIFY(qAbs(weights.sentShare(index) - weights.share(index)) < 1e-5);
    }
}

void TestCharacterWeights::confusedPairIsSentSideBySide()
{
    // Counts neighbours in either order. Because `last` also takes the gaps, k and s on two sides
    // of a gap do not count as a pair. The same seed serves both runs, so only the weights differ.
    auto sideBySide = [](const CharacterWeights& weights) {
        RandomNumber random(7);
        int groupCountdown = random.Next(8) + 1;
        int previous = 0;
        int last = 0;
        int pairs = 0;
        for (int step = 0; step < 200000; ++step) {
            const int item = NextWeightedGroupItem(groupCountdown, previous, random, weights);
            if ((last == 1 && item == 4) || (last == 4 && item == 1))
                ++pairs;
            last = item;
        }
        return pairs;
    };
    PracticeEvidence evidence;
    const int usual = sideBySide(CharacterWeights::compute(Lesson, false, evidence));
    evidence.confusedSent = "k";
    evidence.confusedCopied = "s";
    const int paired = sideBySide(CharacterWeights::compute(Lesson, false, evidence));
    // One in three of the pair's followers is its partner, against one in four by chance.
    QVERIFY2(paired > usual * 1.3, qPrintable(QStringLiteral("%1 against %2").arg(paired).arg(usual)));
}

void TestCharacterWeights::sentSharesFollowThePairRule_data()
{
    QTest::addColumn<QStringList>("lesson");
    QTest::addColumn<bool>("favourRecent");
    QTest::addColumn<PracticeEvidence>("evidence");
    // The evidence comes in by value, so the pair is set on a copy and returned for the row.
    auto paired = [](PracticeEvidence evidence, const char* sent, const char* copied) {
        evidence.confusedSent = QString::fromLatin1(sent);
        evidence.confusedCopied = QString::fromLatin1(copied);
        return evidence;
    };
    // m always missed, and copied as k: its partner follows it a third of the time.
    QTest::newRow("m always missed, as k")
        << Lesson << false << paired(history({{"m", {200, 0, -1}}, {"k", {200, 200, -1}}}), "m", "k");
    QTest::newRow("an early pair, favoured")
        << Lesson << true << paired(history({{"k", {90, 45, -1}}}), "k", "m");
    QTest::newRow("the newest in the pair") << Lesson << false << paired(history({{"k", {90, 30, -1}}}), "k", "s");
    // With two characters the whole lesson is the pair, and the newest is one of its partners.
    QTest::newRow("two characters, favoured, both paired")
        << QStringList{"k", "m"} << true << paired(history({{"k", {50, 10, -1}}}), "k", "m");
}

// What Progress shows as drawn is what random groups send: the weights with
// the confused pair's partners that follow, over groups of one to eight; and
// the newest character keeps at least its usual share of what is sent.
void TestCharacterWeights::sentSharesFollowThePairRule()
{
    QFETCH(QStringList, lesson);
    QFETCH(bool, favourRecent);
    QFETCH(PracticeEvidence, evidence);
    const CharacterWeights weights = CharacterWeights::compute(lesson, favourRecent, evidence);
    // The baseline has neither history nor a pair, so it gives the share the newest character must
    // keep.
    const CharacterWeights usual = CharacterWeights::compute(lesson, favourRecent, {});
    const int n = int(lesson.size());
    // Without this a pair that was dropped would go unnoticed, and the run would test plain draws
    // only.
    QVERIFY(weights.pairFirst() > 0);
    RandomNumber random(31);
    std::vector<int> counts(size_t(n) + 1, 0);
    int groupCountdown = random.Next(8) + 1;
    int previous = 0;
    for (int step = 0; step < 600000; ++step)
        ++counts[size_t(NextWeightedGroupItem(groupCountdown, previous, random, weights))];
    const int characters = std::accumulate(counts.begin() + 1, counts.end(), 0);
    double shown = 0;
    for (int index = 1; index <= n; ++index) {
        const double sent = double(counts[size_t(index)]) / characters;
        QVERIFY2(qAbs(sent - weights.sentShare(index)) < 0.004,
                 qPrintable(QStringLiteral("%1 sent %2, shown %3").arg(lesson[index - 1]).arg(sent)
                                .arg(weights.sentShare(index))));
        shown += weights.sentShare(index);
    }
    QVERIFY(qAbs(shown - 1.0) < 1e-5);
    // No tolerance here: the computed share must not fall below the usual one even by rounding.
    // The counted share further down varies with the sample, so it is allowed 0.003.
    QVERIFY2(weights.sentShare(n) >= usual.share(n),
             qPrintable(QStringLiteral("newest %1, usually %2").arg(weights.sentShare(n)).arg(usual.share(n))));
    const double newest = double(counts[size_t(n)]) / characters;
    QVERIFY2(newest > usual.share(n) - 0.003,
             qPrintable(QStringLiteral("newest sent %1, usually %2").arg(newest).arg(usual.share(n))));
}

QTEST_APPLESS_MAIN(TestCharacterWeights)
#include "tst_characterweights.moc"
