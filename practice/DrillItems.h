#pragma once

#include <QString>
#include <QStringList>

class RandomNumber;

// What a recognition drill plays: the lesson's characters one by one, short
// words of them, or call signs made of them.
enum class DrillKind { Characters, Words, CallSigns };

namespace DrillItems {

constexpr int ShortestWord = 2;
constexpr int LongestWord = 5;

// The name a drill's kind is kept under in the history, and back; an unknown
// name reads as Characters.
QString storedName(DrillKind kind);
DrillKind fromStoredName(const QString& name);
// As the drill window offers it: "Characters", "Short words", "Call signs".
QString caption(DrillKind kind);

// The lesson's characters that are one letter or digit each, lower case:
// what words and call signs are made of.
QString singleLetters(const QStringList& lessonCharacters);

// The lines of a word list that are words of ShortestWord to LongestWord
// characters, every one of them in `letters` (letter case ignored); trimmed,
// lower case, each once, in the list's order.
QStringList shortWords(const QStringList& lines, const QString& letters);

// A call sign of `letters`: a prefix of one or two letters, one digit, a
// suffix of one to three letters (two and three the likelier). The digit is
// one of the lesson's digits; a lesson without any draws it from all ten, as
// a call sign always has one. Empty when `letters` holds no letter.
QString callSign(const QString& letters, const RandomNumber& random);

}  // namespace DrillItems
