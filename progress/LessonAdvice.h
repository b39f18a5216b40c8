#pragma once

class CopyScore;

// What the check of a copy tells the learner to do next. Only random-group
// sessions follow the lesson rule: 90 % or better adds the next character.
enum class LessonAdvice {
    AddNextCharacter,  // passed, and the lesson can grow
    Repeat,            // below 90 %: repeat this lesson
    LessonComplete,    // passed with every character already in the lesson
    NoLesson,          // word, contact and text sessions, or nothing sent
};

// count: the lesson's character count now; maximum: the largest it can be.
LessonAdvice adviseLesson(bool randomGroups, const CopyScore& score, int count, int maximum);
