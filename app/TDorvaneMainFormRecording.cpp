// Recording: arming from the "Record Audio File" dialog or by name, the hook
// per queued buffer, the end at session end, and the encoder look-up.
#include "app/TDorvaneMainForm.h"

#include "platform/Mp3EncoderLibrary.h"
#include "recording/RegularFile.h"
#include "recording/TMP3RecordingForm.h"
#include "widgets/TRadioGroup.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTextEdit>
#include <QSpinBox>
#include <QTimer>

namespace {

const QString WavFilter = QStringLiteral("Audio WAV Files (*.wav)");
const QString Mp3Filter = QStringLiteral("MP3 Audio Files (*.mp3)");

}  // namespace

void TDorvaneMainForm::CreateWaveSaveDialog()
{
    // Made when first asked for: a file dialog costs its icons, its file
    // system model and a thread, which a start need not pay.
    if (WaveSaveDialog)
        return;
    WaveSaveDialog = new QFileDialog(this, "Create Audio File");
    WaveSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    WaveSaveDialog->setFileMode(QFileDialog::AnyFile);
    // MP3 is offered when the encoder has been found.
    if (Recording.mp3Available()) {
        WaveSaveDialog->setNameFilters({WavFilter, Mp3Filter});
        WaveSaveDialog->selectNameFilter(Mp3Filter);
    } else {
        WaveSaveDialog->setNameFilter(WavFilter);
    }
    // The extension the name will get, so that the overwrite question is
    // asked about the file that will really be written.
    WaveSaveDialog->setDefaultSuffix(Recording.mp3Available() ? "mp3" : "wav");
    connect(WaveSaveDialog, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        WaveSaveDialog->setDefaultSuffix(filter == Mp3Filter ? "mp3" : "wav");
    });
}

void TDorvaneMainForm::CreateRecordingDialogs()
{
    MP3RecordingForm = new TMP3RecordingForm(this);
    // A session that starts takes the armed recording; one that starts
    // without makes the last "Saved ..." line old news.
    connect(Session.get(), &LessonSession::RunningChanged, this, [this](bool running, bool) {
        if (!running)
            return;
        if (!ArmedWavFile.isEmpty() || !ArmedMp3File.isEmpty())
            ShowArmedRecording();
        else if (RecordingPanel && !RecordingPanel->text().isEmpty())
            ShowRecordingStatus({}, {}, {}, {});
    });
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
    MP3RecordingForm->SetEncoderFound(encoder.complete(), QString::fromLatin1(Mp3EncoderLibrary::DefaultFileName));
    if (!encoder.complete())
        return;
    Recording.setEncoder(encoder);
    if (WaveSaveDialog) {
        WaveSaveDialog->setNameFilters({WavFilter, Mp3Filter});
        WaveSaveDialog->selectNameFilter(Mp3Filter);
        WaveSaveDialog->setDefaultSuffix("mp3");
    }
}

void TDorvaneMainForm::RecordAudioFile1Click()
{
    CreateWaveSaveDialog();
    const int effectiveItem = qMax(0, CodeSpeedRadioGroup->ItemIndex());
    // MP3 first every time the encoder is there, whatever was chosen last;
    // the folder is the one last recorded to.
    if (Recording.mp3Available()) {
        WaveSaveDialog->selectNameFilter(Mp3Filter);
        WaveSaveDialog->setDefaultSuffix("mp3");
    }
    if (!LastRecordingFolder.isEmpty() && QFileInfo(LastRecordingFolder).isDir())
        WaveSaveDialog->setDirectory(LastRecordingFolder);
    WaveSaveDialog->selectFile(RecordingName::defaultName(
        CharacterCountSpinEdit->value(), Lesson.characterWpm(),
        CodeSpeedRadioGroup->ItemCaption(effectiveItem).toInt()));
    const QString folder = QDir::currentPath();
    // The dialog runs its own loop and the session goes on meanwhile: it may
    // end before a name is chosen.
    const bool sessionRan = !isIdle();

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
        const bool armed =
            ArmRecording(choice.fileName, mp3 ? RecordingName::Kind::Mp3 : RecordingName::Kind::Wav).isEmpty();
        if (armed && sessionRan && isIdle())
            ShowMessage("Record Audio File",
                        QStringLiteral("The session ended while the file was being chosen. The recording "
                                       "to %1 takes the next session.")
                            .arg(QFileInfo(mp3 ? ArmedMp3File : ArmedWavFile).fileName()));
    }
    QDir::setCurrent(folder);
}

QString TDorvaneMainForm::ArmRecording(const QString& chosenName, RecordingName::Kind kind)
{
    const RecordingName::Names names = RecordingName::resolve(chosenName, kind);
    // Set whenever a name was confirmed, also when the MP3 target fails.
    CopyTextFile = names.copyTextFile;
    LastRecordingFolder = QFileInfo(names.audioFile).absolutePath();
    if (kind == RecordingName::Kind::Wav) {
        Recording.armWav(names.audioFile);
        ArmedWavFile = Recording.wavTarget() && Recording.wavTarget()->isOpen() ? names.audioFile : QString();
        ShowArmedRecording();
        return {};
    }
    QString error;
    switch (Recording.armMp3(names.audioFile, &error)) {
    case Mp3Target::OpenResult::Opened:
        ArmedMp3File = names.audioFile;
        ShowArmedRecording();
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
    bool copySaved = false;
    if (!CopyTextFile.isEmpty()) {
        PlainTextMode = true;
        Sent->setAcceptRichText(false);
        // Beside the recording and as safe to open: never a FIFO or a device.
        const RegularFile::Created created = RegularFile::create(CopyTextFile);
        QFile file;
        if (created.handle >= 0) {
            if (file.open(created.handle, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle))
                copySaved = file.write(CopyText().toLatin1() + '\n') >= 0 && file.flush();
            else
                RegularFile::close(created.handle);
        }
        if (!copySaved)
            CopyTextFile.clear();
    }
    ShowSavedRecording(problem, copySaved);
    CopyTextFile.clear();
}

namespace {

// A path as a person reads it: the home folder as "~".
QString shownPath(const QString& path)
{
    const QString home = QDir::homePath();
    const QString native = QDir::cleanPath(path);
    if (native == home)
        return QStringLiteral("~");
    if (native.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + native.mid(home.size());
    return QDir::toNativeSeparators(native);
}

}  // namespace

void TDorvaneMainForm::ShowRecordingStatus(const QString& lead, const QString& folder, const QString& tail,
                                           const QString& details)
{
    if (!RecordingPanel) {
        RecordingPanel = new QLabel(StatusBar1);
        RecordingPanel->setObjectName("RecordingPanel");
        RecordingPanel->setTextFormat(Qt::PlainText);
        // Its own font: the status bar's grows once a session counts, and
        // the cut below is measured in this one.
        RecordingPanel->setFont(font());
        StatusBar1->addPermanentWidget(RecordingPanel);
    }
    const QString text = lead + folder + tail;
    // A long folder is cut from its start, so the file names stay whole.
    const QFontMetrics metrics = RecordingPanel->fontMetrics();
    const int room = qMax(120, width() / 2 - metrics.horizontalAdvance(lead + tail));
    RecordingPanel->setText(lead + metrics.elidedText(folder, Qt::ElideLeft, room) + tail);
    RecordingPanel->setToolTip(details);
    RecordingPanel->setAccessibleName(text);
    RecordingPanel->setAccessibleDescription(details);
    RecordingPanel->setVisible(!text.isEmpty());
}

void TDorvaneMainForm::ShowArmedRecording()
{
    // With both armed the WAV file takes the audio.
    const QString file = !ArmedWavFile.isEmpty() ? ArmedWavFile : ArmedMp3File;
    if (file.isEmpty()) {
        ShowRecordingStatus({}, {}, {}, {});
        return;
    }
    const QFileInfo info(file);
    ShowRecordingStatus(QStringLiteral("Recording to "), shownPath(info.absolutePath()), QDir::separator() + info.fileName(),
                        isIdle() ? QStringLiteral("The next session is recorded to %1.").arg(file)
                                 : QStringLiteral("This session is recorded to %1.").arg(file));
}

void TDorvaneMainForm::ShowSavedRecording(const QString& problem, bool copySaved)
{
    QStringList files;
    for (const QString& file : {ArmedWavFile, ArmedMp3File})
        if (!file.isEmpty())
            files << file;
    ArmedWavFile.clear();
    ArmedMp3File.clear();
    if (copySaved)
        files << CopyTextFile;
    if (files.isEmpty()) {
        ShowRecordingStatus({}, {}, {}, {});
        return;
    }
    QStringList names;
    for (const QString& file : std::as_const(files))
        names << QFileInfo(file).fileName();
    const QString last = names.takeLast();
    const QString listed = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    const QString folder = QFileInfo(files.first()).absolutePath();
    if (!problem.isEmpty()) {
        ShowRecordingStatus(QStringLiteral("Recording incomplete: %1 in ").arg(listed), shownPath(folder), {},
                            problem);
        return;
    }
    ShowRecordingStatus(QStringLiteral("Saved %1 in ").arg(listed), shownPath(folder), {},
                        QStringLiteral("Saved in %1: %2").arg(QDir::toNativeSeparators(folder), listed));
}

void TDorvaneMainForm::FinishRecordingAtClose()
{
    // An armed recording that no session used is finished too, so no file is
    // left half written and no encoder stream open.
    Recording.end();
}

void TDorvaneMainForm::ShowMp3RecordingHelp()
{
    // Asked for from the about box: centred over it.
    QWidget* over = QApplication::activeModalWidget();
    MP3RecordingForm->ExecOver(over && over != MP3RecordingForm ? over : this);
}

void TDorvaneMainForm::ShowError(const QString& caption, const QString& text)
{
    if (Closing)
        return;
    ShowMessage(caption, text, true);
}
