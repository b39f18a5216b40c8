// The text sources of the window: word lists, sample contacts and text files
// chosen in a dialog, dropped on the window or named on the command line.
#include "app/TDorvaneMainForm.h"

#include "app/PlainTextFile.h"
#include "app/ProgramFolder.h"
#include "app/TextLoader.h"
#include "app/WordList.h"
#include "store/TrainerSettings.h"
#include "widgets/SteadyLabel.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTextEdit>
#include <QUrl>

#include <cstdio>

namespace {

QString runOpenDialog(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Text Files (*.txt)"));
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
}  // namespace

void TDorvaneMainForm::ConnectTextSources()
{
    Loader = new TextLoader(this);
    setAcceptDrops(true);
    connect(WordsPopupMenu, &QMenu::aboutToShow, this, &TDorvaneMainForm::WordsPopupMenuPopup);
    connect(QSOPopupMenu, &QMenu::aboutToShow, this, &TDorvaneMainForm::QSOPopupMenuPopup);
}

// Words and sample contacts.

namespace {
QString sourceFolder(const QString& chosen)
{
    return chosen.isEmpty() ? ProgramFolder::dataFolder() : chosen;
}

// A stored choice ("\Word Files\x.txt"): the user's own file first.
QString resolveChoice(const QString& chosenFolder, const QString& stored)
{
    return ProgramFolder::resolveIn(sourceFolder(chosenFolder), ProgramFolder::userDataFolder(), stored);
}

// The files of the installed folder and the user's, the chosen one marked.
template <typename Handler>
void listTextFiles(QMenu* menu, const QString& dataFolder, const QString& folderName, const QString& chosen,
                   Handler handler)
{
    menu->clear();
    // Stored choices come in more than one form ("Word Files\x.txt",
    // "\Word Files\x.txt"): compared as the paths they name.
    const QString chosenPath = ProgramFolder::resolve(dataFolder, chosen);
    for (const QString& name :
         ProgramFolder::textFileNames(dataFolder, ProgramFolder::userDataFolder(), folderName)) {
        QAction* item = menu->addAction(ProgramFolder::menuCaption(name));
        item->setData(name);
        item->setCheckable(true);
        item->setChecked(!chosenPath.isEmpty() &&
                         ProgramFolder::resolve(dataFolder, ProgramFolder::storedChoice(folderName, name)) == chosenPath);
        QObject::connect(item, &QAction::triggered, menu, [handler, name] { handler(name); });
    }
}
}  // namespace

void TDorvaneMainForm::WordsPopupMenuPopup()
{
    listTextFiles(WordsPopupMenu, sourceFolder(TextSourceFolder), ProgramFolder::WordFolderName, Lesson.values().wordFile,
                  [this](const QString& name) { WordPopupMenuItem1Click(name); });
}

void TDorvaneMainForm::QSOPopupMenuPopup()
{
    listTextFiles(QSOPopupMenu, sourceFolder(TextSourceFolder), ProgramFolder::QsoFolderName, Lesson.values().qsoFile,
                  [this](const QString& name) { QSOPopupMenu1Click(name); });
}

void TDorvaneMainForm::WordPopupMenuItem1Click(const QString& fileName)
{
    // OneEntryOnly steers a running session's send cycle: leave it alone then.
    if (!isIdle() || Closing)
        return;
    const QString choice = ProgramFolder::storedChoice(ProgramFolder::WordFolderName, fileName);
    Lesson.setWordFile(choice);
    SourcePath = resolveChoice(TextSourceFolder, choice);
    IsWordFile = true;
    OneEntryOnly = false;
    Settings_.setCommonWordFile(choice);
    Settings_.flush();
    CommonWordsClick();
}

void TDorvaneMainForm::QSOPopupMenu1Click(const QString& fileName)
{
    if (!isIdle() || Closing)
        return;
    const QString choice = ProgramFolder::storedChoice(ProgramFolder::QsoFolderName, fileName);
    Lesson.setQsoFile(choice);
    SourcePath = resolveChoice(TextSourceFolder, choice);
    IsWordFile = false;
    OneEntryOnly = true;
    Settings_.setQsoFile(choice);
    Settings_.flush();
    CommonWordsClick();
}

QString TDorvaneMainForm::ResolvedWordFile() const
{
    return resolveChoice(TextSourceFolder, Lesson.values().wordFile);
}

void TDorvaneMainForm::ToolButton7Click()
{
    if (!isIdle() || Closing)
        return;
    const QString path = resolveChoice(TextSourceFolder, Lesson.values().wordFile);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    OneEntryOnly = false;
    IsWordFile = true;
    SourcePath = path;
    CommonWordsClick();
}

void TDorvaneMainForm::ToolButton8Click()
{
    if (!isIdle() || Closing)
        return;
    const QString path = resolveChoice(TextSourceFolder, Lesson.values().qsoFile);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    OneEntryOnly = true;
    IsWordFile = false;
    SourcePath = path;
    CommonWordsClick();
}

void TDorvaneMainForm::CommonWordsClick()
{
    // The buttons are offered only while idle with the whole lesson.
    if (!isIdle() || Closing || !FirstShowDone ||
        CharacterCountSpinEdit->value() != CharacterCountSpinEdit->maximum())
        return;
    if (SourcePath.isEmpty() || !QFileInfo::exists(SourcePath)) {
        Sent->setFocus();
        return;
    }
    if (!SoundOutputReady(nullptr)) {
        TellNoSoundOutput();
        return;
    }
    WordList::Settings settings;
    settings.wordFilter = Lesson.values().wordFilter;
    settings.maxWordLength = Lesson.values().maxWordLength;
    settings.commonWordsSize = Settings_.commonWordsSize();
    const bool isWordFile = IsWordFile;
    const bool oneEntryOnly = OneEntryOnly;
    const QString path = SourcePath;
    const TextLoader::Request request{SourcePath, isWordFile ? TextLoader::Kind::Words : TextLoader::Kind::Contacts,
                                      settings};
    LoadThen(request, [this, isWordFile, settings, oneEntryOnly, path](TextLoader::Result prepared, bool) {
        WordList::finishPrepared(prepared, isWordFile, settings, *Random);
        if (prepared.status != PlainTextFile::Status::Ok) {
            ShowMessage("Error", prepared.reason);
            Sent->setFocus();
            return QString();
        }
        // No entry left after filtering starts nothing, without a message.
        if (BeginWordListSession(prepared.entries, oneEntryOnly))
            LastSource = {SessionRecord::Mode::WordList, !isWordFile, path};
        return QString();
    });
}

QString TDorvaneMainForm::LoadThen(const TextLoader::Request& request, const LoadedUse& use)
{
    if (TextLoader::isQuick(request.path))
        return use(TextLoader::load(request), false);
    // The window stays live meanwhile; Stop or a close ends the load.
    LoadingFile = true;
    LoadingStatusBefore = StatusPanel->text();
    setSteadyText(StatusPanel, QStringLiteral("  Loading %1 ...").arg(QFileInfo(request.path).fileName()));
    ShowRunning(true, false);
    Loader->start(request, [this, use](TextLoader::Result result) {
        EndLoading();
        use(std::move(result), true);
    });
    return {};
}

void TDorvaneMainForm::EndLoading()
{
    if (!LoadingFile)
        return;
    Loader->cancel();
    LoadingFile = false;
    if (StatusPanel->text().startsWith(QStringLiteral("  Loading ")))
        setSteadyText(StatusPanel, LoadingStatusBefore);
    if (!Closing)
        ShowRunning(false, true);
}

// Text files.

void TDorvaneMainForm::SendFileClick()
{
    if (!isIdle() || Closing)
        return;
    // The dialog may move the process to the folder it showed last.
    const QString before = QDir::currentPath();
    const QString chosen = Services.openFile ? Services.openFile(this) : runOpenDialog(this);
    if (!chosen.isEmpty())
        PlayTextFile(chosen);
    QDir::setCurrent(before);
    Sent->setFocus();
}

QString TDorvaneMainForm::PlayTextFile(const QString& fileName)
{
    return LoadAndPlay(fileName, true);
}

QString TDorvaneMainForm::PlayNamedFile(const QString& fileName)
{
    if (fileName.endsWith(QStringLiteral(".") + QLatin1String(SharedLesson::Suffix), Qt::CaseInsensitive))
        return PlayLessonFile(fileName);
    DnDForm1DnDItem(fileName);
    const DropRule::Decision decision = DnDForm1.DnDFinish(
        CharacterCountSpinEdit->value(), CharacterCountSpinEdit->maximum(), isIdle() && !Closing && FirstShowDone);
    if (!decision.play)
        return decision.reason;
    return LoadAndPlay(decision.fileName, false);
}

QString TDorvaneMainForm::LoadAndPlay(const QString& fileName, bool showRefusal)
{
    // A second pair of buffers on top of a session would overrun the ring.
    if (!isIdle() || Closing)
        return QStringLiteral("A session is already running.");
    if (!FirstShowDone || CharacterCountSpinEdit->value() != CharacterCountSpinEdit->maximum())
        return QStringLiteral("Text files are played once the lesson holds every character.");
    QString noSound;
    if (!SoundOutputReady(&noSound)) {
        if (showRefusal)
            TellNoSoundOutput();
        return noSound;
    }
    // Read before the controls change, so that a refused file leaves the window idle.
    const TextLoader::Request request{fileName, TextLoader::Kind::TextFile, {}};
    return LoadThen(request, [this, showRefusal, fileName](TextLoader::Result file, bool later) {
        if (file.status != PlainTextFile::Status::Ok) {
            if (showRefusal)
                ShowMessage("Error", file.reason);
            else if (later)  // the request was answered when the load began
                ShowLoadRefusal(file.reason);
            return file.reason;
        }
        if (!BeginTextFileSession(file.entries))
            return QStringLiteral("The session could not start.");
        LastSource = {SessionRecord::Mode::TextFile, false, fileName};
        Sent->setFocus();
        return QString();
    });
}

void TDorvaneMainForm::ShowLoadRefusal(const QString& reason)
{
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    std::fflush(stderr);
    setSteadyText(StatusPanel, QStringLiteral("  ") + reason);
}

// Drop target: every dropped file reported in order, then one finish.

void TDorvaneMainForm::DnDForm1DnDItem(const QString& item)
{
    DnDForm1.DnDItem(item);
}

void TDorvaneMainForm::DnDForm1DnDFinish()
{
    const DropRule::Decision decision = DnDForm1.DnDFinish(
        CharacterCountSpinEdit->value(), CharacterCountSpinEdit->maximum(), isIdle() && !Closing && FirstShowDone);
    // A lesson file plays whatever the lesson holds; a refusal is said.
    if (DnDForm1.DroppedFileName().endsWith(QStringLiteral(".") + QLatin1String(SharedLesson::Suffix), Qt::CaseInsensitive)) {
        const QString refusal = PlayLessonFile(DnDForm1.DroppedFileName());
        if (!refusal.isEmpty())
            ShowMessage("Open Lesson", refusal);
        return;
    }
    // Anything but a text file with the whole lesson is ignored without a word.
    if (decision.play)
        PlayTextFile(decision.fileName);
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
