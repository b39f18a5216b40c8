#pragma once

#include "keying/window/TSendingPracticeForm.h"
#include "app/TrainerServices.h"
#include "practice/CharacterWeights.h"
#include "progress/ProgressModule.h"
#include "practice/window/TRecognitionForm.h"
#include "session/LessonSettings.h"
#include "session/SharedLesson.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CharacterPreview;
class FirstSessionsGuide;
class HelpPageOpener;
class IniFile;
class LessonSession;
class RandomNumber;
class ResultsAnnouncer;
class RigKeying;
class SessionJournal;
class SessionRecorder;
class SharedLessonPlayer;
class SoundOutputState;
class TextSources;
class TrainerSettings;

// The trainer without its window: the settings store, the random source, the
// lesson session, the lesson's settings, the character preview and every
// feature's flow (the session journal, the results announcer, the text
// sources and the lesson player, the recorder, rig keying, the sound output),
// made from the services and wired to the session and to each other. The
// main window shows what they emit and tells the lesson what the learner
// changes; it asks the trainer for them and owns none of them. Everything
// here runs on the user-interface thread.
class Trainer : public QObject {
    Q_OBJECT
public:
    // What the flows ask of the window that shows them; until a window is
    // given (setView) it has not been shown and starts nothing.
    struct View {
        // The window has been shown once.
        std::function<bool()> shown;
        // The lesson's character count and its largest value, as the count's
        // control holds them.
        std::function<int()> characterCount;
        std::function<int()> characterCountMaximum;
        // Word-list and text-file sessions, started by the window with its
        // controls made ready; true when the session began.
        std::function<bool(const QStringList& entries, bool oneEntryOnly)> beginWordList;
        std::function<bool(const QStringList& lines)> beginTextFile;
        // The copy display as it stands, as plain text, for the recording's copy.
        std::function<QString()> copyText;
    };

    explicit Trainer(TrainerServices services = {}, QObject* parent = nullptr);
    ~Trainer() override;
    Trainer(const Trainer&) = delete;
    Trainer& operator=(const Trainer&) = delete;

    void setView(View view) { View_ = std::move(view); }

    const TrainerServices& services() const { return Services; }
    // Why the settings start from their defaults, when the stored ones could
    // not be read or their store is no regular file; empty when they were read.
    QString settingsSetAside() const;
    TrainerSettings& settings() const { return *Settings; }
    RandomNumber& random() const { return *Random; }
    LessonSession& session() const { return *Session; }
    // The lesson the controls and the setup dialog's values make.
    LessonSettings& lessonSettings() { return Lesson; }
    const LessonSettings& lessonSettings() const { return Lesson; }
    CharacterPreview& characterPreview() const { return *Preview; }
    SessionJournal& journal() const { return *Journal; }
    ResultsAnnouncer& resultsAnnouncer() const { return *Announcer; }
    SharedLessonPlayer& lessonPlayer() const { return *Lessons; }
    TextSources& textSources() const { return *Sources; }
    SessionRecorder& recorder() const { return *Recorder; }
    RigKeying& rigKeying() const { return *Rig; }
    SoundOutputState& soundOutput() const { return *SoundOutput; }
    // The guide through the first sessions, following the session and the controls.
    FirstSessionsGuide& guide() const { return *Guide; }
    // The help page: in the desktop's browser, else in the program.
    HelpPageOpener& helpPage() const { return *Help; }
    // The about box's services: its link opens the help page as the Help menu does.
    TAboutForm::Services aboutServices() const;

    // Idle: no countdown, no session, no buffer of an earlier session still
    // out, and no file being loaded for one.
    bool isIdle() const;
    // The window is closing (beginClosing has run): nothing starts any more.
    bool closing() const { return Closing; }

    // A control's new value told to the lesson; one the session reads (all
    // but the character count and the display delay) passes the lesson in
    // too, so that its handler and the next character see the same value.
    void controlChanged(LessonSettings::Control control, int value);
    // The session takes the lesson as it stands; a shared lesson plays with
    // its own settings, whatever the controls say.
    void passParameters();
    // The stored inclusion bits made those of a lesson of `count` characters.
    void includeWholeLesson(int count);
    // A random-group session after the stored countdown; false when none started.
    bool startRandomGroups();
    // Stop: a file being loaded is let go, else the session winds down.
    void stop();

    // The weights of weak characters for the lesson as it stands, from the history.
    CharacterWeights weakCharacterWeights();
    // The lesson as the progress window and the recognition drill are given it.
    ProgressWindow::Lesson progressLesson() const;
    TRecognitionForm::Lesson drillLesson() const;
    // The drill's time limit, stored.
    void setRecognitionLimit(int milliseconds);
    // The lesson file Save Lesson writes now; problem is set when it cannot be made.
    SharedLesson lessonToSave(QString* problem);
    // Sending practice's services: the given ones, a practice kept by the
    // journal and the key read on the rig port unless they are given.
    TSendingPracticeForm::Services sendingPracticeServices() const;

    // A request from the local socket, as far as the trainer answers it:
    // "start" is checked (the window starts it), "stop" accepted, "play",
    // "record" and "lesson" done here. Empty when accepted, else the reason as
    // a clause for the client's terminal.
    QString remoteRequest(const QString& command, const QString& argument);

    // The controls' values of the lesson, kept in the store at its next flush.
    void storeControls();
    // The window closes: the sound output's opening at start does not come
    // and a file being loaded is let go.
    void beginClosing();
    // Then the rig port closes, the session shuts down and what is still
    // recorded is finished.
    void shutDown();

private:
    TrainerServices Services;
    std::unique_ptr<IniFile> IniFile_;
    std::unique_ptr<TrainerSettings> Settings;  // every key, on the trainer's own store
    std::unique_ptr<RandomNumber> Random;
    // Declared after the settings and the random source it refers to.
    std::unique_ptr<LessonSession> Session;
    LessonSettings Lesson;
    std::unique_ptr<CharacterPreview> Preview;
    std::unique_ptr<SessionJournal> Journal;
    std::unique_ptr<ResultsAnnouncer> Announcer;  // over the character preview
    // The lesson player first: the text sources hand it lesson files.
    std::unique_ptr<SharedLessonPlayer> Lessons;
    std::unique_ptr<TextSources> Sources;
    std::unique_ptr<SessionRecorder> Recorder;
    std::unique_ptr<RigKeying> Rig;
    std::unique_ptr<SoundOutputState> SoundOutput;
    std::unique_ptr<FirstSessionsGuide> Guide;
    std::unique_ptr<HelpPageOpener> Help;
    View View_;
    bool Closing = false;
    bool ShutDown = false;
};
