#pragma once

#include "practice/RecognitionDrill.h"
#include "checking/LessonAdvice.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class CopyScore;

// What a checked copy or a drill ended with, for a learner who does not
// look at the screen: the accuracy, the characters (a drill's words or call
// signs) missed most and what to
// do next, in words to be spoken or read by a screen reader, and shortened
// to plain words and characters to be sent in Morse.
class ResultSummary {
    Q_DECLARE_TR_FUNCTIONS(ResultSummary)

public:
    static constexpr int MissedNamed = 3;  // characters named, most missed first

    // A checked copy. randomGroups and newest as the check was given them.
    static ResultSummary fromCheck(const CopyScore& score, LessonAdvice advice, bool randomGroups,
                                   const NewestRecognition& newest = {});
    // A finished drill; an item not recognised at once (wrong, or slow, or heard
    // again too often, or its median at the limit) is to be practised.
    static ResultSummary fromDrill(const QList<RecognitionDrill::Result>& results, int limitMilliseconds);

    int accuracyPercent() const { return accuracy_; }
    const QStringList& missedMost() const { return missed_; }  // as the lesson shows them

    // "Accuracy 92.3 percent. Missed most: Q, Y. Advice: repeat this lesson.",
    // in the interface's language. A check's accuracy reads as Check Copy
    // shows it; a drill's in whole per cent.
    QString spoken() const;
    // "92 PCT MISSED Q Y REPEAT": only characters a lesson can send, the
    // same in every language.
    QString morse() const;

    // A character as a voice should say it: letters as capitals, signs by
    // their names in the interface's language.
    static QString spokenName(const QString& character);

private:
    bool drill_ = false;    // "Drill accuracy" rather than "Accuracy"
    int accuracy_ = 0;      // whole per cent, rounded down so that 89.9 is not heard as passing
    QString accuracyText_;  // the figure spoken
    QStringList missed_;
    QString advice_;        // one sentence without its full stop, translated
    QString morseAdvice_;
};
