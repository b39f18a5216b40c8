// The text sources of the window: the Words and QSO's buttons with their
// menus, the open dialog and drops on the window. TextSources does the rest;
// the window shows what it emits.
#include "app/TDorvaneMainForm.h"

#include "sources/ProgramFolder.h"
#include "sources/SharedLessonPlayer.h"
#include "sources/TextSources.h"
#include "store/TrainerSettings.h"
#include "widgets/SteadyLabel.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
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
    // The lesson player first: the text sources hand it lesson files.
    SharedLessonPlayer::Window player;
    player.idle = [this] { return isIdle() && !Closing; };
    player.shown = [this] { return FirstShowDone; };
    player.soundReady = [this](QString* reason) { return SoundOutputReady(reason); };
    Lessons = std::make_unique<SharedLessonPlayer>(*Session, std::move(player));

    TextSources::Window window;
    window.idle = [this] { return isIdle() && !Closing; };
    window.shown = [this] { return FirstShowDone; };
    window.characterCount = [this] { return CharacterCountSpinEdit->value(); };
    window.characterCountMaximum = [this] { return CharacterCountSpinEdit->maximum(); };
    window.soundReady = [this](QString* reason) { return SoundOutputReady(reason); };
    window.wordSettings = [this] {
        WordList::Settings settings;
        settings.wordFilter = Lesson.values().wordFilter;
        settings.maxWordLength = Lesson.values().maxWordLength;
        settings.commonWordsSize = Settings_.commonWordsSize();
        return settings;
    };
    window.beginWordList = [this](const QStringList& entries, bool oneEntryOnly) {
        return BeginWordListSession(entries, oneEntryOnly);
    };
    window.beginTextFile = [this](const QStringList& lines) { return BeginTextFileSession(lines); };
    Sources = std::make_unique<TextSources>(Settings_, *Random, *Lessons, std::move(window));

    TextSources* sources = Sources.get();
    connect(sources, &TextSources::MessageDue, this,
            [this](const QString& caption, const QString& text) { ShowMessage(caption, text); });
    connect(sources, &TextSources::NoSoundOutput, this, &TDorvaneMainForm::TellNoSoundOutput);
    connect(sources, &TextSources::CopyFocusDue, this, [this] { Sent->setFocus(); });
    // The status line while a large file loads, and the one it replaced.
    auto statusBefore = std::make_shared<QString>();
    connect(sources, &TextSources::LoadingStarted, this, [this, statusBefore](const QString& fileName) {
        *statusBefore = StatusPanel->text();
        setSteadyText(StatusPanel, QStringLiteral("  Loading %1 ...").arg(fileName));
        ShowRunning(true, false);
    });
    connect(sources, &TextSources::LoadingEnded, this, [this, statusBefore] {
        if (StatusPanel->text().startsWith(QStringLiteral("  Loading ")))
            setSteadyText(StatusPanel, *statusBefore);
        if (!Closing)
            ShowRunning(false, true);
    });
    connect(sources, &TextSources::LoadRefused, this, [this](const QString& reason) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        std::fflush(stderr);
        setSteadyText(StatusPanel, QStringLiteral("  ") + reason);
    });

    setAcceptDrops(true);
    connect(WordsPopupMenu, &QMenu::aboutToShow, this, &TDorvaneMainForm::WordsPopupMenuPopup);
    connect(QSOPopupMenu, &QMenu::aboutToShow, this, &TDorvaneMainForm::QSOPopupMenuPopup);
}

bool TDorvaneMainForm::isIdle() const
{
    return Session->isIdle() && !Sources->isLoading();
}

// Words and sample contacts.

void TDorvaneMainForm::WordsPopupMenuPopup()
{
    listTextFiles(WordsPopupMenu, Sources->menuEntries(TextSources::List::Words),
                  [this](const QString& name) { WordPopupMenuItem1Click(name); });
}

void TDorvaneMainForm::QSOPopupMenuPopup()
{
    listTextFiles(QSOPopupMenu, Sources->menuEntries(TextSources::List::Contacts),
                  [this](const QString& name) { QSOPopupMenu1Click(name); });
}

void TDorvaneMainForm::WordPopupMenuItem1Click(const QString& fileName)
{
    Sources->chooseFile(TextSources::List::Words, fileName);
}

void TDorvaneMainForm::QSOPopupMenu1Click(const QString& fileName)
{
    Sources->chooseFile(TextSources::List::Contacts, fileName);
}

void TDorvaneMainForm::ToolButton7Click()
{
    Sources->playChoice(TextSources::List::Words);
}

void TDorvaneMainForm::ToolButton8Click()
{
    Sources->playChoice(TextSources::List::Contacts);
}

void TDorvaneMainForm::CommonWordsClick()
{
    Sources->playSource();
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
        Sources->PlayTextFile(chosen);
    QDir::setCurrent(before);
    Sent->setFocus();
}

// Drop target: every dropped file reported in order, then one finish.

void TDorvaneMainForm::DnDForm1DnDItem(const QString& item)
{
    Sources->DropItem(item);
}

void TDorvaneMainForm::DnDForm1DnDFinish()
{
    Sources->DropFinished();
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
