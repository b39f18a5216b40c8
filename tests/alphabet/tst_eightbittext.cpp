// Unicode text brought to the character table's 8-bit text: the letters the
// table holds kept as their codes, everything else in its plain form.
#include "alphabet/CharacterTable.h"
#include "alphabet/EightBitText.h"
#include "alphabet/LearningOrder.h"

#include <QTest>

#include <cstring>
#include <vector>

namespace {

// Held codes for the characters of a Latin-1 string.
EightBitText::Held heldOf(const QString& characters)
{
    // Takes each character's Unicode value as its code, which is right for Latin-1 alone: there
    // the two are the same number, as with ü, U+00FC and code 0xFC.
    EightBitText::Held held;
    for (const QChar c : characters)
        held.insert(c.unicode());
    return held;
}

// The entry starts zeroed and at most size minus one bytes are copied, so both fields end in a
// zero byte and longer text is cut. A letter above 127 is given as its single Latin-1 byte, such
// as \xFC, not as UTF-8.
MorseEntry entry(const char* display, const char* code)
{
    MorseEntry made{};
    std::strncpy(made.display, display, sizeof made.display - 1);
    std::strncpy(made.code, code, sizeof made.code - 1);
    return made;
}

}  // namespace

class TestEightBitText : public QObject {
    Q_OBJECT
private slots:
    void plainForms_data();
    void plainForms();
    void codes_data();
    void codes();
    void textForATable_data();
    void textForATable();
    void heldIsWhatTheTableLooksUp();
};

// An empty `plain` means the character is dropped; the last three rows come back as they went in,
// having no plain form. A plain form may be longer than its character: ß gives two letters, the
// ellipsis three dots.
void TestEightBitText::plainForms_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<QString>("plain");
    const struct {
        const char* name;
        char32_t character;
        const char* plain;
    } rows[] = {
        {"ascii letter", U'a', "a"},
        {"ascii apostrophe", U'\'', "'"},
        {"e acute", U'é', "e"},
        {"O diaeresis", U'Ö', "O"},
        {"u diaeresis", U'ü', "u"},
        {"c cedilla", U'ç', "c"},
        {"n tilde", U'ñ', "n"},
        {"a ogonek", U'ą', "a"},
        {"s caron", U'š', "s"},
        {"u with diaeresis and acute", U'ǘ', "u"},
        {"sharp s", U'ß', "ss"},
        {"capital sharp s", U'ẞ', "SS"},
        {"AE", U'Æ', "AE"},
        {"oe", U'œ', "oe"},
        {"o stroke", U'ø', "o"},
        {"L stroke", U'Ł', "L"},
        {"thorn", U'þ', "th"},
        {"eth", U'ð', "d"},
        {"dotless i", U'ı', "i"},
        {"fi ligature", U'ﬁ', "fi"},
        {"ij ligature", U'ĳ', "ij"},
        {"wide A", U'Ａ', "A"},
        {"superscript two", U'²', "2"},
        {"one half", U'½', "1/2"},
        {"right single quote", U'’', "'"},
        {"left single quote", U'‘', "'"},
        {"low single quote", U'‚', "'"},
        {"modifier apostrophe", U'ʼ', "'"},
        {"acute for an apostrophe", U'´', "'"},
        {"left double quote", U'“', "\""},
        {"right double quote", U'”', "\""},
        {"low double quote", U'„', "\""},
        {"guillemet", U'«', "\""},
        {"hyphen", U'‐', "-"},
        {"en dash", U'–', "-"},
        {"em dash", U'—', "-"},
        {"minus", U'−', "-"},
        {"ellipsis", U'…', "..."},
        {"no-break space", U'\u00A0', " "},
        {"narrow no-break space", U'\u202F', " "},
        {"em space", U'\u2003', " "},
        {"soft hyphen", U'\u00AD', ""},
        {"zero-width space", U'\u200B', ""},
        {"byte order mark", U'\uFEFF', ""},
        {"combining diaeresis", U'\u0308', ""},
        {"inverted question mark", U'¿', "¿"},
        {"cyrillic", U'д', "д"},
        {"emoji", U'\U0001F600', "\U0001F600"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << uint(row.character) << QString::fromUtf8(row.plain);
}

void TestEightBitText::plainForms()
{
    QFETCH(uint, character);
    QFETCH(QString, plain);
    QCOMPARE(EightBitText::plainForm(char32_t(character)), plain);
}

// Codes equal the Unicode value up to 0xFF, and -1 stands for a character that has none.
void TestEightBitText::codes_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<int>("code");
    QTest::newRow("ascii") << uint(U'a') << 0x61;
    QTest::newRow("no-break space") << uint(0xA0) << 0xA0;
    QTest::newRow("u diaeresis") << uint(U'ü') << 0xFC;
    QTest::newRow("y diaeresis, the last") << uint(U'ÿ') << 0xFF;
    // Windows-1252 puts these at 0x80..0x9F; the table's 8-bit text is Latin-1.
    QTest::newRow("OE") << uint(U'Œ') << -1;
    QTest::newRow("right single quote") << uint(U'’') << -1;
    QTest::newRow("euro") << uint(U'€') << -1;
    QTest::newRow("cyrillic") << uint(U'д') << -1;
}

void TestEightBitText::codes()
{
    QFETCH(uint, character);
    QFETCH(int, code);
    QCOMPARE(EightBitText::codeOf(char32_t(character)), code);
}

void TestEightBitText::textForATable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held");  // the learner's own characters
    QTest::addColumn<QString>("sent");
    const QString greeting = QString::fromUtf8("Grüße aus Köln – it’s “fine”");
    // Nothing is held, so ü becomes u, ß becomes ss, ö becomes o, the en dash a hyphen and the
    // curly quotes straight ones.
    QTest::newRow("the built-in table") << greeting << QString() << QStringLiteral("Grusse aus Koln - it's \"fine\"");
    // Only ü is held: it stays as 0xFC while ß and ö in the same text still go to their plain
    // forms.
    QTest::newRow("a table with ü") << greeting << QStringLiteral("\u00FC")
                                    << QStringLiteral("Gr\u00FCsse aus Koln - it's \"fine\"");
    // Ü is not held but its small letter is, so 0xFC is sent for it and not a plain U. The letters
    // after it keep their case.
    QTest::newRow("capital of a held letter") << QString::fromUtf8("ÜBER Über") << QStringLiteral("\u00FC")
                                              << QStringLiteral("\u00FC" "BER \u00FC" "ber");
    // The exchange works one way only: a held capital does not serve for its small letter, and ü
    // goes to u.
    QTest::newRow("capital held, small not") << QString::fromUtf8("Über über") << QStringLiteral("\u00DC")
                                             << QStringLiteral("\u00DC" "ber uber");
    // u and the combining mark must be joined to ü before the lookup; taken one by one, the mark
    // would vanish and a plain u be sent.
    QTest::newRow("decomposed, held") << QString::fromUtf8("u\u0308ber") << QStringLiteral("\u00FC")
                                      << QStringLiteral("\u00FC" "ber");
    QTest::newRow("decomposed, not held") << QString::fromUtf8("u\u0308ber") << QString() << QStringLiteral("uber");
    // Ÿ is U+0178, above 0xFF, and so has no code of its own; its small letter ÿ is 0xFF and is
    // held.
    QTest::newRow("held y diaeresis, capital beyond Latin-1") << QString::fromUtf8("Ÿ") << QStringLiteral("\u00FF")
                                                              << QStringLiteral("\u00FF");
    QTest::newRow("one held, one not") << QString::fromUtf8("café naïve") << QStringLiteral("\u00E9")
                                       << QStringLiteral("caf\u00E9 naive");
    QTest::newRow("soft hyphen and byte order mark") << QString::fromUtf8("\uFEFFZusam\u00ADmen") << QString()
                                                     << QStringLiteral("Zusammen");
    // Characters without a plain form pass through, so the result can still hold some beyond 0xFF.
    QTest::newRow("no plain form") << QString::fromUtf8("CQ Привет 😀") << QString()
                                   << QString::fromUtf8("CQ Привет 😀");
    QTest::newRow("ascii as it is") << QStringLiteral("cq de dl1abc ^kn ?/=,.") << QString()
                                    << QStringLiteral("cq de dl1abc ^kn ?/=,.");
}

void TestEightBitText::textForATable()
{
    QFETCH(QString, text);
    QFETCH(QString, held);
    QFETCH(QString, sent);
    QCOMPARE(EightBitText::fromUnicode(text, heldOf(held)), sent);
}

void TestEightBitText::heldIsWhatTheTableLooksUp()
{
    // The built-in characters are all ASCII: nothing above 127 is held.
    CharacterTable table;
    table.load(false, std::vector<MorseEntry>{});
    const EightBitText::Held builtIn(table);
    for (int code = 128; code < 256; ++code)
        QVERIFY2(!builtIn.contains(code), qPrintable(QString::number(code)));

    // The learner's own: each kept code finds its entry when the session looks it up.
    table.load(true, {entry("\xFC", "..--"), entry("\xE9" "e", "..-.."), entry("ch", "----")});
    // The two-byte text "\xE9e" is held by its first byte, 0xE9, and "ch" adds nothing above 127.
    // In the load call the first literal is split because a hex escape would take the e as a
    // further digit.
    const EightBitText::Held own(table);
    const QString sent = EightBitText::fromUnicode(QString::fromUtf8("Übel é ö"), own);
    QCOMPARE(sent, QStringLiteral("\u00FC" "bel \u00E9 o"));
    QCOMPARE(int(table.LookUpCharacter(static_cast<unsigned char>(sent.at(0).unicode()))), FirstUserDefinedPosition);
    // Index 5 is é: ü, b, e, l and a space come before it. Entries take positions in the order
    // they were loaded.
    QCOMPARE(int(table.LookUpCharacter(static_cast<unsigned char>(sent.at(5).unicode()))), FirstUserDefinedPosition + 1);
    for (int code = 128; code < 256; ++code)
        QCOMPARE(own.contains(code), code == 0xFC || code == 0xE9);
}

QTEST_APPLESS_MAIN(TestEightBitText)
#include "tst_eightbittext.moc"
