/*
 * Keyed edges are played into a SendingPractice under a fake clock, and the decoded text, the
 * timing statistics and the advice are checked. For a straight key the edges come from
 * FakeStraightKey, which turns a text into marks and spaces at a given speed; the paddle test
 * writes its edges by hand. feed() advances the practice through its wake-ups between edges and
 * then well past the last one, so that the last character and word are closed before a result is
 * read. A further test stores character definitions and follows them through the table and the
 * codebook into the decoded text.
 */
#include "KeyingFixture.h"

#include "alphabet/CharacterTable.h"
#include "keying/FistStatistics.h"
#include "store/IniFile.h"
#include "store/TrainerSettings.h"

#include <QTest>

#include <cmath>

// Needed for the jitter columns of the data tables.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

using Kind = KeyedInterval::Kind;
using Keying::KeyEdge;
using Keying::KeyLine;

// The speed given here is just where the decoder starts; several tests key at a very different
// one.
SendingPractice straightPractice(int wpm, MorseCodebook book = MorseCodebook::standard())
{
    SendingPractice::Options options;
    options.input = SendingPractice::Input::StraightKey;
    options.wpm = wpm;
    return SendingPractice(std::move(book), options);
}

// Each call starts from a new practice, so nothing learned about the speed carries over between
// rows. The tail that feed() adds is 5 s, about 20 units even at 5 wpm (240 ms each), which is
// well over a word space of 7.
QString decode(const FakeStraightKey& key, const QString& text, int sentWpm, int guessedWpm)
{
    SendingPractice practice = straightPractice(guessedWpm);
    FakeClock clock;
    feed(practice, key.edges(text, sentWpm), clock);
    return practice.text();
}

// Two decimals, enough to absorb the small errors of whole-microsecond edges and of division:
// 1.8996 becomes 1.9.
double rounded(double value)
{
    return std::round(value * 100.0) / 100.0;
}

}  // namespace

class TestSendingPractice : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A fresh store for the definitions test; the others read none.
        IniFile ini;
        // QTest calls init() before each test function and each data row, so definitions written
        // by one test or an earlier run do not reach the next. The flush makes the erasure visible
        // to an IniFile opened later.
        for (int slot = 1; slot <= 24; ++slot)
            ini.EraseSection(QStringLiteral("MorseLetter%1").arg(slot));
        ini.Flush();
    }

    // A straight key, jittered or not, at speeds the decoder was not told.
    void decodesAStraightKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sentWpm");
        QTest::addColumn<int>("guessedWpm");
        QTest::addColumn<std::vector<double>>("jitter");
        const std::vector<double> none{1.0};
        const std::vector<double> hand{1.2, 0.85, 1.0, 0.8, 1.15};  // mean 1, within a fifth
        QTest::newRow("paris at the guess") << "paris paris" << 15 << 15 << none;
        QTest::newRow("hand-sent at the guess") << "cq cq de dl1abc k" << 20 << 20 << hand;
        // A dot at 5 wpm lasts 240 ms, longer than the 180 ms dash expected at 20 wpm, so the
        // decoder has to find the speed from the marks themselves.
        QTest::newRow("much slower than the guess") << "the quick brown fox" << 5 << 20 << hand;
        // The opposite case: a dash at 35 wpm lasts about 103 ms, close to the 100 ms dot expected
        // at 12 wpm.
        QTest::newRow("much faster than the guess") << "shows the quick brown fox" << 35 << 12 << hand;
        QTest::newRow("figures and punctuation") << "599 73, qth? 1/2." << 18 << 18 << hand;
        QTest::newRow("prosigns and unknown codes") << "<BT> r <AR> [..--.-] <SK>" << 20 << 20 << hand;
    }
    void decodesAStraightKey()
    {
        QFETCH(QString, text);
        QFETCH(int, sentWpm);
        QFETCH(int, guessedWpm);
        QFETCH(std::vector<double>, jitter);
        FakeStraightKey key;
        key.jitter = jitter;
        // The rest after the last character ends its word too.
        QCOMPARE(decode(key, text, sentWpm, guessedWpm), text + u' ');
    }

    // A fist with character spaces run short still reads, and is told so.
    void shortCharacterSpaces()
    {
        FakeStraightKey key;
        // Below 2, the middle between an element space of 1 and a character space of 3, so a fixed
        // cut at the middle would run the letters together.
        key.characterSpace = 1.9;
        SendingPractice practice = straightPractice(20);
        FakeClock clock;
        feed(practice, key.edges(QStringLiteral("paris paris paris"), 20), clock);
        QCOMPARE(practice.text(), QStringLiteral("paris paris paris "));
        const FistStatistics& fist = practice.statistics();
        QCOMPARE(rounded(fist.measure(Kind::CharacterSpace).mean), 1.9);
        // Five letters have four spaces between them, and three words make 12; the two word spaces
        // are counted apart.
        QCOMPARE(fist.measure(Kind::CharacterSpace).count, 12);
        QCOMPARE(fist.advice().value(0), QStringLiteral("Your character spaces are short: 1.9 units instead of 3."));
        QCOMPARE(fist.advice().size(), 1);
    }

    // Every measure of a keyed practice, exactly: the spaces between words
    // count, the rest after the last one does not.
    void measuresTheFist_data()
    {
        QTest::addColumn<double>("dot");
        QTest::addColumn<double>("dash");
        QTest::addColumn<std::vector<double>>("jitter");
        QTest::addColumn<unsigned>("jitteredKinds");
        QTest::addColumn<double>("wpm");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("dotSpread");
        QTest::addColumn<QString>("firstAdvice");
        const std::vector<double> even{1.0};
        QTest::newRow("textbook") << 1.0 << 3.0 << even << 0x1fu << 15.0 << 3.0 << 0.0
                                  << "Your timing is good: every measure is within a fifth of the ideal.";
        // Heavy dots, light dashes, in the one proportion ("paris": 10 dots,
        // 4 dashes) that keeps the unit, so the same speed.
        QTest::newRow("dashes short") << 1.25 << 2.375 << even << 0x1fu << 15.0 << 1.9 << 0.0
                                      << "Your dashes are short: 1.9 times a dot instead of 3.";
        // Mask 0x1 jitters the dots alone. The 40 dots take 0.7 and 1.3 in turn, 20 of each, so
        // the mean stays 1 and each dot is 0.3 away from it.
        QTest::newRow("uneven dots") << 1.0 << 3.0 << std::vector<double>{0.7, 1.3} << 0x1u << 15.0 << 3.0 << 0.3
                                     << "Your dots are uneven: they vary by 0.3 units around 1.0.";
        // A spread of exactly 0.2 still counts as good timing, so this row holds the limit from
        // the inside.
        QTest::newRow("uneven everything") << 1.0 << 3.0 << std::vector<double>{0.8, 1.2} << 0x1fu << 15.0
                                           << 3.0 << 0.2 << "Your timing is good: every measure is within a fifth of the ideal.";
    }
    void measuresTheFist()
    {
        QFETCH(double, dot);
        QFETCH(double, dash);
        QFETCH(std::vector<double>, jitter);
        QFETCH(unsigned, jitteredKinds);
        FakeStraightKey key;
        // For "dashes short" a word's marks add up to 10 * 1.25 + 4 * 2.375 = 22 units, the same
        // as the textbook 10 * 1 + 4 * 3, while the ratio falls to 2.375 / 1.25 = 1.9.
        key.dot = dot;
        key.dash = dash;
        key.jitter = jitter;
        key.jitteredKinds = jitteredKinds;
        SendingPractice practice = straightPractice(15);
        FakeClock clock;
        // Four words: 40 dots, 16 dashes, 36 element, 16 character and 3 word spaces.
        const QString sent = QStringLiteral("paris paris paris paris");
        feed(practice, key.edges(sent, 15), clock);
        QCOMPARE(practice.text(), sent + u' ');
        const FistStatistics& fist = practice.statistics();
        QTEST(rounded(fist.wpm()), "wpm");
        QTEST(rounded(fist.dashToDot()), "ratio");
        QTEST(rounded(fist.measure(Kind::Dot).spread), "dotSpread");
        QCOMPARE(fist.measure(Kind::Dot).count, 40);
        QCOMPARE(fist.measure(Kind::Dash).count, 16);
        QCOMPARE(fist.measure(Kind::ElementSpace).count, 36);
        QCOMPARE(fist.measure(Kind::CharacterSpace).count, 16);
        QCOMPARE(fist.measure(Kind::WordSpace).count, 3);
        // Three word spaces cannot share two factors evenly, so their mean moves: 0.8, 1.2 and 0.8
        // average 0.933, and 7 units become 6.53. The other kinds occur an even number of times
        // and keep their mean. Bit 0x10 is the word spaces' bit in the fixture's mask.
        const double wordJitter = jitteredKinds & 0x10 ? jitterMean(jitter, 3) : 1.0;
        QCOMPARE(rounded(fist.measure(Kind::WordSpace).mean), rounded(7.0 * wordJitter));
        QTEST(fist.advice().value(0), "firstAdvice");
    }

    // A paddle squeeze keys "c" (-.-.) in both modes: mode A lets go in the
    // last dot, mode B already in the dash before it, and sends the dot.
    void paddleSqueeze_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("letGo");  // units
        QTest::addColumn<QString>("text");
        // With the dash paddle first, the elements lie at 0 to 3, 4 to 5, 6 to 9 and 10 to 11
        // units; 10.5 is thus inside the last dot and 8.0 inside the second dash.
        QTest::newRow("A let go in the last dot") << int(IambicKeyer::Mode::A) << 10.5 << "c ";
        QTest::newRow("B let go in the second dash") << int(IambicKeyer::Mode::B) << 8.0 << "c ";
        QTest::newRow("A let go in the second dash") << int(IambicKeyer::Mode::A) << 8.0 << "k ";
        // Mode B adds a dash after the last dot, and a code the book does not hold is written out
        // in brackets.
        QTest::newRow("B let go in the last dot") << int(IambicKeyer::Mode::B) << 10.5 << "[-.-.-] ";
    }
    void paddleSqueeze()
    {
        QFETCH(int, mode);
        QFETCH(double, letGo);
        SendingPractice::Options options;
        options.input = SendingPractice::Input::Paddle;
        options.mode = IambicKeyer::Mode(mode);
        options.wpm = 25;
        // Without the prosign, so that mode B's extra dot shows as a code.
        MorseCodebook book;
        for (const MorseEntry& entry : LearningOrder::of(false))
            book.add(QString::fromLatin1(entry.code), QString::fromLatin1(entry.display));
        // Records what the keyer makes of the paddles, as opposed to the paddle edges fed in.
        std::vector<std::pair<bool, std::int64_t>> keyed;
        SendingPractice practice(book, options, [&](bool down, std::int64_t t) { keyed.push_back({down, t}); });
        const std::int64_t unit = Keying::unitAt(25);
        const std::int64_t t0 = 5000000;
        FakeClock clock;
        feed(practice,
             {{KeyLine::Dash, true, t0},
              {KeyLine::Straight, true, t0 + unit / 2},  // the straight-key line is no paddle
              {KeyLine::Dot, true, t0 + unit},
              {KeyLine::Dot, false, t0 + std::int64_t(letGo * double(unit))},
              {KeyLine::Dash, false, t0 + std::int64_t(letGo * double(unit))}},
             clock);
        QTEST(practice.text(), "text");
        QCOMPARE(keyed.front(), std::make_pair(true, t0));
        // The first dash ends after its full three units as the second recorded change, so the
        // straight-key press half a unit in left no entry between.
        QCOMPARE(keyed[1], std::make_pair(false, t0 + 3 * unit));
        // That straight-key press is not released in the list, and the practice must end unkeyed
        // in spite of it.
        QVERIFY(!practice.keyed());
    }

    // The learner's own characters are known, and win over a prosign.
    void ownDefinitions()
    {
        {
            // Three cases: a code of the learner's own, one that clashes with a prosign, and one
            // with a gap inside. The flush comes before the second IniFile is opened, which has to
            // read these values back.
            IniFile ini;
            ini.WriteString(QStringLiteral("MorseLetter1"), QStringLiteral("Content"), QStringLiteral(".-.-"));
            ini.WriteString(QStringLiteral("MorseLetter1"), QStringLiteral("Display"), QStringLiteral("ae"));
            ini.WriteString(QStringLiteral("MorseLetter2"), QStringLiteral("Content"), QStringLiteral("-...-"));
            ini.WriteString(QStringLiteral("MorseLetter2"), QStringLiteral("Display"), QStringLiteral("="));
            ini.WriteString(QStringLiteral("MorseLetter3"), QStringLiteral("Content"), QStringLiteral("-- --"));
            ini.WriteString(QStringLiteral("MorseLetter3"), QStringLiteral("Display"), QStringLiteral("gap"));
            ini.Flush();
        }
        IniFile ini;
        CharacterTable table;
        table.load(false, ini);
        const MorseCodebook book = MorseCodebook::forTable(table);
        QCOMPARE(book.lookUp(QStringLiteral(".-.-")), QStringLiteral("ae"));
        QCOMPARE(book.lookUp(QStringLiteral("-...-")), QStringLiteral("="));
        // Prosigns and built-in characters that the learner did not redefine stay in the book.
        QCOMPARE(book.lookUp(QStringLiteral(".-.-.")), QStringLiteral("<AR>"));
        QCOMPARE(book.lookUp(QStringLiteral("--..--")), QStringLiteral(","));
        QCOMPARE(book.lookUp(QStringLiteral("-- --")), QString());  // a word gap is no code

        SendingPractice practice = straightPractice(20, book);
        FakeClock clock;
        FakeStraightKey key;
        // Bracketed codes are keyed mark by mark, so the fixture needs no knowledge of the
        // learner's definitions; the names in the result come from the book alone.
        feed(practice, key.edges(QStringLiteral("[.-.-] [-...-]"), 20), clock);
        QCOMPARE(practice.text(), QStringLiteral("ae = "));
    }

private:
    // Takes the factors in the same turn as the fixture, from the first and wrapping at the end of
    // the list, so it gives the mean that `count` intervals of one kind really had. The list must
    // not be empty and `count` must be above zero. It stands outside the private slots because
    // QTest would run a slot as a test.
    static double jitterMean(const std::vector<double>& jitter, int count)
    {
        double sum = 0;
        for (int i = 0; i < count; ++i)
            sum += jitter[std::size_t(i) % jitter.size()];
        return sum / count;
    }
};

// Provides a QCoreApplication but no GUI. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestSendingPractice)
#include "tst_sendingpractice.moc"
