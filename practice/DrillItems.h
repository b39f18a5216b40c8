#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class RandomNumber;

// What a recognition drill's items are made of and how each kind of drill
// draws them (DrillKinds::Table names the drawing of each kind).
namespace DrillItems {

constexpr int ShortestWord = 2;
constexpr int LongestWord = 5;

// What items are drawn from.
struct Source {
    QStringList characters;  // the lesson's, as displayed, in order
    // The lines of the word list; on failure empty with the reason set.
    // Called only when a drill of words is drawn.
    std::function<QStringList(QString* problem)> wordLines;
};

// A drill's items in the order they come, `length` of them; none, with the
// reason in *problem, when the lesson makes no item of the kind.
using DrawFunction = std::optional<QStringList> (*)(const Source& source, int length, const RandomNumber& random,
                                                    QString* problem);

// `length` items drawn evenly from `items` (none when it is empty).
QStringList drawEvenly(const QStringList& items, int length, const RandomNumber& random);

// Drawn evenly from the lesson's characters.
std::optional<QStringList> drawCharacters(const Source& source, int length, const RandomNumber& random,
                                          QString* problem);
// Drawn evenly from the word list's short words of the lesson's characters.
std::optional<QStringList> drawWords(const Source& source, int length, const RandomNumber& random, QString* problem);
// Call signs of the lesson's characters, each made afresh.
std::optional<QStringList> drawCallSigns(const Source& source, int length, const RandomNumber& random,
                                         QString* problem);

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
