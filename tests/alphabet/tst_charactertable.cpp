/*
 * Checks how the built-in characters, in one of two learning orders, and the learner's own
 * definitions from the settings store become one indexed table, and how lessons and lookups are
 * drawn from it. Definitions and inclusion bits are written through an IniFile, load() puts the
 * definitions behind the built-in positions, and a list or a lookup then reads those positions.
 * The store on disk outlives a test, so it is emptied before each one, and a test that changes the
 * definitions calls load() again. The orders and maps are also compared directly, without a store.
 */
#include "alphabet/CharacterTable.h"
#include "store/IniFile.h"

#include <QDir>
#include <QSettings>
#include <QTest>

#include <cstring>
#include <map>

namespace {

// The two names must be those IniFile stores under, or definitions of an earlier test would stay
// and shift the counts. sync() carries the removal out to the file at once.
void clearStore()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pardune Software"),
                       QStringLiteral("Dorvane Morse Trainer"));
    settings.clear();
    settings.sync();
}

// Slot 3 becomes section MorseLetter3. A null string passed as content stands for an empty code.
void define(IniFile& ini, int slot, const QString& content, const QString& display)
{
    ini.WriteString(QStringLiteral("MorseLetter%1").arg(slot), QStringLiteral("Content"), content);
    ini.WriteString(QStringLiteral("MorseLetter%1").arg(slot), QStringLiteral("Display"), display);
}

// Joined without separators and with the space of index 0 in front, so a lesson of k and m reads "
// km".
QByteArray displays(const CharacterList& list)
{
    QByteArray text;
    for (int i = 0; i < list.count(); ++i)
        text += list.at(i).display;
    return text;
}

}  // namespace

// Qt Test pairs a slot ending in _data with the slot it is named after, which then runs once for
// each row.
class TestCharacterTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void defaultLessonOfTwo_data();
    void defaultLessonOfTwo();
    void userDefinedEntries();
    void fullStoreGivesSixtyFivePositions();
    void rebuildReleasesOldEntries();
    void inclusionBitsSelectPositions();
    void inclusionBitsStorage();
    void listStopsAtTheCountMaximum();
    void learningOrders_data();
    void learningOrders();
    void maps_data();
    void maps();
    void mapsDefineExactlyTheBuiltInCharacters();
    void lookUpReachesUserEntries();
};

void TestCharacterTable::initTestCase()
{
    // QDir takes an empty path as the current directory, which the recursive removal would then
    // delete. QVERIFY leaves the function on failure, so it has to stand before the removal.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    QDir(config).removeRecursively();
}

// Qt Test calls this before each data row too, not just before each test function, so rows cannot
// see each other's settings.
void TestCharacterTable::init()
{
    clearStore();
}

void TestCharacterTable::defaultLessonOfTwo_data()
{
    QTest::addColumn<bool>("mfj");
    QTest::addColumn<QByteArray>("lesson");
    QTest::newRow("standard") << false << QByteArray(" km");
    QTest::newRow("MFJ 418") << true << QByteArray(" wb");
}

void TestCharacterTable::defaultLessonOfTwo()
{
    QFETCH(bool, mfj);
    QFETCH(QByteArray, lesson);
    IniFile ini;
    CharacterTable table;
    table.load(mfj, ini);
    // The space at index 0 and 40 characters behind it.
    QCOMPARE(table.count(), 41);
    QCOMPARE(table.usesMfjOrder(), mfj);
    // The addresses are compared, not the contents: a built-in position refers to the row of the
    // learning order itself.
    QCOMPARE(&table.at(0), &LearningOrder::of(mfj)[0]);
    QCOMPARE(QByteArray(table.at(0).code), QByteArray(" "));
    CharacterList list;
    // The third argument is the highest index the list may reach, here 40. With no bits stored
    // every position is included, so a count of 2 takes indexes 0 to 2.
    list.build(table, 2, table.count() - 1, InclusionBits::read(ini));
    QCOMPARE(displays(list), lesson);
}

void TestCharacterTable::userDefinedEntries()
{
    IniFile ini;
    define(ini, 1, QStringLiteral(".-.-.-.-.-.-"), QStringLiteral("ar"));  // 12 elements
    define(ini, 3, QStringLiteral("...-.-"), QStringLiteral("0123456789AB"));
    define(ini, 4, QString(), QStringLiteral("skipped"));  // no code, no definition
    CharacterTable table;
    table.load(false, ini);
    // 41 built-in entries and slots 1 and 3. The unused slot 2 leaves no gap, so slot 3 lands at
    // index 42.
    QCOMPARE(table.count(), 43);
    // A code keeps its first ten elements; the last two of the twelve are dropped.
    QCOMPARE(QByteArray(table.at(41).code), QByteArray(".-.-.-.-.-"));
    QCOMPARE(QByteArray(table.at(41).display), QByteArray("ar"));
    QCOMPARE(QByteArray(table.at(42).code), QByteArray("...-.-"));
    // Ten or more display characters keep nine and the terminator.
    QCOMPARE(QByteArray(table.at(42).display), QByteArray("012345678"));
    // The rest of the array, from the terminator on, has to be zero, so nothing of the cut
    // elements may remain in it.
    for (size_t i = std::strlen(table.at(41).code); i < sizeof(MorseEntry::code); ++i)
        QCOMPARE(table.at(41).code[i], '\0');
}

void TestCharacterTable::fullStoreGivesSixtyFivePositions()
{
    IniFile ini;
    for (int slot = 1; slot <= 24; ++slot)
        define(ini, slot, QStringLiteral("..-.."), QStringLiteral("u%1").arg(slot));
    define(ini, 25, QStringLiteral("-"), QStringLiteral("beyond"));  // not a store slot
    CharacterTable table;
    table.load(true, ini);
    // 41 built-in entries and 24 slots. Leaving out the space, positions 1 to 64 use up exactly
    // the 64 inclusion bits.
    QCOMPARE(table.count(), 65);
    QCOMPARE(QByteArray(table.at(64).display), QByteArray("u24"));
    CharacterList list;
    list.build(table, 64, table.count() - 1, InclusionBits::read(ini));
    QCOMPARE(list.count(), 65);
    // The list hands out the table's own entry, not a copy.
    QCOMPARE(&list.at(64), &table.at(64));
}

// A second load() into the same table starts afresh instead of appending. With section 1 erased,
// x2 moves from index 42 to 41, and the change of order puts w at index 1 where k stood.
void TestCharacterTable::rebuildReleasesOldEntries()
{
    IniFile ini;
    define(ini, 1, QStringLiteral("-.-"), QStringLiteral("x1"));
    define(ini, 2, QStringLiteral("-.."), QStringLiteral("x2"));
    CharacterTable table;
    table.load(false, ini);
    QCOMPARE(table.count(), 43);
    ini.EraseSection(QStringLiteral("MorseLetter1"));
    table.load(true, ini);
    QCOMPARE(table.count(), 42);
    QCOMPARE(QByteArray(table.at(41).display), QByteArray("x2"));
    QCOMPARE(QByteArray(table.at(1).display), QByteArray("w"));
}

// Bit n selects position n + 1; the space at position 0 has no bit and is always in the list. The
// value 5 is binary 101, so positions 1 and 3 remain, which are k and r.
void TestCharacterTable::inclusionBitsSelectPositions()
{
    IniFile ini;
    CharacterTable table;
    table.load(false, ini);
    CharacterList list;
    ini.WriteInteger(QStringLiteral("Setup"), QStringLiteral("Session1"), 5);  // bits 0 and 2
    list.build(table, 3, 40, InclusionBits::read(ini));
    QCOMPARE(displays(list), QByteArray(" kr"));

    // Bit 32 and up come from "Session2".
    ini.WriteInteger(QStringLiteral("Setup"), QStringLiteral("Session1"), 0);
    // Bits 0 and 7 of this word are bits 32 and 39 of the whole, hence positions 33 and 40. The
    // other word was set to 0 first, so no lower position joins them.
    ini.WriteInteger(QStringLiteral("Setup"), QStringLiteral("Session2"), 0x80 | 0x1);
    list.build(table, 40, 40, InclusionBits::read(ini));
    QCOMPARE(displays(list), QByteArray(" 4x"));  // positions 33 and 40
}

void TestCharacterTable::inclusionBitsStorage()
{
    IniFile ini;
    QCOMPARE(InclusionBits::read(ini), ~quint64(0));  // nothing stored: every bit
    // Both halves have their top bit set and are stored as negative ints. Joining them must not
    // extend the sign of the low half: 0x80000005 widened as a signed value would set all 32 upper
    // bits and hide the high half.
    const quint64 bits = 0xC000000180000005ull;
    InclusionBits::write(ini, bits);
    QCOMPARE(ini.ReadInteger(QStringLiteral("Setup"), QStringLiteral("Session1"), 0), int(0x80000005u));
    QCOMPARE(ini.ReadInteger(QStringLiteral("Setup"), QStringLiteral("Session2"), 0), int(0xC0000001u));
    QCOMPARE(InclusionBits::read(ini), bits);
    QCOMPARE(InclusionBits::forCount(0), quint64(0));
    QCOMPARE(InclusionBits::forCount(3), quint64(7));
    QCOMPARE(InclusionBits::forCount(40), (quint64(1) << 40) - 1);
    // The full width needs its own check, because shifting a 64-bit value by 64 is undefined in
    // C++ and the formula used for 40 cannot give it.
    QCOMPARE(InclusionBits::forCount(64), ~quint64(0));
}

void TestCharacterTable::listStopsAtTheCountMaximum()
{
    // A count of 45 with three user characters is lowered to 43.
    IniFile ini;
    for (int slot = 1; slot <= 3; ++slot)
        define(ini, slot, QStringLiteral(".."), QStringLiteral("y%1").arg(slot));
    CharacterTable table;
    table.load(false, ini);
    CharacterList list;
    list.build(table, 45, table.count() - 1, ~quint64(0));
    // The space and 43 characters; the last one is y3 at index 43.
    QCOMPARE(list.count(), 44);
    QCOMPARE(QByteArray(list.at(43).display), QByteArray("y3"));
    // With no bit set only the space is left.
    list.build(table, 2, 40, 0);
    QCOMPARE(displays(list), QByteArray(" "));
}

// Written out here on their own, so that a swapped or mistyped row of the
// program's tables shows.
void TestCharacterTable::learningOrders_data()
{
    QTest::addColumn<bool>("mfj");
    QTest::addColumn<QByteArray>("order");  // display of indexes 1..40
    QTest::newRow("standard") << false << QByteArray("kmrsuaptlowi.njef0yv,g5/q9zh38b?427c1d6x");
    QTest::newRow("mfj 418") << true << QByteArray("wbmhatjsniodelkzgcuqrvfpyx5.7/9,168?2043");
}

void TestCharacterTable::learningOrders()
{
    QFETCH(bool, mfj);
    QFETCH(QByteArray, order);
    // Looked up by the character the order should have at an index, not by what the table shows
    // there. A new character in an order needs a row here, since at() throws for a missing key.
    static const std::map<char, const char*> itu = {
        {'a', ".-"},    {'b', "-..."},  {'c', "-.-."},  {'d', "-.."},   {'e', "."},     {'f', "..-."},
        {'g', "--."},   {'h', "...."},  {'i', ".."},    {'j', ".---"},  {'k', "-.-"},   {'l', ".-.."},
        {'m', "--"},    {'n', "-."},    {'o', "---"},   {'p', ".--."},  {'q', "--.-"},  {'r', ".-."},
        {'s', "..."},   {'t', "-"},     {'u', "..-"},   {'v', "...-"},  {'w', ".--"},   {'x', "-..-"},
        {'y', "-.--"},  {'z', "--.."},  {'0', "-----"}, {'1', ".----"}, {'2', "..---"}, {'3', "...--"},
        {'4', "....-"}, {'5', "....."}, {'6', "-...."}, {'7', "--..."}, {'8', "---.."}, {'9', "----."},
        {'.', ".-.-.-"}, {',', "--..--"}, {'/', "-..-."}, {'?', "..--.."},
    };
    const auto& table = LearningOrder::of(mfj);
    // Also keeps order[index - 1] in the loop below within the string.
    QCOMPARE(order.size(), BuiltInEntryCount - 1);
    QCOMPARE(QByteArray(table[0].display), QByteArray(" "));
    QCOMPARE(QByteArray(table[0].code), QByteArray(" "));
    for (int index = 1; index < BuiltInEntryCount; ++index) {
        const char c = order[index - 1];
        QVERIFY2(QByteArray(table[size_t(index)].display) == QByteArray(1, c),
                 qPrintable(QString("%1: %2, not %3").arg(index).arg(table[size_t(index)].display).arg(c)));
        QVERIFY2(QByteArray(table[size_t(index)].code) == itu.at(c),
                 qPrintable(QString("%1 '%2': %3").arg(index).arg(c).arg(table[size_t(index)].code)));
    }
}

// Expected numbers are positions in the order strings above: a is the 6th of the standard order, /
// the 30th of the other. JoinMarker and NoCharacter are markers, not positions, and ~ joins in the
// MFJ order alone.
void TestCharacterTable::maps_data()
{
    QTest::addColumn<bool>("mfj");
    QTest::addColumn<char>("character");
    QTest::addColumn<int>("expected");
    QTest::newRow("a") << false << 'a' << 6;
    QTest::newRow("A") << false << 'A' << 6;
    QTest::newRow("space") << false << ' ' << 0;
    QTest::newRow("mfj space") << true << ' ' << 0;
    QTest::newRow("mfj /") << true << '/' << 30;
    QTest::newRow("mfj f") << true << 'f' << 23;
    QTest::newRow("mfj F") << true << 'F' << 23;
    QTest::newRow("?") << false << '?' << 32;
    QTest::newRow(",") << false << ',' << 21;
    QTest::newRow(".") << false << '.' << 13;
    QTest::newRow("0") << false << '0' << 18;
    QTest::newRow("x") << false << 'X' << 40;
    QTest::newRow("^ joins") << false << '^' << int(JoinMarker);
    QTest::newRow("mfj ^ joins") << true << '^' << int(JoinMarker);
    QTest::newRow("mfj ~ joins") << true << '~' << int(JoinMarker);
    QTest::newRow("~ undefined") << false << '~' << int(NoCharacter);
    QTest::newRow("apostrophe") << false << '\'' << int(NoCharacter);
    QTest::newRow("tab") << true << '\t' << int(NoCharacter);
}

void TestCharacterTable::maps()
{
    QFETCH(bool, mfj);
    QFETCH(char, character);
    QFETCH(int, expected);
    QCOMPARE(int(characterMap(mfj)[size_t(character)]), expected);
    // With an empty store no user entry can answer, so the lookup has to agree with the bare map.
    IniFile ini;
    CharacterTable table;
    table.load(mfj, ini);
    QCOMPARE(int(table.LookUpCharacter(static_cast<unsigned char>(character))), expected);
}

// Follows each mapped character back to its row, whose display must be that character in lower
// case: A leads to index 6 and its a. The total of 67 then shows that none is missing or extra.
void TestCharacterTable::mapsDefineExactlyTheBuiltInCharacters()
{
    for (bool mfj : {false, true}) {
        int defined = 0;
        for (int c = 0; c < 128; ++c) {
            const std::uint8_t index = characterMap(mfj)[size_t(c)];
            if (index == NoCharacter || index == JoinMarker)
                continue;
            ++defined;
            QCOMPARE(int(static_cast<unsigned char>(LearningOrder::of(mfj)[index].display[0])),
                     (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
        }
        QCOMPARE(defined, 1 + 2 * 26 + 10 + 4);  // space, letters both cases, digits, . , / ?
    }
}

void TestCharacterTable::lookUpReachesUserEntries()
{
    IniFile ini;
    CharacterTable table;
    table.load(false, ini);
    QCOMPARE(table.LookUpCharacter('\''), NoCharacter);
    QCOMPARE(table.LookUpCharacter(200), NoCharacter);

    define(ini, 1, QStringLiteral(".-.-"), QStringLiteral("a-umlaut"));  // begins with a built-in letter
    // Has to stay the single Latin-1 byte 0xC8, which is 200. In UTF-8 the text would begin with
    // 0xC3 and the lookup of 200 would miss it.
    define(ini, 2, QStringLiteral("..-.."), QString::fromLatin1("\xC8tre"));  // byte 200 first
    define(ini, 3, QStringLiteral(".----."), QStringLiteral("'"));
    define(ini, 4, QStringLiteral("--.--"), QString::fromLatin1("\xC8"));  // a later match
    define(ini, 5, QStringLiteral("...-."), QString());
    table.load(false, ini);
    // Slots 1 to 5 take indexes 41 to 45. Indexes 42 and 44 both begin with byte 200, and the
    // lower one wins.
    QCOMPARE(table.LookUpCharacter(200), std::uint8_t(42));
    QCOMPARE(table.LookUpCharacter('\''), std::uint8_t(43));
    // The built-in map comes before user entries, so index 41, which also begins with a, is not
    // chosen.
    QCOMPARE(table.LookUpCharacter('a'), std::uint8_t(6));
    QCOMPARE(table.LookUpCharacter(201), NoCharacter);
    QCOMPARE(table.LookUpCharacter(0), NoCharacter);  // an empty display text begins with nothing
}

QTEST_GUILESS_MAIN(TestCharacterTable)
#include "tst_charactertable.moc"
