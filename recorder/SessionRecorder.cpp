/*
 * Prepares a WAV or MP3 recording for a lesson session, reports where it goes, and saves the copy
 * text beside it at the end. A name enters through arm(), or through armNamed(), which checks it
 * first and returns the reason for a refusal. Both work on targets_, which the session also holds
 * a pointer to. The session's signals drive the rest: its start updates the status, and its end
 * writes the copy text, reports the saved files and forgets the armed names. An MP3 needs
 * lookForEncoder() to have succeeded beforehand.
 */
#include "recorder/SessionRecorder.h"

#include "platform/Mp3EncoderLibrary.h"
#include "recording/RegularFile.h"
#include "session/LessonSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

namespace {

// A path as a person reads it: the home folder as "~".
QString shownPath(const QString& path)
{
    const QString home = QDir::homePath();
    const QString native = QDir::cleanPath(path);
    if (native == home)
        return QStringLiteral("~");
    // The slash is part of the test so that a neighbour with a longer name does not match: with
    // the home /home/me, /home/me/Music becomes ~/Music but /home/me2/Music stays whole.
    if (native.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + native.mid(home.size());
    return QDir::toNativeSeparators(native);
}

}  // namespace

SessionRecorder::SessionRecorder(LessonSession& session, CopyText copyText, QObject* parent)
    : QObject(parent), session_(&session), copyText_(std::move(copyText))
{
    session.SetRecording(&targets_);
    connect(&session, &LessonSession::RunningChanged, this, [this](bool running, bool) { sessionRunning(running); });
    connect(&session, &LessonSession::RecordingEnded, this, &SessionRecorder::recordingEnded);
}

// The session points at targets_, a member of this object, so the pointer is withdrawn before the
// member is destroyed.
SessionRecorder::~SessionRecorder()
{
    if (session_)
        session_->SetRecording(nullptr);
}

// A lookup function, when given, replaces loading the library. The loaded library is kept in
// library_ because the entry points lead into it and must not outlast it. An incomplete set is not
// passed on, which leaves targets_ as it was.
bool SessionRecorder::lookForEncoder(const EncoderLookup& lookup)
{
    Mp3Encoder::EntryPoints encoder;
    if (lookup) {
        encoder = lookup();
    } else {
        library_ = Mp3EncoderLibrary::load(QString(), &encoderProblem_);
        if (library_)
            encoder = library_->entryPoints();
    }
    if (!encoder.complete())
        return false;
    targets_.setEncoder(encoder);
    return true;
}

// Returns an empty text on success. A WAV file that could not be created also gives an empty text
// here; armNamed() looks at the target to find that out.
QString SessionRecorder::arm(const QString& chosenName, RecordingName::Kind kind, bool sessionUnderWay)
{
    const RecordingName::Names names = RecordingName::resolve(chosenName, kind);
    // Set whenever a name was confirmed, also when the MP3 target fails.
    copyTextFile_ = names.copyTextFile;
    lastFolder_ = QFileInfo(names.audioFile).absolutePath();
    if (kind == RecordingName::Kind::Wav) {
        targets_.armWav(names.audioFile);
        // The name is kept just when the file is really open, so the status does not announce a
        // recording that could not be started.
        armedWav_ = targets_.wavTarget() && targets_.wavTarget()->isOpen() ? names.audioFile : QString();
        showArmed(sessionUnderWay);
        return {};
    }
    QString error;
    // On failure armedMp3_ keeps its earlier value. The problem is told twice, as a signal for the
    // window and as the returned reason for the caller.
    switch (targets_.armMp3(names.audioFile, &error)) {
    case Mp3Target::OpenResult::Opened:
        armedMp3_ = names.audioFile;
        showArmed(sessionUnderWay);
        return {};
    case Mp3Target::OpenResult::EncoderFailed:
        emit ErrorDue(tr("Cannot continue with MP3 Recording"),
                      tr("Error opening MP3 encoding stream"));
        return tr("the MP3 encoding stream could not be opened");
    case Mp3Target::OpenResult::FileFailed:
        emit ErrorDue(tr("Record Audio File"),
                      tr("Cannot create file \"%1\". %2").arg(names.audioFile, error));
        return tr("cannot create %1: %2").arg(names.audioFile, error);
    }
    return {};
}

// The checks run before arm() touches anything, so a name refused by them changes no state. For
// example, "lesson.wav" is refused as relative, and "/tmp/lesson.ogg" for its extension.
QString SessionRecorder::armNamed(const QString& fileName, bool sessionUnderWay)
{
    if (fileName.isEmpty() || !QDir::isAbsolutePath(fileName))
        return tr("not an absolute path: %1").arg(fileName);
    RecordingName::Kind kind;
    if (!RecordingName::kindFromExtension(fileName, &kind))
        return tr("a recording name must end in .wav or .mp3");
    const QFileInfo info(fileName);
    if (!info.absoluteDir().exists())
        return tr("no such folder: %1").arg(info.absolutePath());
    if (info.isDir())
        return tr("%1 is a folder").arg(fileName);
    if (kind == RecordingName::Kind::Mp3 && !targets_.mp3Available())
        return tr("MP3 recording needs the LAME encoder library (%1), which was not found")
            .arg(QString::fromLatin1(Mp3EncoderLibrary::DefaultFileName));
    // A name that does not exist yet passes; something that exists and is neither a folder nor a
    // file, such as a FIFO, is refused.
    if (info.exists() && !info.isFile())
        return tr("%1 is not a regular file").arg(fileName);
    // Remembered now because arm() replaces it before it is known whether the recording can be
    // made.
    const QString earlierCopyText = copyTextFile_;
    QString reason = arm(QDir::cleanPath(fileName), kind, sessionUnderWay);
    // The dialog stays silent about a WAV file it cannot make; a request from outside is told.
    if (reason.isEmpty() && kind == RecordingName::Kind::Wav && !targets_.wavTarget()->isOpen())
        reason = tr("cannot create %1: %2").arg(fileName, targets_.wavTarget()->creationError());
    // A refused request leaves nothing armed and no copy text of its own.
    if (!reason.isEmpty()) {
        targets_.dropUncreatedWav();
        copyTextFile_ = earlierCopyText;
    }
    return reason;
}

void SessionRecorder::finishAtClose()
{
    targets_.end();
}

const QString& SessionRecorder::armedFile(RecordingName::Kind kind) const
{
    return kind == RecordingName::Kind::Mp3 ? armedMp3_ : armedWav_;
}

// A session that starts takes the armed recording; one that starts without
// makes the last "Saved ..." line old news.
void SessionRecorder::sessionRunning(bool running)
{
    if (!running)
        return;
    // The file stays the same; showing it again changes the sentence from "The next session" to
    // "This session".
    if (!armedWav_.isEmpty() || !armedMp3_.isEmpty())
        showArmed(true);
    else if (!status_.text().isEmpty())
        showStatus({});
}

// The session has finished its recording; the copy display is complete and
// saved beside it.
void SessionRecorder::recordingEnded(const QString& problem)
{
    // Told once the session has ended, not from inside its last step.
    if (!problem.isEmpty())
        QTimer::singleShot(0, this, [this, problem] { emit ErrorDue(tr("Record Audio File"), problem); });
    // Becomes true after both the write and the flush have succeeded: write() may just fill a
    // buffer, and a full disk can show itself as late as the flush.
    bool copySaved = false;
    if (!copyTextFile_.isEmpty()) {
        const QString copy = copyText_ ? copyText_() : QString();
        // Beside the recording and as safe to open: never a FIFO or a device.
        const RegularFile::Created created = RegularFile::create(copyTextFile_);
        QFile file;
        // The open handle has one owner at a time. QFile closes it once open() has succeeded; if
        // open() fails it is still ours and is closed here.
        if (created.handle >= 0) {
            if (file.open(created.handle, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
                copySaved = file.write(copy.toLatin1() + '\n') >= 0 && file.flush();
            else
                RegularFile::close(created.handle);
        }
        if (!copySaved)
            copyTextFile_.clear();
    }
    // Comes before the name is cleared, because showSaved() reads copyTextFile_ to list the copy.
    showSaved(problem, copySaved);
    copyTextFile_.clear();
}

// Stored before the signal goes out, so a slot that asks for the status gets the new one.
void SessionRecorder::showStatus(const RecordingStatus& status)
{
    status_ = status;
    emit StatusChanged(status_);
}

void SessionRecorder::showArmed(bool sessionUnderWay)
{
    // With both armed the WAV file takes the audio.
    const QString file = !armedWav_.isEmpty() ? armedWav_ : armedMp3_;
    if (file.isEmpty()) {
        showStatus({});
        return;
    }
    const QFileInfo info(file);
    // The folder and the file name are separate parts: /home/me/Music/a.wav gives "~/Music" and
    // "/a.wav". The full sentence keeps the path unshortened.
    showStatus({tr("Recording to "), shownPath(info.absolutePath()), QDir::separator() + info.fileName(),
                sessionUnderWay ? tr("This session is recorded to %1.").arg(file)
                                : tr("The next session is recorded to %1.").arg(file)});
}

void SessionRecorder::showSaved(const QString& problem, bool copySaved)
{
    QStringList files;
    for (const QString& file : {armedWav_, armedMp3_})
        if (!file.isEmpty())
            files << file;
    // Cleared here so that the next session does not count as recorded; the names still needed are
    // in files.
    armedWav_.clear();
    armedMp3_.clear();
    if (copySaved)
        files << copyTextFile_;
    if (files.isEmpty()) {
        showStatus({});
        return;
    }
    QStringList names;
    for (const QString& file : std::as_const(files))
        names << QFileInfo(file).fileName();
    // There is at least one name, as the empty case has returned above. One file is listed alone;
    // three become "a.wav, a.mp3 and a.txt".
    const QString last = names.takeLast();
    const QString listed = names.isEmpty() ? last : tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
    // The folder of the first file stands for them all in the message.
    const QString folder = QFileInfo(files.first()).absolutePath();
    if (!problem.isEmpty()) {
        showStatus({tr("Recording incomplete: %1 in ").arg(listed), shownPath(folder), {}, problem});
        return;
    }
    showStatus({tr("Saved %1 in ").arg(listed), shownPath(folder), {},
                tr("Saved in %1: %2").arg(QDir::toNativeSeparators(folder), listed)});
}
