/*
 * Turns a scored copy into advice, ruling out sessions without a lesson first, then the pass mark,
 * then lesson size.
 */
#include "progress/LessonAdvice.h"

#include "progress/CopyScore.h"

LessonAdvice adviseLesson(bool randomGroups, const CopyScore& score, int count, int maximum)
{
    if (!randomGroups || score.sentLength() == 0)
        return LessonAdvice::NoLesson;
    if (!score.passes())
        return LessonAdvice::Repeat;
    return count < maximum ? LessonAdvice::AddNextCharacter : LessonAdvice::LessonComplete;
}
