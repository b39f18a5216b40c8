#pragma once

#include "practice/CharacterWeights.h"
#include "session/SessionParameters.h"
#include "session/SessionRecord.h"
#include "session/SharedLesson.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class LessonSession;

// Plays lesson files: a lesson file's session runs with the file's own
// characters, settings, seed and text source, whatever the window's controls
// say, and when it is over the window's own lesson applies again. It also
// keeps what the last session played, so that Save Lesson can name that
// source. Plain QtCore, on the session's thread.
class SharedLessonPlayer : public QObject {
    Q_OBJECT
public:
    // What the player asks of the window that shows the session.
    struct Window {
        // Nothing runs, loads or closes.
        std::function<bool()> idle;
        // The window has been shown once.
        std::function<bool()> shown;
        // The sound output is open (it may be opened once more for this);
        // false, with the reason, when it is not.
        std::function<bool(QString* reason)> soundReady;
    };

    SharedLessonPlayer(LessonSession& session, Window window, QObject* parent = nullptr);

    // Plays a lesson file; empty when it started, else why not. A word list
    // or contact file the lesson names is looked for beside the lesson file,
    // then in listFolder's "Word Files" or "QSO Files".
    QString PlayLessonFile(const QString& fileName, const QString& listFolder);
    bool playsLesson() const { return PlayingLesson.has_value(); }
    // While one plays, that it plays with its own settings, for the status
    // line: "Playing club.lesson with its own settings: random groups of 12
    // characters at 25 wpm (18 effective) ...". Empty when none plays.
    QString playingNotice() const;
    // The settings of the lesson playing; only while playsLesson().
    const SessionParameters& lessonParameters() const { return PlayingLesson->parameters; }

    // The window has shown the session running or not: a lesson that is over
    // gives way, at the next turn of the event loop, to the window's own.
    void RunningShown(bool running);
    // Leaves the lesson's table, weights and settings behind (LessonEnded).
    void EndSharedLesson();

    // What a session played: random groups (the default), or the text file,
    // word list or contact file at path.
    struct PlayedSource {
        SessionRecord::Mode mode = SessionRecord::Mode::RandomGroups;
        bool sampleContact = false;
        QString path;
    };
    // Kept at every start, for Save Lesson.
    void notePlayed(PlayedSource source) { LastSource = std::move(source); }
    const PlayedSource& lastPlayed() const { return LastSource; }

    // The lesson file Save Lesson would write now: `settings` as the window's
    // controls and settings make it (the source, seed, characters and weights
    // left empty), with what the last session played, a new seed,
    // the session's characters and, when weakWeights is given and the lesson
    // is of random groups, the weights of weak characters it returns. problem
    // is set when the played file cannot be read.
    SharedLesson CurrentLesson(SharedLesson settings, const std::function<CharacterWeights()>& weakWeights,
                               QString* problem) const;

signals:
    // A lesson file's session has started.
    void LessonStarted();
    // A lesson is over (or could not start): the window's own table, list
    // and settings are due again.
    void LessonEnded();

private:
    LessonSession& Session;
    Window Window_;
    std::optional<SharedLesson> PlayingLesson;
    QString PlayingFile;  // its file name, without the folder
    PlayedSource LastSource;
};
