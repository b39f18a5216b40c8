#pragma once

#include <QChar>

#include <array>

// One row of the interfering station's own alphabet, fixed and independent
// of the lesson's learning order and user-defined characters (those are the
// CharacterTable's): what it stands for and the elements to key ('.', '-',
// ' ' a word gap, '@' a pause).
struct CWCharacterRow {
    char display[10];  // zero-padded
    char code[18];     // zero-padded
};

constexpr int CWRowCount = 42;
// Rows after the letters (0..25) and digits (26..35).
constexpr int CWSpaceRow = 36;
constexpr int CWSlashRow = 37;
constexpr int CWQuestionRow = 38;
constexpr int CWFullStopRow = 39;
constexpr int CWCommaRow = 40;
constexpr int CWEndRow = 41;

const std::array<CWCharacterRow, CWRowCount>& CWCharacterTable();

// The row a text character is sent as: letters (either case), digits, the
// slash and the question mark have rows of their own; everything else,
// the full stop and the comma included, goes out as a word space.
int CWRowForCharacter(QChar character);
