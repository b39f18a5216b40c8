// The text sources, lesson files and recording as the window offers them:
// the Words and QSO's buttons with their menus, the open dialog and drops on
// the window, Save Lesson and Open Lesson, and the "Record Audio File"
// dialog, the MP3 help and the status line. The trainer's TextSources,
// SharedLessonPlayer and SessionRecorder do the rest; the window shows what
// they emit.
#include "app/TDorvaneMainForm.h"

#include "platform/Mp3EncoderLibrary.h"
#include "recorder/SessionRecorder.h"
#include "recording/window/TMP3RecordingForm.h"
#include "signal/MorseCode.h"
#include "soundoutput/SoundOutputState.h"
#include "sources/LessonFileSaver.h"
#include "sources/ProgramFolder.h"
#include "sources/SharedLessonPlayer.h"
#include "sources/TextSources.h"
#include "widgets/HiddenCommandKeys.h"
#include "widgets/StatusNotes.h"
#include "widgets/SteadyLabel.h"
#include "widgets/TRadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>
#include <QUrl>

#include <cstdio>

namespace {

QString wavFilter() { return TDorvaneMainForm::tr("Audio WAV Files (*.wav)"); }
QString mp3Filter() { return TDorvaneMainForm::tr("MP3 Audio Files (*.mp3)"); }

QString runOpenDialog(QWidget* parent)
{
    QFileDialog dialog(parent, TDorvaneMainForm::tr("Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(TDorvaneMainForm::tr("Text Files (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The local files of a drag, in drop order.
QStringList localFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files << url.toLocalFile();
    return files;
}

// Each file in drop order, then one finish once the drop is over, so that
// the source is not kept waiting on a file being read or a box being shown.
void reportDrop(TDorvaneMainForm* window, const QStringList& files)
{
    for (const QString& file : files)
        window->DnDForm1DnDItem(file);
    QMetaObject::invokeMethod(window, &TDorvaneMainForm::DnDForm1DnDFinish, Qt::QueuedConnection);
}

// A menu's files, the chosen one marked.
template <typename Handler>
void listTextFiles(QMenu* menu, const QList<TextSources::MenuEntry>& entries, Handler handler)
{
    menu->clear();
    for (const TextSources::MenuEntry& entry : entries) {
        QAction* item = menu->addAction(ProgramFolder::menuCaption(entry.fileName));
        item->setData(entry.fileName);
        item->setCheckable(true);
        item->setChecked(entry.chosen);
        const QString name = entry.fileName;
        QObject::connect(item, &QAction::triggered, menu, [handler, name] { handler(name); });
    }
}

}  // namespace

void TDorvaneMainForm::ConnectTextSources()
{
    Trainer::View view;
    view.shown = [this] { return FirstShowDone; };
    view.characterCount = [this] { return CharacterCountSpinEdit->value(); };
    view.characterCountMaximum = [this] { return CharacterCountSpinEdit->maximum(); };
    view.beginWordList = [this](const QStringList& entries, bool oneEntryOnly) {
        return BeginWordListSession(entries, oneEntryOnly);
    };
    view.beginTextFile = [this](const QStringList& lines) { return BeginTextFileSession(lines); };
    view.copyText = [this] {
        // Saved as plain text, as the copy display holds it.
        Sent->setAcceptRichText(false);
        return CopyText();
    };
    trainer_.setView(std::move(view));

    TextSources* sources = &trainer_.textSources();
    connect(sources, &TextSources::MessageDue, this,
            [this](const QString& caption, const QString& text) { ShowMessage(caption, text); });
    connect(sources, &TextSources::NoSoundOutput, &trainer_.soundOutput(), &SoundOutputState::tellNotReady);
    connect(sources, &TextSources::CopyFocusDue, this, [this] { Sent->setFocus(); });
    // The status line while a large file loads, and the one it replaced.
    auto statusBefore = std::make_shared<QString>();
    connect(sources, &TextSources::LoadingStarted, this, [this, statusBefore](const QString& fileName) {
        *statusBefore = StatusPanel->text();
        setSteadyText(StatusPanel, QStringLiteral("  ") + tr("Loading %1 ...").arg(fileName));
        ShowRunning(true, false);
    });
    connect(sources, &TextSources::LoadingEnded, this, [this, statusBefore] {
        if (StatusPanel->text().startsWith(QStringLiteral("  ") + tr("Loading %1 ...").section(QStringLiteral("%1"), 0, 0)))
            setSteadyText(StatusPanel, *statusBefore);
        if (!trainer_.closing())
            ShowRunning(false, true);
    });
    connect(sources, &TextSources::LoadRefused, this, [this](const QString& reason) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        std::fflush(stderr);
        setSteadyText(StatusPanel, QStringLiteral("  ") + reason);
    });

    // Hidden while the lesson is partial, Text File, Words and QSO's say why on the status line.
    HiddenCommandKeys::answer(this, {toolActions_[1], toolActions_[2], toolActions_[3]},
                              [this] { HintPanel->setText(trainer_.textSources().wholeLessonNeeded()); });
    setAcceptDrops(true);
    connect(WordsPopupMenu, &QMenu::aboutToShow, this, &TDorvaneMainForm::WordsPopupMenuPopup);
    connect(QSOPopupMenu, &QMenu::aboutToShow, this, &TDorvaneMainForm::QSOPopupMenuPopup);

    // A lesson file plays with its own settings, the window's controls left as they are; the status line says so.
    SharedLessonPlayer* player = &trainer_.lessonPlayer();
    connect(player, &SharedLessonPlayer::LessonStarted, this, [this] {
        CharacterCountSpinEdit->setEnabled(false);
        HintPanel->setText(trainer_.lessonPlayer().playingNotice());
        Sent->setFocus();
    });
    // The window's own table, lesson and controls again.
    connect(player, &SharedLessonPlayer::LessonEnded, this, [this] {
        LoadCharacterTable();
        BuildCharacterList();
        RendererOptions::Chirp = ChirpCheckBox->isChecked();
        trainer_.passParameters();
    });

    // Recording: its line under the copy area, whole.
    MP3RecordingForm = new TMP3RecordingForm(this);
    SessionRecorder* recorder = &trainer_.recorder();
    connect(recorder, &SessionRecorder::StatusChanged, this, [this](const RecordingStatus& status) {
        StatusNotes::showRecording(RecordingPanel, status.text(), status.details);
    });
    connect(recorder, &SessionRecorder::ErrorDue, this, [this](const QString& caption, const QString& text) {
        if (!trainer_.closing())
            ShowMessage(caption, text, true);
    });
}

// Words and sample contacts.

void TDorvaneMainForm::WordsPopupMenuPopup()
{
    listTextFiles(WordsPopupMenu, trainer_.textSources().menuEntries(TextSources::List::Words),
                  [this](const QString& name) { WordPopupMenuItem1Click(name); });
}

void TDorvaneMainForm::QSOPopupMenuPopup()
{
    listTextFiles(QSOPopupMenu, trainer_.textSources().menuEntries(TextSources::List::Contacts),
                  [this](const QString& name) { QSOPopupMenu1Click(name); });
}

void TDorvaneMainForm::WordPopupMenuItem1Click(const QString& fileName)
{
    trainer_.textSources().chooseFile(TextSources::List::Words, fileName);
}

void TDorvaneMainForm::QSOPopupMenu1Click(const QString& fileName)
{
    trainer_.textSources().chooseFile(TextSources::List::Contacts, fileName);
}

void TDorvaneMainForm::ToolButton7Click()
{
    trainer_.textSources().playChoice(TextSources::List::Words);
}

void TDorvaneMainForm::ToolButton8Click()
{
    trainer_.textSources().playChoice(TextSources::List::Contacts);
}

void TDorvaneMainForm::CommonWordsClick()
{
    trainer_.textSources().playSource();
}

// Text files.

void TDorvaneMainForm::SendFileClick()
{
    if (!trainer_.isIdle() || trainer_.closing())
        return;
    // The dialog may move the process to the folder it showed last.
    const QString before = QDir::currentPath();
    const QString chosen = trainer_.services().openFile ? trainer_.services().openFile(this) : runOpenDialog(this);
    if (!chosen.isEmpty())
        trainer_.textSources().PlayTextFile(chosen);
    QDir::setCurrent(before);
    Sent->setFocus();
}

// Drop target: every dropped file reported in order, then one finish.

void TDorvaneMainForm::DnDForm1DnDItem(const QString& item)
{
    trainer_.textSources().DropItem(item);
}

void TDorvaneMainForm::DnDForm1DnDFinish()
{
    trainer_.textSources().DropFinished();
}

void TDorvaneMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (localFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void TDorvaneMainForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (localFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void TDorvaneMainForm::dropEvent(QDropEvent* event)
{
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    reportDrop(this, files);
}

// Shared lessons: Save Lesson writes the session as it stands to a lesson
// file, Open Lesson plays one exactly as it was written.

void TDorvaneMainForm::saveLesson()
{
    QString problem;
    const SharedLesson lesson = trainer_.lessonToSave(&problem);
    if (!problem.isEmpty()) {
        ShowMessage(tr("Save Lesson"), problem);
        return;
    }
    LessonFileSaver saver(trainer_.settings());
    const QString suggested = saver.suggestedPath(lesson);
    const QString fileName =
        trainer_.services().saveLessonFile
            ? trainer_.services().saveLessonFile(this, suggested)
            : QFileDialog::getSaveFileName(this, tr("Save Lesson"), suggested, tr("Lesson Files (*.lesson)"));
    if (fileName.isEmpty())
        return;
    const LessonFileSaver::Saved saved = saver.save(lesson, fileName);
    if (!saved.fileName.isEmpty())
        HintPanel->setText(saved.confirmation);
    for (const QString& text : {saved.problem, saved.handOn})
        if (!text.isEmpty())
            ShowMessage(tr("Save Lesson"), text);
}

void TDorvaneMainForm::openLesson()
{
    const QString fileName = trainer_.services().openLessonFile
                                 ? trainer_.services().openLessonFile(this)
                                 : QFileDialog::getOpenFileName(this, tr("Open Lesson"), QString(),
                                                                tr("Lesson Files (*.lesson)"));
    if (fileName.isEmpty())
        return;
    const QString refusal = trainer_.textSources().PlayLessonFile(fileName);
    if (!refusal.isEmpty())
        ShowMessage(tr("Open Lesson"), refusal);
}

// Recording.

// MP3 is offered once the encoder has been found.
void TDorvaneMainForm::LookForMp3EncoderHook()
{
    const bool found = trainer_.recorder().lookForEncoder(trainer_.services().encoderLookup);
    MP3RecordingForm->SetEncoderFound(found, QString::fromLatin1(Mp3EncoderLibrary::DefaultFileName),
                                      trainer_.recorder().encoderProblem());
    if (found && WaveSaveDialog) {
        WaveSaveDialog->setNameFilters({wavFilter(), mp3Filter()});
        WaveSaveDialog->selectNameFilter(mp3Filter());
        WaveSaveDialog->setDefaultSuffix("mp3");
    }
}

void TDorvaneMainForm::RecordAudioFile1Click()
{
    // Made when first asked for: a file dialog costs its icons, its file
    // system model and a thread, which a start need not pay.
    if (!WaveSaveDialog) {
        WaveSaveDialog = new QFileDialog(this, tr("Create Audio File"));
        WaveSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
        WaveSaveDialog->setFileMode(QFileDialog::AnyFile);
        // MP3 is offered when the encoder has been found.
        if (trainer_.recorder().mp3Available()) {
            WaveSaveDialog->setNameFilters({wavFilter(), mp3Filter()});
            WaveSaveDialog->selectNameFilter(mp3Filter());
        } else {
            WaveSaveDialog->setNameFilter(wavFilter());
        }
        // The extension the name will get, so that the overwrite question is
        // asked about the file that will really be written.
        WaveSaveDialog->setDefaultSuffix(trainer_.recorder().mp3Available() ? "mp3" : "wav");
        connect(WaveSaveDialog, &QFileDialog::filterSelected, this, [this](const QString& filter) {
            WaveSaveDialog->setDefaultSuffix(filter == mp3Filter() ? "mp3" : "wav");
        });
    }
    const int effectiveItem = qMax(0, CodeSpeedRadioGroup->ItemIndex());
    // MP3 first every time the encoder is there, whatever was chosen last;
    // the folder is the one last recorded to.
    SessionRecorder& recorder = trainer_.recorder();
    if (recorder.mp3Available()) {
        WaveSaveDialog->selectNameFilter(mp3Filter());
        WaveSaveDialog->setDefaultSuffix("mp3");
    }
    const QString lastFolder = recorder.lastFolder();
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        WaveSaveDialog->setDirectory(lastFolder);
    WaveSaveDialog->selectFile(RecordingName::defaultName(
        CharacterCountSpinEdit->value(), trainer_.lessonSettings().characterWpm(),
        CodeSpeedRadioGroup->ItemCaption(effectiveItem).toInt()));
    const QString folder = QDir::currentPath();
    // The dialog runs its own loop and the session goes on meanwhile: it may
    // end before a name is chosen.
    const bool sessionRan = !trainer_.isIdle();

    SaveChoice choice;
    if (trainer_.services().saveDialog) {
        choice = trainer_.services().saveDialog(*WaveSaveDialog);
    } else if (WaveSaveDialog->exec() == QDialog::Accepted && !WaveSaveDialog->selectedFiles().isEmpty()) {
        choice.accepted = true;
        choice.fileName = WaveSaveDialog->selectedFiles().first();
        choice.filterIndex = int(WaveSaveDialog->nameFilters().indexOf(WaveSaveDialog->selectedNameFilter()));
    }
    if (choice.accepted && !choice.fileName.isEmpty()) {
        const bool mp3 = choice.filterIndex == 1 && recorder.mp3Available();
        const RecordingName::Kind kind = mp3 ? RecordingName::Kind::Mp3 : RecordingName::Kind::Wav;
        const bool armed = recorder.arm(choice.fileName, kind, !trainer_.isIdle()).isEmpty();
        if (armed && sessionRan && trainer_.isIdle())
            ShowMessage(tr("Record Audio File"),
                        tr("The session ended while the file was being chosen. The recording "
                                       "to %1 takes the next session.")
                            .arg(QFileInfo(recorder.armedFile(kind)).fileName()));
    }
    QDir::setCurrent(folder);
}

void TDorvaneMainForm::ShowMp3RecordingHelp()
{
    // Asked for from the about box: centred over it.
    QWidget* over = QApplication::activeModalWidget();
    MP3RecordingForm->ExecOver(over && over != MP3RecordingForm ? over : this);
}
