/*
 * Prepares what a drill plays from the characters of a lesson. singleLetters boils the lesson down
 * to one string of distinct letters and digits; shortWords uses such a string as a filter over a
 * word list, and callSign as the pool it draws from. The other functions turn a drill's kind into
 * stored or shown text and back. Nothing is kept between calls.
 */
#include "practice/DrillItems.h"

#include "signal/RandomNumber.h"

#include <QSet>

namespace DrillItems {

QString storedName(DrillKind kind)
{
    switch (kind) {
    case DrillKind::Words:
        return QStringLiteral("words");
    case DrillKind::CallSigns:
        return QStringLiteral("call signs");
    case DrillKind::Characters:
        break;
    }
    return QStringLiteral("characters");
}

// The comparison is exact, letter case included, so these texts must stay in step with storedName
// or kept drills read back as Characters.
DrillKind fromStoredName(const QString& name)
{
    if (name == QLatin1String("words"))
        return DrillKind::Words;
    if (name == QLatin1String("call signs"))
        return DrillKind::CallSigns;
    return DrillKind::Characters;
}

QString caption(DrillKind kind)
{
    switch (kind) {
    case DrillKind::Words:
        return QStringLiteral("Short words");
    case DrillKind::CallSigns:
        return QStringLiteral("Call signs");
    case DrillKind::Characters:
        break;
    }
    return QStringLiteral("Characters");
}

QString singleLetters(const QStringList& lessonCharacters)
{
    QString letters;
    for (const QString& character : lessonCharacters) {
        if (character.size() != 1)
            continue;
        const QChar c = character[0].toLower();
        // Repeats are dropped because callSign draws by position: a letter held twice would come
        // up twice as often.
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
        if (word.size() < ShortestWord || word.size() > LongestWord || seen.contains(word))
            continue;
        bool made = true;
        // Only the word was lowered, so letters must already be lower case, as singleLetters gives
        // it.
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
    // Whatever is not a digit counts as a letter here.
    for (QChar c : letters)
        (c.isDigit() ? digits : alphabet) += c;
    if (alphabet.isEmpty())
        return QString();
    if (digits.isEmpty())
        digits = QStringLiteral("0123456789");
    auto letter = [&] { return alphabet[random.Next(int(alphabet.size()))]; };
    QString sign;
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
