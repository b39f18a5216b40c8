#pragma once

#include "commandline/CommandLine.h"
#include "sources/WordList.h"
#include "platform/VirtualOutput.h"
#include "recording/EncoderConfig.h"
#include "session/LessonSettings.h"
#include "session/SessionParameters.h"
#include "session/SharedLesson.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class FileSink;
class LessonSession;
class Mp3EncoderLibrary;
class QCoreApplication;
class QFile;
class QTemporaryFile;
class QTimer;
class RandomNumber;
class SignalWatcher;
class TrainerSettings;
namespace Mp3Stretches {
class Pipeline;
}

// `dorvane-trainer --render OUT.wav`: one LessonSession set up from the stored
// settings as the window sets itself up, under a QCoreApplication (no window,
// no platform plugin), sent through an unpaced virtual device that captures it
// to OUT, with the copy text beside it. The settings are read, never written,
// and no running trainer is asked or disturbed.
//
// A render goes through its steps in order; a step that ends it gives the
// exit status. Nothing takes OUT's place before the write step.
class LessonRenderer {
    Q_DECLARE_TR_FUNCTIONS(LessonRenderer)

public:
    // The exit status: 0 written, 1 failed (said on stderr).
    static int Run(int& argc, char** argv, const CommandLine& commandLine);

    ~LessonRenderer();
    LessonRenderer(const LessonRenderer&) = delete;
    LessonRenderer& operator=(const LessonRenderer&) = delete;

private:
    // A step's end of the render: the exit status, or nothing to go on.
    using Outcome = std::optional<int>;

    // What the render plays: the stored settings as the window takes them,
    // or a lesson file's own.
    struct Lesson {
        SessionParameters parameters;
        int displayDelay = 0;
        bool useCallbacks = false;
        bool useMfjOrder = false;
        bool chirp = false;
        int characterCount = 2;
        int pause = 1;
        WordList::Settings words;
    };

    explicit LessonRenderer(const CommandLine& commandLine);

    // The application object, the signals that end a render, the clock.
    void startApplication(int& argc, char** argv);
    // The lesson file (checked whole) or the stored settings.
    Outcome readLesson();
    // The MP3 encoder when OUT asks for one, and the partial file beside OUT.
    Outcome prepareOutput();
    // The capture, the MP3 stretches encoded while it grows, the session and its device.
    void setUpDevices();
    // The lesson's characters and the weights its groups are drawn by.
    Outcome prepareCharacters();
    // The session started on its source and run to its end.
    void run();
    // The capture checked, encoded for an MP3 lesson, and put in OUT's place with its copy text.
    Outcome write();
    // What was written, and what it took.
    int report();

    // Said on stderr as the window would show it in a box; the render has failed.
    void reportProblem(const QString& caption, const QString& text);
    bool captureFailed();
    void discard();
    int interruptedExit();

    const CommandLine& commandLine_;
    std::unique_ptr<QCoreApplication> app_;
    std::unique_ptr<SignalWatcher> signalWatcher_;
    QElapsedTimer wallClock_;

    QString out_;
    QString copyPath_;
    std::optional<SharedLesson> shared_;
    QString sharedSource_;
    bool mp3_ = false;
    std::unique_ptr<Mp3EncoderLibrary> encoderLibrary_;
    std::unique_ptr<QTemporaryFile> partial_;
    QString partialPath_;  // the capture, then the finished file until it takes OUT's place

    bool failed_ = false;
    WaveOut::VirtualOutputConfig output_;
    std::unique_ptr<TrainerSettings> settings_;
    LessonSettings::Values storedValues_;
    Lesson lesson_;
    CommandLine::Source source_ = CommandLine::Source::RandomGroups;
    QString sourcePath_;
    std::int64_t lessonMilliseconds_ = 0;
    EncoderConfig encoderConfig_;
    // The capture read for the stretches: closed only after they are done.
    std::unique_ptr<QFile> captureReader_;
    // The MP3 lesson's own temporary file beside OUT, written as it is encoded.
    QString mp3Path_;
    std::unique_ptr<FileSink> mp3Sink_;
    std::unique_ptr<Mp3Stretches::Pipeline> stretches_;
    std::unique_ptr<QTimer> feedStretches_;
    std::unique_ptr<RandomNumber> random_;
    std::unique_ptr<LessonSession> session_;

    bool started_ = false;
    QString refusal_;
    QString copyText_;
    bool tooLong_ = false;
    // A block of the capture that could not be written ends the render.
    WaveOut::CaptureFailure captureFailure_;
    std::int64_t played_ = 0;
    qint64 outBytes_ = 0;
};
