#pragma once

#include <QString>

struct SharedLesson;
class TrainerSettings;

// Save Lesson's flow around its dialog: where the dialog starts (the folder
// a lesson was last saved in while it is there, else the user's documents
// folder) and the name it offers, made after the lesson; then the file
// written, its folder kept ("Lesson Folder") and what is to be said. Plain
// QtCore, on the window's thread.
class LessonFileSaver {
public:
    explicit LessonFileSaver(TrainerSettings& settings) : Settings(settings) {}

    // "Random groups, 12 characters, 25 wpm.lesson", "1000 Common Words, 25
    // wpm (18 effective).lesson": the source, the count for random groups,
    // the speeds; no character a file name may not hold on Windows or Linux.
    static QString suggestedName(const SharedLesson& lesson);
    // Where the save dialog starts, that name in the folder.
    QString suggestedPath(const SharedLesson& lesson) const;

    // What saving the lesson as chosenName ended with: the file written
    // (chosenName with the suffix it needs), or why it could not be.
    struct Saved {
        QString fileName;      // empty when nothing was written
        QString confirmation;  // for the status line, once written
        QString problem;       // for a box: the file could not be written
        QString handOn;        // for a box: the named source to pass on beside the lesson
    };
    Saved save(const SharedLesson& lesson, const QString& chosenName);

private:
    TrainerSettings& Settings;
};
