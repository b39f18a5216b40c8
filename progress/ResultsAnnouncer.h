#pragma once

#include <QObject>
#include <QString>

#include <functional>

class CharacterPreview;
class CharacterTable;
class ResultSummary;
class SpeechOutput;
class TrainerSettings;

// The end of a check or a drill told without the screen: the result's text
// goes to a notice that screen readers announce (NoticeShown), is spoken
// through speech-dispatcher (setting "Speak Results") and is sent in Morse on
// the character preview's device ("Send Results in Morse"). The speech
// client is made when it is first needed, so with speech off its library is
// never loaded. A session's start stops both and withdraws the notice.
class ResultsAnnouncer : public QObject {
    Q_OBJECT
public:
    // A result in Morse goes at the lesson's character speed, so that every
    // character sounds as the learner knows it, with the spacing of this
    // effective speed to leave time to read each one.
    static constexpr int MorseEffectiveWpm = 10;

    // The lesson a result in Morse is sent with, as it stands when the result comes.
    struct MorseLesson {
        const CharacterTable* table = nullptr;  // null: nothing may sound now (a session runs)
        int characterWpm = 25;
        int pitch = 750;
    };
    using LessonSource = std::function<MorseLesson()>;

    // settings and preview must outlive it. speechLibrary: speech-dispatcher's
    // client library, a file name or path (empty: the system's).
    ResultsAnnouncer(TrainerSettings& settings, CharacterPreview& preview, LessonSource lesson,
                     const QString& speechLibrary = {}, QObject* parent = nullptr);
    ~ResultsAnnouncer() override;

    // Shows, says and sends a result, as the settings ask.
    void announce(const ResultSummary& result);
    // The speech client; null until it is first needed.
    SpeechOutput* speech() const { return Speech; }
    // Whether results can be spoken, or why not, for the setup dialog (the
    // client is made for it).
    QString speechStatus();
    // Connects to the speech server now, so that the dialog can say whether it works.
    void prepareSpeech();

public slots:
    // A new session is not talked over.
    void sessionRunningChanged(bool running);

signals:
    void NoticeShown(const QString& text);
    void NoticeHidden();
    // The speech client's state changed: what speechStatus() says now.
    void SpeechStatusChanged(const QString& text);

private:
    SpeechOutput* ensureSpeech();

    TrainerSettings& Settings;
    CharacterPreview& Preview;
    LessonSource Lesson;
    QString SpeechLibrary;
    SpeechOutput* Speech = nullptr;  // made when first needed
    bool PlayingResults = false;     // the preview plays a result in Morse
};
