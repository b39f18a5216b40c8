/*
 * Checks the Morse character table, the step from a typed character to its row, and the length of
 * a row's code in dot units. Row order is part of the contract, because rows are addressed by
 * plain index: a to z at 0 to 25, the digits at 26 to 35, then space and the signs. The tests
 * share no state and run without an application object.
 */
#include "sender/CWCharacterTable.h"
#include "sender/CWMorseCode.h"

#include <QSet>
#include <QTest>

#include <cstring>

class TestCWCharacterTable : public QObject {
    Q_OBJECT
private slots:
    void rowsInOrderWithItuCodes();
    void rowsFitTheirFields();
    void characterToRow_data();
    void characterToRow();
    void units_data();
    void units();
};

void TestCWCharacterTable::rowsInOrderWithItuCodes()
{
    // International Morse code, letters a-z, digits 0-9, then the rest.
    const char* const itu[] = {
        ".-", "-...", "-.-.", "-..", ".", "..-.", "--.", "....", "..", ".---", "-.-", ".-..",
        "--", "-.", "---", ".--.", "--.-", ".-.", "...", "-", "..-", "...-", ".--", "-..-",
        "-.--", "--..", "-----", ".----", "..---", "...--", "....-", ".....", "-....", "--...",
        "---..", "----.", " ", "-..-.", "..--..", ".-.-.-", "--..--", "@"};
    const char* const display = "abcdefghijklmnopqrstuvwxyz0123456789 /?.,@";
    const auto& rows = CWCharacterTable();
    QCOMPARE(int(rows.size()), 42);
    QSet<QByteArray> codes;
    for (int i = 0; i < CWRowCount; ++i) {
        QCOMPARE(QByteArray(rows[size_t(i)].display), QByteArray(1, display[i]));
        QCOMPARE(QByteArray(rows[size_t(i)].code), QByteArray(itu[i]));
        codes << QByteArray(rows[size_t(i)].code);
    }
    QCOMPARE(int(codes.size()), CWRowCount);  // no two rows alike
}

void TestCWCharacterTable::rowsFitTheirFields()
{
    for (const CWCharacterRow& row : CWCharacterTable()) {
        // The terminator must be found inside each field first, since the strlen() below would
        // otherwise read past the end of the code.
        QVERIFY(std::memchr(row.display, 0, sizeof row.display));
        QVERIFY(std::memchr(row.code, 0, sizeof row.code));
        // Zero-padded to the end of both fields.
        for (size_t i = std::strlen(row.code); i < sizeof row.code; ++i)
            QCOMPARE(row.code[i], '\0');
    }
}

void TestCWCharacterTable::characterToRow_data()
{
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("row");
    QTest::newRow("a") << QChar('a') << 0;
    QTest::newRow("A folds") << QChar('A') << 0;
    QTest::newRow("z") << QChar('z') << 25;
    QTest::newRow("Z folds") << QChar('Z') << 25;
    QTest::newRow("0") << QChar('0') << 26;
    QTest::newRow("9") << QChar('9') << 35;
    QTest::newRow("slash") << QChar('/') << CWSlashRow;
    QTest::newRow("question mark") << QChar('?') << CWQuestionRow;
    QTest::newRow("space") << QChar(' ') << CWSpaceRow;
    // Full stop, comma and at sign have rows of their own in the table, yet typing them gives a
    // space. Those rows are reached by index only.
    QTest::newRow("full stop as space") << QChar('.') << CWSpaceRow;
    QTest::newRow("comma as space") << QChar(',') << CWSpaceRow;
    QTest::newRow("at sign as space") << QChar('@') << CWSpaceRow;
    // The direct neighbours of the letter ranges, which catch a bound that is off by one.
    QTest::newRow("bracket after Z") << QChar('[') << CWSpaceRow;
    QTest::newRow("backquote before a") << QChar('`') << CWSpaceRow;
    QTest::newRow("NUL") << QChar(0) << CWSpaceRow;
    QTest::newRow("e acute") << QChar(0xe9) << CWSpaceRow;
    QTest::newRow("fullwidth A") << QChar(0xff21) << CWSpaceRow;
}

void TestCWCharacterTable::characterToRow()
{
    QFETCH(QChar, character);
    QFETCH(int, row);
    QCOMPARE(CWRowForCharacter(character), row);
}

void TestCWCharacterTable::units_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("units");
    // A dot takes 1 unit and a dash 3, each followed by a gap of 1, and 2 more close the
    // character. So e is 1 + 1 + 2 = 4, t is 3 + 1 + 2 = 6, and the five dashes of 0 give 5 * 4 +
    // 2 = 22.
    QTest::newRow("e") << 4 << 4;
    QTest::newRow("t") << 19 << 6;
    QTest::newRow("0") << 26 << 22;
    QTest::newRow("comma") << CWCommaRow << 22;
    QTest::newRow("space") << CWSpaceRow << 7;
    QTest::newRow("end") << CWEndRow << 4;
}

void TestCWCharacterTable::units()
{
    QFETCH(int, row);
    QFETCH(int, units);
    const CWCharacterRow& r = CWCharacterTable()[size_t(row)];
    QCOMPARE(CWMorseCode::UnitsOf(r.code, int(sizeof r.code)), units);
}

QTEST_APPLESS_MAIN(TestCWCharacterTable)
#include "tst_cwcharactertable.moc"
