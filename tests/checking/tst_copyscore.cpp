#include "checking/CopyScore.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Textbook edit distance over the whole table, to check the fast alignment against.
int referenceDistance(const QString& a, const QString& b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int up = row[size_t(j)];
            row[size_t(j)] = std::min({diagonal + (a[i - 1] == b[j - 1] ? 0 : 1), up + 1, row[size_t(j - 1)] + 1});
            diagonal = up;
        }
    }
    return row[size_t(b.size())];
}

// The marks as one letter per sent character: r right, w wrong, m missed.
QString marks(const CopyScore& score)
{
    QString result;
    for (const CopyScore::SentCharacter& c : score.sentCharacters())
        result += c.mark == CopyScore::Mark::Right ? 'r' : c.mark == CopyScore::Mark::Wrong ? 'w' : 'm';
    return result;
}

QString randomText(QRandomGenerator& random, int length, const QString& alphabet)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet[int(random.bounded(alphabet.size()))];
    return text;
}

// A copy with errors sprinkled in: a wrong, a missed and an extra character each
// about `rate` of the time, the rest copied right.
QString sloppyCopy(QRandomGenerator& random, const QString& sent, double rate, const QString& alphabet)
{
    QString copy;
    for (const QChar c : sent) {
        const double roll = random.generateDouble();
        if (roll < rate)
            copy += alphabet[int(random.bounded(alphabet.size()))];
        else if (roll < 2 * rate)
            continue;
        else if (roll < 3 * rate)
            copy += QString(c) + alphabet[int(random.bounded(alphabet.size()))];
        else
            copy += c;
    }
    return copy;
}

}  // namespace

class TestCopyScore : public QObject {
    Q_OBJECT
private slots:
    void scoringRules_data();
    void scoringRules();
    void confusionsAndCounts();
    void figureAgreesWithTheLessonRule();
    void matchesFullTable_data();
    void matchesFullTable();
};

void TestCopyScore::scoringRules_data()
{
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<int>("extra");
    QTest::addColumn<double>("accuracy");
    QTest::addColumn<bool>("passes");

    QTest::newRow("exact copy") << "kmr mrk" << "kmr mrk" << "rrrrrrr" << 0 << 100.0 << true;
    QTest::newRow("one missed") << "kmr mrk" << "kmr mr" << "rrrrrrm" << 0 << 600.0 / 7 << false;
    QTest::newRow("one extra") << "kmr mrk" << "kmrr mrk" << "rrrrrrr" << 1 << 600.0 / 7 << false;
    QTest::newRow("one wrong") << "kmr mrk" << "kmr mrm" << "rrrrrrw" << 0 << 600.0 / 7 << false;
    QTest::newRow("missed word space") << "kmr mrk" << "kmrmrk" << "rrrmrrr" << 0 << 600.0 / 7 << false;
    QTest::newRow("empty copy") << "kmr" << "" << "mmm" << 0 << 0.0 << false;
    QTest::newRow("copy longer than sent") << "km" << "kmkmkm" << "rr" << 4 << 0.0 << false;
    QTest::newRow("case is ignored") << "KmR" << "kMr" << "rrr" << 0 << 100.0 << true;
    QTest::newRow("blank runs, line ends and joins") << "^ar  kn\n" << " ar\tkn " << "rrrrr" << 0 << 100.0 << true;
    QTest::newRow("exactly 90 per cent") << "abcdefghij" << "abcdefghiX" << "rrrrrrrrrw" << 0 << 90.0 << true;
    QTest::newRow("just under 90 per cent") << "abcdefghijk" << "abcdefghiXY" << "rrrrrrrrrww" << 0 << 900.0 / 11
                                            << false;
    // Of the equally cheap alignments, the one that keeps to the words.
    QTest::newRow("word spaces kept apart") << "k mkmkmk r" << "kk mkmk r" << "rrmmrrrrrr" << 1 << 70.0 << false;
    QTest::newRow("nothing sent") << "" << "abc" << "" << 3 << 0.0 << false;
}

void TestCopyScore::scoringRules()
{
    QFETCH(QString, sent);
    QFETCH(QString, copy);
    QFETCH(QString, marks);
    QFETCH(int, extra);
    QFETCH(double, accuracy);
    QFETCH(bool, passes);
    const CopyScore score = CopyScore::score(sent, copy);
    QCOMPARE(::marks(score), marks);
    QCOMPARE(score.extraCount(), extra);
    QCOMPARE(score.accuracy(), accuracy);
    QCOMPARE(score.passes(), passes);
}

void TestCopyScore::confusionsAndCounts()
{
    // "k" heard as "r" twice and "m" missed once; the word space counts too.
    const CopyScore score = CopyScore::score("kmk kmk", "rmr kk");
    QCOMPARE(marks(score), QString("wrwrrmr"));
    QCOMPARE(score.confusions().value(qMakePair(QChar('k'), QChar('r'))), 2);
    const CopyScore::CharacterCounts k = score.counts().value('k');
    QCOMPARE(k.sent, 4);
    QCOMPARE(k.right, 2);
    QCOMPARE(k.wrong, 2);
    QCOMPARE(k.missed, 0);
    const CopyScore::CharacterCounts m = score.counts().value('m');
    QCOMPARE(m.sent, 2);
    QCOMPARE(m.missed, 1);
    QCOMPARE(score.counts().value(' ').right, 1);
    QCOMPARE(score.sentCharacters()[0].copied, QChar('r'));
}

// The figure every place shows is the exact tenth below the accuracy, worked
// out from the counts in whole numbers: never rounded up (2 of 3 is 66.6, and
// 899 of 1000 right reads 89.9, not 90.0), and never a tenth short where the
// quotient falls a hair under it in binary (41 of 100 is 41.0). So it reads
// 90.0 or more exactly when the lesson rule passes the copy.
void TestCopyScore::figureAgreesWithTheLessonRule()
{
    for (int sent = 1; sent <= 1000; ++sent)
        for (int right = 0; right <= sent; ++right) {
            const int tenths = 1000 * right / sent;
            const QString expected = QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
            const QString figure = accuracyFigure(100.0 * right / sent);
            if (figure != expected)
                QFAIL(qPrintable(QStringLiteral("%1 of %2: %3, not %4").arg(right).arg(sent).arg(figure, expected)));
            QCOMPARE(tenths >= 900, 10 * right >= 9 * sent);
        }
    QCOMPARE(CopyScore::score("kmk", "kxk").accuracyText(), QString("66.6"));
    QCOMPARE(CopyScore::score("km", "kmkmkm").accuracyText(), QString("0.0"));
    QCOMPARE(CopyScore::score("kmr", "kmr").accuracyText(), QString("100.0"));
}

void TestCopyScore::matchesFullTable_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("rate");
    QTest::addColumn<qint64>("cellLimit");
    QTest::addColumn<bool>("exact");  // else at most 2 % above the cheapest
    // Small cell limits force the halving alignment; the default takes the band.
    QTest::newRow("band, good copy") << 400 << 0.03 << qint64(CopyScore::DefaultCellLimit) << true;
    QTest::newRow("band, poor copy") << 300 << 0.2 << qint64(CopyScore::DefaultCellLimit) << true;
    QTest::newRow("halving, good copy") << 400 << 0.03 << qint64(2000) << true;
    QTest::newRow("halving, poor copy") << 300 << 0.25 << qint64(500) << true;
    QTest::newRow("halving, unrelated") << 200 << 0.34 << qint64(300) << true;
    // Lengths far apart once the copy is cut: runs common to both split the work.
    QTest::newRow("anchored, long text") << 2400 << 0.03 << qint64(CopyScore::DefaultCellLimit) << false;
}

void TestCopyScore::matchesFullTable()
{
    QFETCH(int, length);
    QFETCH(double, rate);
    QFETCH(qint64, cellLimit);
    QFETCH(bool, exact);
    const QString alphabet = "kmrsua ";
    QRandomGenerator random(20261221);
    for (int trial = 0; trial < 20; ++trial) {
        const QString sent = CopyScore::normalised(randomText(random, length, alphabet));
        QString copy = sloppyCopy(random, sent, rate, alphabet);
        if (trial % 5 == 4)
            copy = copy.left(copy.size() / 2);  // the learner gave up half way
        copy = CopyScore::normalised(copy);
        const CopyScore score = CopyScore::score(sent, copy, cellLimit);
        const int cheapest = referenceDistance(sent, copy);
        if (exact) {
            QCOMPARE(score.errors(), cheapest);
        } else {
            QVERIFY(score.errors() >= cheapest);
            QVERIFY2(score.errors() <= cheapest + cheapest / 50, qPrintable(QString::number(score.errors() - cheapest)));
        }
        // The marks account for every character of both texts.
        QCOMPARE(score.sentLength(), int(sent.size()));
        int copied = score.extraCount();
        for (const CopyScore::SentCharacter& c : score.sentCharacters())
            copied += c.mark == CopyScore::Mark::Missed ? 0 : 1;
        QCOMPARE(copied, int(copy.size()));
    }
}

QTEST_APPLESS_MAIN(TestCopyScore)
#include "tst_copyscore.moc"
