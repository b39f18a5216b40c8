// Recording: arming from the "Record Audio File" dialog or by name, the hook
// per queued buffer, the end at session end, and the encoder look-up.
#include "app/TDorvaneMainForm.h"

#include "platform/Mp3EncoderLibrary.h"
#include "recording/RegularFile.h"
#include "recording/TMP3RecordingForm.h"
#include "widgets/TRadioGroup.h"

#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>
#include <QSpinBox>
#include <QTimer>

namespace {

const QString WavFilter = QStringLiteral("Audio WAV Files (*.wav)");
const QString Mp3Filter = QStringLiteral("MP3 Audio Files (*.mp3)");

}  // namespace

void TDorvaneMainForm::CreateRecordingDialogs()
{
    WaveSaveDialog = new QFileDialog(this, "Create Audio File");
    WaveSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    WaveSaveDialog->setFileMode(QFileDialog::AnyFile);
    WaveSaveDialog->setNameFilter(WavFilter);  // MP3 joins once the encoder is found
    // The extension the name will get, so that the overwrite question is
    // asked about the file that will really be written.
    WaveSaveDialog->setDefaultSuffix("wav");
    connect(WaveSaveDialog, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        WaveSaveDialog->setDefaultSuffix(filter == Mp3Filter ? "mp3" : "wav");
    });
    MP3RecordingForm = new TMP3RecordingForm(this);
}

void TDorvaneMainForm::LookForMp3EncoderHook()
{
    Mp3Encoder::EntryPoints encoder;
    if (Services.encoderLookup) {
        encoder = Services.encoderLookup();
    } else {
        EncoderLibrary = Mp3EncoderLibrary::load();
        if (EncoderLibrary)
            encoder = EncoderLibrary->entryPoints();
    }
    if (!encoder.complete())
        return;
    Recording.setEncoder(encoder);
    WaveSaveDialog->setNameFilters({WavFilter, Mp3Filter});
    WaveSaveDialog->selectNameFilter(Mp3Filter);
    WaveSaveDialog->setDefaultSuffix("mp3");
}

void TDorvaneMainForm::RecordAudioFile1Click()
{
    const int effectiveItem = qMax(0, CodeSpeedRadioGroup->ItemIndex());
    WaveSaveDialog->selectFile(RecordingName::defaultName(
        CharacterCountSpinEdit->value(), CharacterWpm,
        CodeSpeedRadioGroup->ItemCaption(effectiveItem).toInt()));
    const QString folder = QDir::currentPath();

    SaveChoice choice;
    if (Services.saveDialog) {
        choice = Services.saveDialog(*WaveSaveDialog);
    } else if (WaveSaveDialog->exec() == QDialog::Accepted && !WaveSaveDialog->selectedFiles().isEmpty()) {
        choice.accepted = true;
        choice.fileName = WaveSaveDialog->selectedFiles().first();
        choice.filterIndex = int(WaveSaveDialog->nameFilters().indexOf(WaveSaveDialog->selectedNameFilter()));
    }
    if (choice.accepted && !choice.fileName.isEmpty()) {
        const bool mp3 = choice.filterIndex == 1 && Recording.mp3Available();
        ArmRecording(choice.fileName, mp3 ? RecordingName::Kind::Mp3 : RecordingName::Kind::Wav);
    }
    QDir::setCurrent(folder);
}

QString TDorvaneMainForm::ArmRecording(const QString& chosenName, RecordingName::Kind kind)
{
    const RecordingName::Names names = RecordingName::resolve(chosenName, kind);
    // Set whenever a name was confirmed, also when the MP3 target fails.
    CopyTextFile = names.copyTextFile;
    if (kind == RecordingName::Kind::Wav) {
        Recording.armWav(names.audioFile);
        return {};
    }
    QString error;
    switch (Recording.armMp3(names.audioFile, &error)) {
    case Mp3Target::OpenResult::Opened:
        return {};
    case Mp3Target::OpenResult::EncoderFailed:
        ShowError("Cannot continue with MP3 Recording", "Error opening MP3 encoding stream");
        return QStringLiteral("the MP3 encoding stream could not be opened");
    case Mp3Target::OpenResult::FileFailed:
        ShowError("Record Audio File", QStringLiteral("Cannot create file \"%1\". %2").arg(names.audioFile, error));
        return QStringLiteral("cannot create %1: %2").arg(names.audioFile, error);
    }
    return {};
}

QString TDorvaneMainForm::RecordNamedFile(const QString& fileName)
{
    if (Closing)
        return QStringLiteral("the trainer is closing");
    if (fileName.isEmpty() || !QDir::isAbsolutePath(fileName))
        return QStringLiteral("not an absolute path: %1").arg(fileName);
    RecordingName::Kind kind;
    if (!RecordingName::kindFromExtension(fileName, &kind))
        return QStringLiteral("a recording name must end in .wav or .mp3");
    const QFileInfo info(fileName);
    if (!info.absoluteDir().exists())
        return QStringLiteral("no such folder: %1").arg(info.absolutePath());
    if (info.isDir())
        return QStringLiteral("%1 is a folder").arg(fileName);
    if (kind == RecordingName::Kind::Mp3 && !Recording.mp3Available())
        return QStringLiteral("MP3 recording needs the LAME encoder library (%1), which was not found")
            .arg(QString::fromLatin1(Mp3EncoderLibrary::DefaultFileName));
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 is not a regular file").arg(fileName);
    const QString earlierCopyText = CopyTextFile;
    QString reason = ArmRecording(QDir::cleanPath(fileName), kind);
    // The dialog stays silent about a WAV file it cannot make; a script is told.
    if (reason.isEmpty() && kind == RecordingName::Kind::Wav && !Recording.wavTarget()->isOpen())
        reason = QStringLiteral("cannot create %1: %2").arg(fileName, Recording.wavTarget()->creationError());
    // A refused request leaves nothing armed and no copy text of its own.
    if (!reason.isEmpty()) {
        Recording.dropUncreatedWav();
        CopyTextFile = earlierCopyText;
    }
    return reason;
}

// The session has finished its recording; the copy display is complete and
// saved beside it.
void TDorvaneMainForm::CloseRecordingHook(const QString& problem)
{
    // Told once the session has ended, not from inside its last step.
    if (!problem.isEmpty())
        QTimer::singleShot(0, this, [this, problem] { ShowError("Record Audio File", problem); });
    if (!CopyTextFile.isEmpty()) {
        PlainTextMode = true;
        Sent->setAcceptRichText(false);
        // Beside the recording and as safe to open: never a FIFO or a device.
        const RegularFile::Created created = RegularFile::create(CopyTextFile);
        QFile file;
        if (created.handle >= 0) {
            if (file.open(created.handle, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
                file.write(CopyText().toLatin1() + '\n');
            else
                RegularFile::close(created.handle);
        }
        CopyTextFile.clear();
    }
}

void TDorvaneMainForm::FinishRecordingAtClose()
{
    // An armed recording that no session used is finished too, so no file is
    // left half written and no encoder stream open.
    Recording.end();
}

void TDorvaneMainForm::ShowMp3RecordingHelp()
{
    MP3RecordingForm->exec();
}

void TDorvaneMainForm::ShowError(const QString& caption, const QString& text)
{
    if (Closing)
        return;
    ShowMessage(caption, text, true);
}
