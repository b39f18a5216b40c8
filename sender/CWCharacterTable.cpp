/*
 * Holds the sender's alphabet in a fixed row order and turns text characters into row numbers by
 * arithmetic, so the table's order and the row constants must change together.
 */
#include "sender/CWCharacterTable.h"

const std::array<CWCharacterRow, CWRowCount>& CWCharacterTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<CWCharacterRow, CWRowCount> rows = {{
        {"a", ".-"},     {"b", "-..."},   {"c", "-.-."},   {"d", "-.."},    {"e", "."},
        {"f", "..-."},   {"g", "--."},    {"h", "...."},   {"i", ".."},     {"j", ".---"},
        {"k", "-.-"},    {"l", ".-.."},   {"m", "--"},     {"n", "-."},     {"o", "---"},
        {"p", ".--."},   {"q", "--.-"},   {"r", ".-."},    {"s", "..."},    {"t", "-"},
        {"u", "..-"},    {"v", "...-"},   {"w", ".--"},    {"x", "-..-"},   {"y", "-.--"},
        {"z", "--.."},
        {"0", "-----"},  {"1", ".----"},  {"2", "..---"},  {"3", "...--"},  {"4", "....-"},
        {"5", "....."},  {"6", "-...."},  {"7", "--..."},  {"8", "---.."},  {"9", "----."},
        {" ", " "},      {"/", "-..-."},  {"?", "..--.."}, {".", ".-.-.-"}, {",", "--..--"},
        {"@", "@"},
    }};
    return rows;
}

int CWRowForCharacter(QChar character)
{
    const char16_t c = character.unicode();
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a';
    // Digits follow the 26 letters: '7' gives 26 + 7 = 33.
    if (c >= u'0' && c <= u'9')
        return 26 + (c - u'0');
    if (c == u'/')
        return CWSlashRow;
    if (c == u'?')
        return CWQuestionRow;
    // '@' ends up here too, so no text character can select CWEndRow.
    return CWSpaceRow;
}
