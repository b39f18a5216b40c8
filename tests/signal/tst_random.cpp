/*
 * Checks a generator of 15-bit draws, and the practice-group picker built on it, against exact
 * values. RuntimeRandom, DrawRandom, RandomNumber and RandomStream work on one shared state, so a
 * test that draws seeds it first, and constructing a RandomNumber counts as seeding. NextGroupItem
 * turns draws into characters and spaces, using a countdown that the caller keeps between calls.
 * Expected results come from literals, from a second pass over the same seed, or from a HandLcg
 * stepped alongside.
 */
#include "common/HandLcg.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"
#include "signal/RandomStream.h"
#include "signal/RuntimeRandom.h"

#include <QTest>

#include <vector>

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void knownSequence();
    void randomStreamMatchesDraws();
    void drawModuloIsExact();
    void nextOfZeroAndOne();
    void groupLengths();
    void singleCharacterLesson();
    void favourRecentDistribution_data();
    void favourRecentDistribution();
    void favourRecentDrawOrder();
};

void TestRandom::knownSequence()
{
    // seed 12345: s = 12345 * 22695477 + 1 is discarded, then bits 16..30 of each state.
    RuntimeRandom::seed(12345);
    const int expected[] = {24996, 10921, 23577, 19316, 10386, 21959};
    for (int value : expected)
        QCOMPARE(RuntimeRandom::draw(), value);
    // A draw shows only bits 16 to 30, so the full word is compared as well to catch an error in
    // the other bits.
    QCOMPARE(RuntimeRandom::state(), 3586614288u);

    // With seed 0 the product vanishes and only the increment is left, hence state 1.
    RuntimeRandom::seed(0);
    QCOMPARE(RuntimeRandom::state(), 1u);

    // DrawRandom and Next are draws modulo n on the same state.
    RuntimeRandom::seed(12345);
    // This uses up 24996 and gives 6. DrawRandom(0) takes nothing from the sequence, which is why
    // DrawRandom(40) gets the second value, 10921, and gives 1.
    QCOMPARE(DrawRandom(7), 24996 % 7);
    QCOMPARE(DrawRandom(0), 0);
    QCOMPARE(DrawRandom(40), 10921 % 40);
    // Construction reseeds, so the sequence starts again at 24996. Next(32768) returns the draw
    // unchanged because a draw is at most 32767.
    const RandomNumber random(12345);
    QCOMPARE(random.Next(1000), 24996 % 1000);
    QCOMPARE(random.Next(32768), 10921);
}

void TestRandom::randomStreamMatchesDraws()
{
    RuntimeRandom::seed(777);
    std::vector<int> direct;
    for (int i = 0; i < 1000; ++i)
        direct.push_back(RuntimeRandom::draw());
    const std::uint32_t after = RuntimeRandom::state();

    RuntimeRandom::seed(777);
    {
        // The state is compared only after this scope closes, so the stream must have handed its
        // position back to RuntimeRandom by the time it is destroyed.
        RandomStream stream;
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(stream.draw(), direct[size_t(i)]);
    }
    QCOMPARE(RuntimeRandom::state(), after);

    // Four at a time, mixed with single draws: the same values, the same state after.
    RuntimeRandom::seed(777);
    {
        RandomStream stream;
        int i = 0;
        while (i < 1000) {
            if (i % 12 == 5 || i + 4 > 1000) {
                QCOMPARE(stream.draw(), direct[size_t(i++)]);
                continue;
            }
            int four[4];
            stream.draw4(four);
            for (int value : four)
                QCOMPARE(value, direct[size_t(i++)]);
        }
    }
    QCOMPARE(RuntimeRandom::state(), after);
}

void TestRandom::drawModuloIsExact()
{
    // Divisors above 32767 must return the draw itself. The inner loop covers the whole 15-bit
    // range, so a result that is off by one for a single value is caught.
    for (int n : {1, 2, 3, 7, 100, 3200, 6400, 9600, 12800, 32767, 32768, 40000, 131071}) {
        const DrawModulo modulo(n);
        for (int v = 0; v < 32768; ++v) {
            if (modulo(v) != v % n)
                QFAIL(qPrintable(QStringLiteral("%1 mod %2").arg(v).arg(n)));
        }
    }
}

void TestRandom::nextOfZeroAndOne()
{
    const RandomNumber random(99);
    const std::uint32_t before = RuntimeRandom::state();
    QCOMPARE(random.Next(0), 0);
    QCOMPARE(RuntimeRandom::state(), before);  // no draw for 0
    for (int i = 0; i < 100; ++i)
        QCOMPARE(random.Next(1), 0);
}

void TestRandom::groupLengths()
{
    for (bool favour : {false, true}) {
        const RandomNumber random(4242);
        int countdown = random.Next(8) + 1;  // as a session starts
        // Slots 0 and 9 stand for the lengths just outside the valid 1 to 8.
        std::vector<int> lengthsSeen(10, 0);
        int groupLength = 0;
        int previous = -1;
        // A group averages 4.5 characters plus its space, so 20000 steps give roughly 3600 groups,
        // enough for each length to turn up.
        for (int step = 0; step < 20000; ++step) {
            const int item = NextGroupItem(countdown, random, 11, favour);
            QVERIFY(item >= 0 && item <= 10);
            if (step == 0)
                QVERIFY(item != 0);  // no leading space
            if (item == 0) {
                QVERIFY(previous != 0);
                QVERIFY(groupLength >= 1 && groupLength <= 8);
                ++lengthsSeen[size_t(groupLength)];
                groupLength = 0;
            } else {
                ++groupLength;
            }
            previous = item;
        }
        QCOMPARE(lengthsSeen[0], 0);
        QCOMPARE(lengthsSeen[9], 0);
        for (int length = 1; length <= 8; ++length)
            QVERIFY(lengthsSeen[size_t(length)] > 0);
    }
}

void TestRandom::singleCharacterLesson()
{
    for (bool favour : {false, true}) {
        const RandomNumber random(5);
        int countdown = 8;
        for (int step = 0; step < 200; ++step) {
            // A count of 2 leaves one character beside the space, so the favouring formula must
            // cope with N = 1, where both of its draws are modulo 1.
            const int item = NextGroupItem(countdown, random, 2, favour);
            QVERIFY(item == 0 || item == 1);
        }
    }
}

void TestRandom::favourRecentDistribution_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<std::vector<double>>("expected");
    // Character j needs k > N - j and then has chance 1/k. For N=4, character 1 needs k = 4: 1/4 *
    // 1/4 = 0.0625. Character 4 accepts each k: 1/4 * (1 + 1/2 + 1/3 + 1/4) = 0.5208.
    QTest::newRow("N=4") << 4 << std::vector<double>{0.0625, 0.1458, 0.2708, 0.5208};
    QTest::newRow("N=10") << 10
                          << std::vector<double>{0.0100, 0.0211, 0.0336, 0.0479, 0.0646,
                                                 0.0846, 0.1096, 0.1429, 0.1929, 0.2929};
}

void TestRandom::favourRecentDistribution()
{
    QFETCH(int, characters);
    QFETCH(std::vector<double>, expected);
    const RandomNumber random(20240601);
    constexpr int draws = 400000;
    std::vector<int> counts(size_t(characters) + 1, 0);
    for (int i = 0; i < draws; ++i) {
        int countdown = 5;  // mid-group: always a character
        ++counts[size_t(NextGroupItem(countdown, random, characters + 1, true))];
    }
    QCOMPARE(counts[0], 0);
    for (int j = 1; j <= characters; ++j) {
        const double share = double(counts[size_t(j)]) / draws;
        // At 400000 draws the standard error is at most about 0.0008, so 0.004 leaves some five of
        // them as margin.
        QVERIFY2(qAbs(share - expected[size_t(j - 1)]) < 0.004,
                 qPrintable(QStringLiteral("character %1: %2").arg(j).arg(share)));
    }
}

void TestRandom::favourRecentDrawOrder()
{
    // k = Next(N) + 1, then N - Next(k); a closed group draws Next(8) + 1.
    const RandomNumber random(31337);
    HandLcg hand = HandLcg::seeded(31337);
    int countdown = 2;
    for (int step = 0; step < 50; ++step) {
        const int old = countdown;
        const int item = NextGroupItem(countdown, random, 7, true);
        if (old == 0) {
            QCOMPARE(item, 0);
            QCOMPARE(countdown, hand.below(8) + 1);
        } else {
            // The first draw limits the second, so their order is fixed. If below(6) gives 2, k is
            // 3 and the item is 4, 5 or 6. One draw too many or too few would put the two
            // generators out of step for the later items.
            const int k = hand.below(6) + 1;
            QCOMPARE(item, 6 - hand.below(k));
            QCOMPARE(countdown, old - 1);
        }
    }
}

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
