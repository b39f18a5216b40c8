#pragma once

#include <QString>

class CopyScore;

// What the check of a copy tells the learner to do next. Only random-group
// sessions follow the lesson rule: 90 % or better adds the next character.
enum class LessonAdvice {
    AddNextCharacter,  // passed, and the lesson can grow
    Repeat,            // below 90 %: repeat this lesson
    LessonComplete,    // passed with every character already in the lesson
    NoLesson,          // word, contact and text sessions, or nothing sent
    DrillFirst,        // passed, but the newest character is not yet recognised at once
};

// The recognition drill's latest result for the lesson's newest character.
struct NewestRecognition {
    QString character;
    int attempts = 0;  // 0: never drilled, and the copy alone decides
    int right = 0;
    int medianMilliseconds = 0;
    int limitMilliseconds = 1000;
    // 90 % right in the drill and a median under the limit.
    bool recognised() const { return attempts == 0 || (10 * right >= 9 * attempts && medianMilliseconds < limitMilliseconds); }
};

// count: the lesson's character count now; maximum: the largest it can be.
// A copy that passes adds a character only once the newest one, if drilled,
// is recognised too.
LessonAdvice adviseLesson(bool randomGroups, const CopyScore& score, int count, int maximum,
                          const NewestRecognition& newest = {});
