/*
 * Condenses a checked copy or a finished drill into an accuracy, the names missed most and one
 * piece of advice, then words that for a voice and for Morse. fromCheck() and fromDrill() fill the
 * same fields, so spoken() and morse() work alike for both; only the spoken opening depends on the
 * drill flag. Advice is held twice, translated for the voice and as fixed English capitals for
 * Morse, and an output leaves out any part that is empty.
 */
#include "progress/ResultSummary.h"

#include "checking/CopyScore.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The names a voice would otherwise skip or read oddly, said in the
// interface's language.
struct SignName {
    QChar sign;
    const char* name;
};
// The macro only marks each name for translation; the lookup happens in spokenName() through tr(),
// so the context given here has to stay the class's own, or the names would no longer be found.
constexpr SignName SignNames[] = {
    {u'.', QT_TRANSLATE_NOOP("ResultSummary", "period")},
    {u',', QT_TRANSLATE_NOOP("ResultSummary", "comma")},
    {u'?', QT_TRANSLATE_NOOP("ResultSummary", "question mark")},
    {u'/', QT_TRANSLATE_NOOP("ResultSummary", "slash")},
    {u'=', QT_TRANSLATE_NOOP("ResultSummary", "equals")},
    {u'+', QT_TRANSLATE_NOOP("ResultSummary", "plus")},
    {u'-', QT_TRANSLATE_NOOP("ResultSummary", "hyphen")},
    {u'\'', QT_TRANSLATE_NOOP("ResultSummary", "apostrophe")},
    {u'(', QT_TRANSLATE_NOOP("ResultSummary", "open bracket")},
    {u')', QT_TRANSLATE_NOOP("ResultSummary", "close bracket")},
    {u':', QT_TRANSLATE_NOOP("ResultSummary", "colon")},
    {u';', QT_TRANSLATE_NOOP("ResultSummary", "semicolon")},
    {u'"', QT_TRANSLATE_NOOP("ResultSummary", "quote")},
    {u'@', QT_TRANSLATE_NOOP("ResultSummary", "at")},
    {u'!', QT_TRANSLATE_NOOP("ResultSummary", "exclamation mark")},
    {u'&', QT_TRANSLATE_NOOP("ResultSummary", "ampersand")},
    {u'$', QT_TRANSLATE_NOOP("ResultSummary", "dollar")},
    {u'_', QT_TRANSLATE_NOOP("ResultSummary", "underscore")},
};

// Most often first; equal counts in the order given.
QStringList mostOften(QList<QPair<int, QString>> counted, int keep)
{
    // For example, A 2, B 5, C 2 with keep 2 gives B, A: the stable sort leaves A ahead of C.
    std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList names;
    for (qsizetype i = 0; i < std::min<qsizetype>(keep, counted.size()); ++i)
        names << counted[i].second;
    return names;
}

QString joinedNames(const QStringList& characters)
{
    QStringList names;
    for (const QString& c : characters)
        names << ResultSummary::spokenName(c);
    return names.join(QStringLiteral(", "));
}

// An item as sent, upper case; one with anything but letters, digits and the
// lesson's signs (a user-defined "<ar>") is left out whole.
QString morseCharacter(const QString& item)
{
    // The bound of 128 is needed because isLetterOrNumber() also accepts accented and non-Latin
    // letters. An empty result is the sign for "cannot be sent" that morseList() and the DRILL
    // advice rely on.
    for (const QChar c : item)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && !QStringLiteral(".,?/").contains(c))
            return QString();
    return item.toUpper();
}

// Unsendable items are skipped before joining, so they leave no double space: "q", "<ar>", "y"
// gives "Q Y".
QString morseList(const QStringList& characters)
{
    QStringList sent;
    for (const QString& c : characters)
        if (!morseCharacter(c).isEmpty())
            sent << morseCharacter(c);
    return sent.join(QLatin1Char(' '));
}

}  // namespace

QString ResultSummary::spokenName(const QString& character)
{
    if (character == QLatin1String(" "))
        return tr("word space");
    // Only a single character can be a sign. A longer item, such as a drill's word, is never
    // searched for signs and is just put in capitals.
    if (character.size() == 1) {
        for (const SignName& s : SignNames)
            if (s.sign == character.at(0))
                return tr(s.name);
    }
    return character.toUpper();
}

ResultSummary ResultSummary::fromCheck(const CopyScore& score, LessonAdvice advice, bool randomGroups,
                                       const NewestRecognition& newest)
{
    ResultSummary r;
    r.drill_ = false;
    // The tiny addend lifts a value that floating point left just under a whole number:
    // 89.9999999999 becomes 90, while 89.9 still becomes 89.
    r.accuracy_ = int(std::floor(score.accuracy() + 1e-9));
    r.accuracyText_ = score.shownAccuracyText();
    // Missed or written as another: either way the learner did not copy it.
    // Word spaces are not a character to practise.
    QList<QPair<int, QString>> counted;
    for (auto it = score.counts().cbegin(); it != score.counts().cend(); ++it) {
        const int notCopied = it.value().missed + it.value().wrong;
        if (notCopied > 0 && it.key() != QLatin1Char(' '))
            counted.append({notCopied, QString(it.key())});
    }
    r.missed_ = mostOften(counted, MissedNamed);
    switch (advice) {
    case LessonAdvice::AddNextCharacter:
        r.advice_ = tr("you are ready for the next character");
        r.morseAdvice_ = QStringLiteral("ADD NEXT");
        break;
    case LessonAdvice::Repeat:
        r.advice_ = tr("repeat this lesson before adding a character");
        r.morseAdvice_ = QStringLiteral("REPEAT");
        break;
    case LessonAdvice::LessonComplete:
        r.advice_ = tr("every character is in the lesson");
        r.morseAdvice_ = QStringLiteral("ALL IN");
        break;
    case LessonAdvice::NoLesson:
        // Outside random groups the advice is about speed instead of the lesson. Random groups
        // that arrive here match neither branch, so both advice strings stay empty and are left
        // out of the outputs.
        if (!randomGroups && score.passes()) {
            r.advice_ = tr("try the next faster effective speed");
            r.morseAdvice_ = QStringLiteral("FASTER");
        } else if (!randomGroups) {
            r.advice_ = tr("stay at this speed until you copy 90 percent or better");
            r.morseAdvice_ = QStringLiteral("SAME SPEED");
        }
        break;
    case LessonAdvice::DrillFirst:
        r.advice_ = tr("practise %1 in Instant Recognition before adding a character")
                        .arg(spokenName(newest.character));
        // Trimming matters when the character cannot be sent in Morse: the advice is then plain
        // "DRILL" without a trailing space.
        r.morseAdvice_ = (QStringLiteral("DRILL ") + morseCharacter(newest.character)).trimmed();
        break;
    }
    return r;
}

ResultSummary ResultSummary::fromDrill(const QList<RecognitionDrill::Result>& results, int limitMilliseconds)
{
    ResultSummary r;
    r.drill_ = true;
    int attempts = 0;
    int right = 0;
    QList<QPair<int, QString>> counted;
    QStringList practise;
    for (const RecognitionDrill::Result& result : results) {
        attempts += result.attempts;
        right += result.right;
        // Two separate lists: this one ranks items by wrong answers, the next gathers all that
        // were not recognised at once. An item answered right but slowly can therefore be advised
        // for practice without being named as missed.
        if (result.attempts > result.right)
            counted.append({result.attempts - result.right, result.item});
        if (!result.recognisedAtOnce(limitMilliseconds))
            practise << result.item;
    }
    // Multiplying before the whole-number division keeps the figure: 8 right of 9 is 800 / 9 = 88,
    // where 8 / 9 first would give 0. A drill without attempts counts as 0.
    r.accuracy_ = attempts > 0 ? 100 * right / attempts : 0;
    r.accuracyText_ = QLocale().toString(r.accuracy_);
    r.missed_ = mostOften(counted, MissedNamed);
    if (practise.isEmpty()) {
        r.advice_ = tr("every character was recognised at once");
        r.morseAdvice_ = QStringLiteral("ALL FAST");
    } else {
        r.advice_ = tr("practise %1 more").arg(joinedNames(practise));
        r.morseAdvice_ = (QStringLiteral("DRILL ") + morseList(practise)).trimmed();
    }
    return r;
}

QString ResultSummary::spoken() const
{
    QString text = (drill_ ? tr("Drill accuracy %1 percent.") : tr("Accuracy %1 percent.")).arg(accuracyText_);
    if (!missed_.isEmpty())
        text += QLatin1Char(' ') + tr("Missed most: %1.").arg(joinedNames(missed_));
    if (!advice_.isEmpty())
        text += QLatin1Char(' ') + tr("Advice: %1.").arg(advice_);
    return text;
}

QString ResultSummary::morse() const
{
    QStringList words{QStringLiteral("%1 PCT").arg(accuracy_)};
    // The joined text is tested rather than missed_, because every missed item may be unsendable:
    // with only "=" missed, the MISSED part is dropped.
    const QString missed = morseList(missed_);
    if (!missed.isEmpty())
        words << QStringLiteral("MISSED ") + missed;
    if (!morseAdvice_.isEmpty())
        words << morseAdvice_;
    return words.join(QLatin1Char(' '));
}
