/*
 * Checks how raw lines become the entries a session sends, first one step at a time and then as
 * whole runs over files. Table-driven tests pin trimming, removal of duplicates, the filter on
 * first characters and length, and the cap on list size; two more compare the result with a slow,
 * plainly written reference on generated input. The last tests go through prepareWords,
 * prepareContacts and prepareFile, where the order of the steps shows. Random generators are built
 * in each test from fixed seeds, so a run repeats exactly and no test depends on another.
 */
#include "signal/RandomNumber.h"
#include "sources/WordList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Preparing word lists and contact files into session entries.
class TestWordList : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
    // first to fill its rows, so a pair must be renamed together.
    void trimming_data();
    void trimming();
    void deduplication_data();
    void deduplication();
    void deduplicationMatchesSortedInsertion();
    void trimmingFollowsDeduplication();
    void filterBits_data();
    void filterBits();
    void filter_data();
    void filter();
    void cap_data();
    void cap();
    void capMatchesDeletingOneByOne();
    void contactsKeptAsTheyStand();
    void prepareFile_data();
    void prepareFile();
};

void TestWordList::trimming_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces") << "  cat  " << "cat";
    QTest::newRow("tab and cr") << "\tcat\r" << "cat";
    // The length 9 is given because the text holds a code 0, at which a plain C string would end.
    // Codes up to 32 go from both ends.
    QTest::newRow("codes 0 to 32") << QString::fromLatin1("\x01\x1f cat \x00\x20", 9) << "cat";
    QTest::newRow("inner spaces kept") << " see you " << "see you";
    // A line of nothing but blanks becomes an empty string; trimming does not drop it from a list.
    QTest::newRow("blank") << " \t " << "";
    QTest::newRow("empty") << "" << "";
    // Only codes up to 32 count as blank. QString::trimmed() would also take the no-break space,
    // code 160, so it cannot stand in here. The literal is split because "c" and "a" are hex
    // digits and would be read into the escape.
    QTest::newRow("code 160 is not trimmed") << QString::fromLatin1("\xa0" "cat") << QString::fromLatin1("\xa0" "cat");
    QTest::newRow("delete is not trimmed") << "cat\x7f" << "cat\x7f";
}

void TestWordList::trimming()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(WordList::trimmed(line), expected);
}

void TestWordList::deduplication_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first spelling survives") << QStringList{"the", "The", "THE"} << QStringList{"the"};
    QTest::newRow("upper case loaded first") << QStringList{"THE", "the"} << QStringList{"THE"};
    // Sorting and uniqueness both ignore case, while the spelling loaded first is the one kept:
    // "A" comes before "a" and "b" before "B", which leaves A, b, c.
    QTest::newRow("sorted ignoring case") << QStringList{"b", "A", "c", "a", "B"} << QStringList{"A", "b", "c"};
    QTest::newRow("prefix sorts first") << QStringList{"cats", "cat", "Cat"} << QStringList{"cat", "cats"};
    QTest::newRow("empty line kept once") << QStringList{"", "x", ""} << QStringList{"", "x"};
    // Folding must reach beyond ASCII: 0xC9 and 0xE9 are the two cases of one letter, so the
    // second line is a duplicate of the first.
    QTest::newRow("latin-1 letters fold")
        << QStringList{QString::fromLatin1("\xe9t\xe9"), QString::fromLatin1("\xc9T\xc9")}
        << QStringList{QString::fromLatin1("\xe9t\xe9")};
}

void TestWordList::deduplication()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QCOMPARE(WordList::sortedUnique(lines), expected);
}

void TestWordList::deduplicationMatchesSortedInsertion()
{
    // Reference: insert each line into a sorted list unless an entry equal
    // but for case is there already. Long shared prefixes and case mixes
    // reach past the first eight characters.
    const RandomNumber random(99);
    // Two letters in both cases make collisions frequent. With 0 to 5 letters there are 63
    // spellings apart from case, and 126 with and without the prefix, so 3000 lines leave at most
    // 126 entries.
    const QString letters = "aAbB";
    QStringList lines;
    for (int i = 0; i < 3000; ++i) {
        QString line = random.Next(2) ? QStringLiteral("PrefiXXX") : QString();
        const int length = random.Next(6);
        for (int k = 0; k < length; ++k)
            line.append(letters.at(random.Next(4)));
        lines.append(line);
    }
    QStringList expected;
    for (const QString& line : std::as_const(lines)) {
        // Finds the first entry not below the line. As the list stays sorted under the same
        // comparison, an entry equal but for case can only stand at this place.
        const auto at = std::lower_bound(expected.begin(), expected.end(), line, [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        // The end must be tested first, since there is no entry to compare there. A line already
        // present is skipped, which keeps the earlier spelling.
        if (at == expected.end() || QString::compare(*at, line, Qt::CaseInsensitive) != 0)
            expected.insert(at, line);
    }
    QCOMPARE(WordList::sortedUnique(lines), expected);
}

void TestWordList::trimmingFollowsDeduplication()
{
    // Duplicates are found among the lines as loaded; a padded line is a
    // different line until it is trimmed afterwards.
    const RandomNumber random(1);
    // The 0 turns the cap off, so nothing is lost to a random draw. The padded "  cat " sorts
    // ahead of "cat" as a space is the lower code, and both come out as "cat"; "DOG " likewise
    // survives beside "dog".
    const QStringList entries =
        WordList::prepareWords({"cat", "  cat ", "dog", "DOG "}, WordList::DefaultWordFilter, 20, 0, random);
    QCOMPARE(entries, (QStringList{"cat", "cat", "dog", "DOG"}));
}

// The expected bits follow the low five bits of the code, less one, wrapping at 32. For "t", 116
// leaves 20 and gives bit 19; "4", 52, also leaves 20 and so shares that bit. "@", 64, leaves 0
// and wraps to 31. Case makes no difference, and digits and signs fall on bits that letters use
// too.
void TestWordList::filterBits_data()
{
    QTest::addColumn<QChar>("first");
    QTest::addColumn<int>("bit");
    QTest::newRow("a") << QChar('a') << 0;
    QTest::newRow("A") << QChar('A') << 0;
    QTest::newRow("t") << QChar('t') << 19;
    QTest::newRow("z") << QChar('z') << 25;
    QTest::newRow("Z") << QChar('Z') << 25;
    QTest::newRow("!") << QChar('!') << 0;
    QTest::newRow("0") << QChar('0') << 15;
    QTest::newRow("4") << QChar('4') << 19;
    QTest::newRow("9") << QChar('9') << 24;
    QTest::newRow(";") << QChar(';') << 26;
    QTest::newRow("@") << QChar('@') << 31;
    QTest::newRow("[") << QChar('[') << 26;
    QTest::newRow("`") << QChar('`') << 31;
    QTest::newRow("{") << QChar('{') << 26;
    QTest::newRow("~") << QChar('~') << 29;
    QTest::newRow("e acute") << QChar(0xE9) << 8;
    QTest::newRow("code 0") << QChar(0) << 31;
}

void TestWordList::filterBits()
{
    QFETCH(QChar, first);
    QFETCH(int, bit);
    QCOMPARE(WordList::filterBit(first), bit);
}

void TestWordList::filter_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<uint>("wordFilter");
    QTest::addColumn<int>("maxWordLength");
    QTest::addColumn<bool>("kept");
    // Bits 0 and 1, the places of A and B.
    const uint aAndB = 0x3;
    const uint allLetters = WordList::DefaultWordFilter;
    // Clears bit 19 alone. That bars words in T and, because "4" shares the bit, "42nd" as well.
    const uint allButT = allLetters & ~(1U << 19);
    QTest::newRow("apple, A and B") << "apple" << aAndB << 20 << true;
    QTest::newRow("Bear, A and B") << "Bear" << aAndB << 20 << true;
    QTest::newRow("cat, A and B") << "cat" << aAndB << 20 << false;
    QTest::newRow("42nd, T allowed") << "42nd" << allLetters << 20 << true;
    QTest::newRow("42nd, T barred") << "42nd" << allButT << 20 << false;
    QTest::newRow("42nd, only T") << "42nd" << (1U << 19) << 20 << true;
    QTest::newRow("!bang takes A") << "!bang" << 1U << 20 << true;
    // The semicolon falls on bit 26, just past the 26 letters, so a filter for letters alone
    // refuses it.
    QTest::newRow(";x, letters only") << ";x" << allLetters << 20 << false;
    QTest::newRow(";x, every bit") << ";x" << 0xFFFFFFFFU << 20 << true;
    // The maximum itself is allowed: five letters pass at 5 and six do not.
    QTest::newRow("house, max 5") << "house" << allLetters << 5 << true;
    QTest::newRow("houses, max 5") << "houses" << allLetters << 5 << false;
    QTest::newRow("spaces count, max 5") << "a bcd" << allLetters << 5 << true;
    QTest::newRow("max 0") << "a" << allLetters << 0 << false;
    // An empty entry has no first character to test and is refused even with every bit set. This
    // is how blank lines leave a word list.
    QTest::newRow("empty, every bit") << "" << 0xFFFFFFFFU << 20 << false;
}

void TestWordList::filter()
{
    QFETCH(QString, entry);
    QFETCH(uint, wordFilter);
    QFETCH(int, maxWordLength);
    QFETCH(bool, kept);
    QCOMPARE(WordList::passesFilter(entry, wordFilter, maxWordLength), kept);
}

static QStringList numberedWords(int count)
{
    QStringList words;
    // Padding to five digits makes alphabetical order the same as numerical order, so the list is
    // already sorted and free of duplicates. The words are short and begin with a letter, so in
    // the cap test only the cap can remove any.
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("w%1").arg(i, 5, 10, QLatin1Char('0')));
    return words;
}

void TestWordList::cap_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("commonWordsSize");
    QTest::addColumn<int>("left");
    // Sizes 1, 2 and 3 cap the list at 500, 250 and 100 entries. Any other value tried here,
    // negative ones included, leaves it whole, and a list at or below the cap is not touched.
    QTest::newRow("1000, size 3") << 1000 << 3 << 100;
    QTest::newRow("80, size 3") << 80 << 3 << 80;
    QTest::newRow("100, size 3") << 100 << 3 << 100;
    QTest::newRow("1000, size 2") << 1000 << 2 << 250;
    QTest::newRow("1000, size 1") << 1000 << 1 << 500;
    QTest::newRow("1000, size 0") << 1000 << 0 << 1000;
    QTest::newRow("1000, size 4") << 1000 << 4 << 1000;
    QTest::newRow("1000, size -1") << 1000 << -1 << 1000;
    QTest::newRow("empty, size 3") << 0 << 3 << 0;
}

void TestWordList::cap()
{
    QFETCH(int, entries);
    QFETCH(int, commonWordsSize);
    QFETCH(int, left);
    const QStringList words = numberedWords(entries);
    const RandomNumber random(7);
    const QStringList kept =
        WordList::prepareWords(words, WordList::DefaultWordFilter, 20, commonWordsSize, random);
    QCOMPARE(kept.size(), left);
    // A subset, still in order, each word once.
    QVERIFY(std::is_sorted(kept.begin(), kept.end()));
    // Looking at neighbours is enough because the list was just found to be sorted, which puts
    // equal words side by side.
    QVERIFY(std::adjacent_find(kept.begin(), kept.end()) == kept.end());
    for (const QString& word : kept)
        QVERIFY(words.contains(word));
}

void TestWordList::capMatchesDeletingOneByOne()
{
    // The same draws must delete the same entries as removing them from the
    // list one at a time.
    for (const int count : {101, 1000, 4099}) {
        // The counts run from a single deletion, 101 to 100, up to 3999 of them.
        const QStringList words = numberedWords(count);
        QStringList expected = words;
        {
            // Each side gets its own generator with the same seed. Sharing one would hand the
            // second side later draws and make the lists differ.
            const RandomNumber random(12345);
            // Each draw ranges over the entries still left, 101 and then no more for the smallest
            // list. applyCap must ask for the same ranges in the same order to match.
            while (expected.size() > 100)
                expected.removeAt(random.Next(int(expected.size())));
        }
        QStringList actual = words;
        const RandomNumber random(12345);
        WordList::applyCap(actual, 100, random);
        QCOMPARE(actual, expected);
    }
}

void TestWordList::contactsKeptAsTheyStand()
{
    // Contacts are only trimmed: the repeated line stays, "b" stays ahead of "A", and blank lines
    // remain as empty entries.
    const QStringList lines{"  CQ CQ DE W1AW ^KN ", "", "   ", "TNX 73 ^SK", "TNX 73 ^SK", "b", "A"};
    QCOMPARE(WordList::prepareContacts(lines),
             (QStringList{"CQ CQ DE W1AW ^KN", "", "", "TNX 73 ^SK", "TNX 73 ^SK", "b", "A"}));
}

void TestWordList::prepareFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("isWordFile");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("entries");
    // "  apple " and "Apple" differ as loaded, so both stay. The blank line, the semicolon word
    // and the overlong word fall to the filter under default settings.
    QTest::newRow("words, crlf")
        << QByteArray("zebra\r\n  apple \r\nApple\r\n\r\n;semi\r\nverylongwordindeedmorethantwenty\r\nbird")
        << true << int(PlainTextFile::Status::Ok) << QStringList{"apple", "Apple", "bird", "zebra"};
    // Two returns in a row enclose an empty line, which is kept, but the return ending the file
    // adds no further entry.
    QTest::newRow("contacts, cr only") << QByteArray("CQ DE G4NTP\r\rTNX 73\r") << false
                                       << int(PlainTextFile::Status::Ok) << QStringList{"CQ DE G4NTP", "", "TNX 73"};
    // Letters of UTF-8 are filtered, sorted and counted as their plain forms:
    // "Ecole" and "école" are one word, "Straße" is seven letters.
    QTest::newRow("words in utf-8")
        << QByteArray("Stra\xC3\x9F" "e\n\xC3\x84pfel\n\xC3\x89" "cole\n\xC3\xA9" "cole\nFu\xC3\x9F\n")
        << true << int(PlainTextFile::Status::Ok) << QStringList{"Apfel", "Ecole", "Fuss", "Strasse"};
    // The same in 8-bit text: as they stand, as ever.
    QTest::newRow("words in latin-1") << QByteArray("Stra\xDF" "e\n\xC4pfel\n\xC9" "cole\n\xE9" "cole\n")
                                      << true << int(PlainTextFile::Status::Ok)
                                      << QStringList{QStringLiteral("Stra\u00DF" "e"), QStringLiteral("\u00C4pfel"),
                                                     QStringLiteral("\u00C9" "cole")};
    QTest::newRow("contacts in utf-8")
        << QByteArray("TNX FER QSO \xE2\x80\x93 73 \xE2\x80\x9EGr\xC3\xBC\xC3\x9F" "e\xE2\x80\x9C\r\n")
        << false << int(PlainTextFile::Status::Ok) << QStringList{"TNX FER QSO - 73 \"Grusse\""};
    // Empty means that nothing is left to send, not merely that the file has no bytes: blanks
    // alone, or words that all fail the filter, count too. Contact files keep blank lines only
    // when some other line has text.
    const int empty = int(PlainTextFile::Status::Empty);
    QTest::newRow("empty word file") << QByteArray() << true << empty << QStringList{};
    QTest::newRow("word file of blanks") << QByteArray(" \r\n\t\n") << true << empty << QStringList{};
    QTest::newRow("no word through the filter") << QByteArray(";semi\nverylongwordindeedmorethantwenty\n")
                                                << true << empty << QStringList{};
    QTest::newRow("contact file of blanks") << QByteArray("  \r\n\r\n \t \r\n") << false << empty
                                            << QStringList{};
    // The explicit 6 carries the zero bytes into the array, which would otherwise stop after "CQ".
    QTest::newRow("binary contact file") << QByteArray("CQ\0\0\x01\x02", 6) << false
                                         << int(PlainTextFile::Status::NotText) << QStringList{};
}

void TestWordList::prepareFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, isWordFile);
    QFETCH(int, status);
    QFETCH(QStringList, entries);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("list.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what QFile still buffers; prepareFile opens the file by its path and
    // could otherwise find it short or empty.
    file.close();

    const RandomNumber random(3);
    const WordList::Prepared prepared = WordList::prepareFile(path, isWordFile, WordList::Settings{}, random);
    // The table holds the status as an int, and QCOMPARE wants the same type on both sides.
    QCOMPARE(int(prepared.status), status);
    QCOMPARE(prepared.entries, entries);
    // A reason is given exactly when the status is not Ok.
    QCOMPARE(prepared.reason.isEmpty(), status == int(PlainTextFile::Status::Ok));
    // Empty has several causes, so this row also checks that the reason names the filter rather
    // than a blank file.
    if (QByteArray(QTest::currentDataTag()) == "no word through the filter")
        QVERIFY2(prepared.reason.contains("word filter"), qPrintable(prepared.reason));
}

// Runs under QCoreApplication, so no display is needed. The moc output is included afterwards
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWordList)
#include "tst_wordlist.moc"
