#pragma once

#include "recording/Mp3Encoder.h"
#include "recording/RecordingName.h"
#include "recording/RecordingTargets.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class LessonSession;
class Mp3EncoderLibrary;

// The status line of a recording: lead + folder + tail, of which a view may
// cut the folder from its start when there is no room; details for a tooltip.
// All empty: nothing to show.
struct RecordingStatus {
    QString lead;
    QString folder;
    QString tail;
    QString details;
    QString text() const { return lead + folder + tail; }
};

// Recording sessions as the trainer offers it. A recording armed under a
// chosen name takes the next session, or the running one from its next
// character; when the session ends the copy display is saved beside it as
// plain text. Arming a second one of the same kind finishes the first. The
// status line says where the armed recording goes and where the finished one
// was saved. Owns the armed targets and the encoder library they encode with.
class SessionRecorder : public QObject {
    Q_OBJECT
public:
    using EncoderLookup = std::function<Mp3Encoder::EntryPoints()>;
    // The copy display as it stands, asked for when it is saved.
    using CopyText = std::function<QString()>;

    SessionRecorder(LessonSession& session, CopyText copyText, QObject* parent = nullptr);
    ~SessionRecorder() override;

    // Looks for the encoder: lookup when given, else the library
    // (Mp3EncoderLibrary::DefaultFileName). True when MP3 can be offered.
    bool lookForEncoder(const EncoderLookup& lookup = {});
    bool mp3Available() const { return targets_.mp3Available(); }
    // Why a library that is there cannot be used (it failed to load, or
    // lacks entry points); empty when it is used or there is none.
    QString encoderProblem() const { return encoderProblem_; }

    // Arms as the save dialog does: the name as chosen, the kind its filter
    // gives. sessionUnderWay: a session runs or is being made ready, and takes
    // the recording from its next character. Empty when armed (also for a
    // WAV file that cannot be made, which records nothing), else the reason;
    // an MP3 target that cannot be made is told as ErrorDue too.
    QString arm(const QString& chosenName, RecordingName::Kind kind, bool sessionUnderWay);
    // Arms a full name whose extension gives the kind, as a request from
    // outside asks for it. Empty when armed, else the reason, and nothing is
    // armed then.
    QString armNamed(const QString& fileName, bool sessionUnderWay);
    // The trainer closes: what is still armed is finished, so no file is
    // left half written and no encoder stream open; no copy text is saved.
    void finishAtClose();

    const RecordingTargets& targets() const { return targets_; }
    // The file an armed recording of that kind goes to; empty when none.
    const QString& armedFile(RecordingName::Kind kind) const;
    // The copy display is saved here when the session ends; empty: not saved.
    const QString& copyTextFile() const { return copyTextFile_; }
    // Where the last recording was made to, for the save dialog to open in.
    const QString& lastFolder() const { return lastFolder_; }
    const RecordingStatus& status() const { return status_; }

signals:
    void StatusChanged(const RecordingStatus& status);
    // A box to show: a target that cannot be made at once, a recording that
    // went wrong once its session has ended.
    void ErrorDue(const QString& caption, const QString& text);

private:
    void sessionRunning(bool running);
    void recordingEnded(const QString& problem);
    void showStatus(const RecordingStatus& status);
    void showArmed(bool sessionUnderWay);
    void showSaved(const QString& problem, bool copySaved);

    QPointer<LessonSession> session_;
    CopyText copyText_;
    // The library outlives the targets, whose encoder calls go into it.
    std::unique_ptr<Mp3EncoderLibrary> library_;
    QString encoderProblem_;
    RecordingTargets targets_;
    QString armedWav_;  // the armed targets' files, "" when none
    QString armedMp3_;
    QString copyTextFile_;
    QString lastFolder_;
    RecordingStatus status_;
};
