/*
 * Draws the items of a drill from a lesson's characters. The three functions that take a Source
 * share one contract: a list on success, or nullopt with the reason written through problem, which
 * must therefore point to a string. Words and call signs first reduce the lesson to a plain set of
 * letters and digits with singleLetters; shortWords then filters the list by that set, while
 * callSign builds from it. Random choices come from the RandomNumber passed in, so the order of
 * the Next calls is part of the result.
 */
#include "practice/DrillItems.h"

#include "signal/RandomNumber.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

namespace DrillItems {

QStringList drawEvenly(const QStringList& items, int length, const RandomNumber& random)
{
    QStringList drawn;
    if (items.isEmpty())
        return drawn;
    // Draws with replacement, so an item can come twice, even in a row, and length may exceed the
    // number of items.
    for (int i = 0; i < length; ++i)
        drawn << items[random.Next(int(items.size()))];
    return drawn;
}

std::optional<QStringList> drawCharacters(const Source& source, int length, const RandomNumber& random,
                                          QString* problem)
{
    if (!source.characters.isEmpty())
        return drawEvenly(source.characters, length, random);
    *problem = QCoreApplication::translate("DrillItems", "The lesson has no character to drill.");
    return std::nullopt;
}

std::optional<QStringList> drawWords(const Source& source, int length, const RandomNumber& random, QString* problem)
{
    QString unread;
    // An unset wordLines counts as a list without lines, since calling an empty std::function
    // would throw.
    const QStringList lines = source.wordLines ? source.wordLines(&unread) : QStringList();
    const QStringList words = shortWords(lines, singleLetters(source.characters));
    // A reason left in unread matters only when no word was found; it then takes precedence over
    // the message about the lesson.
    if (!words.isEmpty())
        return drawEvenly(words, length, random);
    *problem = !unread.isEmpty()
                   ? unread
                   : QCoreApplication::translate("DrillItems",
                                                 "No word of %1 to %2 letters in the word list is made of this "
                                                 "lesson's characters: drill characters or call signs until the "
                                                 "lesson has more.")
                         .arg(QLocale().toString(ShortestWord), QLocale().toString(LongestWord));
    return std::nullopt;
}

std::optional<QStringList> drawCallSigns(const Source& source, int length, const RandomNumber& random,
                                         QString* problem)
{
    const QString letters = singleLetters(source.characters);
    QStringList signs;
    for (int i = 0; i < length; ++i) {
        // Whether a sign comes out empty depends on letters alone, not on the draw, so the loop
        // stops at its first pass or runs to the end.
        const QString sign = callSign(letters, random);
        if (sign.isEmpty())
            break;
        signs << sign;
    }
    if (!signs.isEmpty())
        return signs;
    *problem = QCoreApplication::translate("DrillItems", "This lesson has no letter yet to make a call sign of.");
    return std::nullopt;
}

QString singleLetters(const QStringList& lessonCharacters)
{
    QString letters;
    for (const QString& character : lessonCharacters) {
        if (character.size() != 1)
            continue;
        const QChar c = character[0].toLower();
        // Keeping each character once gives them equal chances in callSign. Letters outside a to z
        // are dropped: "K", "k", "ä", "5" become "k5".
        if (((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c.isDigit()) && !letters.contains(c))
            letters += c;
    }
    return letters;
}

QStringList shortWords(const QStringList& lines, const QString& letters)
{
    QStringList words;
    QSet<QString> seen;
    for (const QString& line : lines) {
        const QString word = line.trimmed().toLower();
        // Skipping words already taken keeps one listed twice from being drawn twice as often.
        if (word.size() < ShortestWord || word.size() > LongestWord || seen.contains(word))
            continue;
        // With letters "kmu", the line " Muk " passes as "muk", while "mut" fails on its t.
        bool made = true;
        for (QChar c : word)
            made = made && letters.contains(c);
        if (!made)
            continue;
        seen.insert(word);
        words.append(word);
    }
    return words;
}

QString callSign(const QString& letters, const RandomNumber& random)
{
    QString alphabet;
    QString digits;
    for (QChar c : letters)
        (c.isDigit() ? digits : alphabet) += c;
    if (alphabet.isEmpty())
        return QString();
    if (digits.isEmpty())
        digits = QStringLiteral("0123456789");
    auto letter = [&] { return alphabet[random.Next(int(alphabet.size()))]; };
    QString sign;
    // One or two letters, a digit and one to three letters make a sign of 3 to 6 characters.
    const int prefix = 1 + random.Next(2);
    for (int i = 0; i < prefix; ++i)
        sign += letter();
    sign += digits[random.Next(int(digits.size()))];
    // One letter one time in six, two in two, three in three.
    const int draw = random.Next(6);
    const int suffix = draw == 0 ? 1 : draw < 3 ? 2 : 3;
    for (int i = 0; i < suffix; ++i)
        sign += letter();
    return sign;
}

}  // namespace DrillItems
