// Recording: the "Record Audio File" dialog, the MP3 help and the status
// line, over the session's recorder.
#include "app/TDorvaneMainForm.h"

#include "platform/Mp3EncoderLibrary.h"
#include "recorder/SessionRecorder.h"
#include "recording/TMP3RecordingForm.h"
#include "widgets/TRadioGroup.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTextEdit>
#include <QSpinBox>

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
    if (Recorder->mp3Available()) {
        WaveSaveDialog->setNameFilters({WavFilter, Mp3Filter});
        WaveSaveDialog->selectNameFilter(Mp3Filter);
    } else {
        WaveSaveDialog->setNameFilter(WavFilter);
    }
    // The extension the name will get, so that the overwrite question is
    // asked about the file that will really be written.
    WaveSaveDialog->setDefaultSuffix(Recorder->mp3Available() ? "mp3" : "wav");
    connect(WaveSaveDialog, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        WaveSaveDialog->setDefaultSuffix(filter == Mp3Filter ? "mp3" : "wav");
    });
}

void TDorvaneMainForm::ConnectRecording()
{
    MP3RecordingForm = new TMP3RecordingForm(this);
    Recorder = std::make_unique<SessionRecorder>(*Session, [this] {
        // Saved as plain text, as the copy display holds it.
        PlainTextMode = true;
        Sent->setAcceptRichText(false);
        return CopyText();
    });
    connect(Recorder.get(), &SessionRecorder::StatusChanged, this, &TDorvaneMainForm::ShowRecordingStatus);
    connect(Recorder.get(), &SessionRecorder::ErrorDue, this, [this](const QString& caption, const QString& text) {
        if (!Closing)
            ShowMessage(caption, text, true);
    });
}

void TDorvaneMainForm::LookForMp3EncoderHook()
{
    const bool found = Recorder->lookForEncoder(Services.encoderLookup);
    MP3RecordingForm->SetEncoderFound(found, QString::fromLatin1(Mp3EncoderLibrary::DefaultFileName),
                                      Recorder->encoderProblem());
    if (found && WaveSaveDialog) {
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
    if (Recorder->mp3Available()) {
        WaveSaveDialog->selectNameFilter(Mp3Filter);
        WaveSaveDialog->setDefaultSuffix("mp3");
    }
    const QString lastFolder = Recorder->lastFolder();
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        WaveSaveDialog->setDirectory(lastFolder);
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
        const bool mp3 = choice.filterIndex == 1 && Recorder->mp3Available();
        const RecordingName::Kind kind = mp3 ? RecordingName::Kind::Mp3 : RecordingName::Kind::Wav;
        const bool armed = Recorder->arm(choice.fileName, kind, !isIdle()).isEmpty();
        if (armed && sessionRan && isIdle())
            ShowMessage("Record Audio File",
                        QStringLiteral("The session ended while the file was being chosen. The recording "
                                       "to %1 takes the next session.")
                            .arg(QFileInfo(Recorder->armedFile(kind)).fileName()));
    }
    QDir::setCurrent(folder);
}

void TDorvaneMainForm::ShowRecordingStatus(const RecordingStatus& status)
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
    const QString text = status.text();
    // A long folder is cut from its start, so the file names stay whole.
    const QFontMetrics metrics = RecordingPanel->fontMetrics();
    const int room = qMax(120, width() / 2 - metrics.horizontalAdvance(status.lead + status.tail));
    RecordingPanel->setText(status.lead + metrics.elidedText(status.folder, Qt::ElideLeft, room) + status.tail);
    RecordingPanel->setToolTip(status.details);
    RecordingPanel->setAccessibleName(text);
    RecordingPanel->setAccessibleDescription(status.details);
    RecordingPanel->setVisible(!text.isEmpty());
}

void TDorvaneMainForm::ShowMp3RecordingHelp()
{
    // Asked for from the about box: centred over it.
    QWidget* over = QApplication::activeModalWidget();
    MP3RecordingForm->ExecOver(over && over != MP3RecordingForm ? over : this);
}
