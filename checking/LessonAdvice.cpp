/*
 * Picks one piece of advice by ordered checks; the first that applies wins.
 */
#include "checking/LessonAdvice.h"

#include "checking/CopyScore.h"

LessonAdvice adviseLesson(bool randomGroups, const CopyScore& score, int count, int maximum,
                          const NewestRecognition& newest)
{
    if (!randomGroups || score.sentLength() == 0)
        return LessonAdvice::NoLesson;
    if (!score.passes())
        return LessonAdvice::Repeat;
    // Tested before the drill result, so a full lesson completes even with its newest character
    // unrecognised.
    if (count >= maximum)
        return LessonAdvice::LessonComplete;
    return newest.recognised() ? LessonAdvice::AddNextCharacter : LessonAdvice::DrillFirst;
}
