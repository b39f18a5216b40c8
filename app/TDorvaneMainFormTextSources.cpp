// The text sources of the window: the Words and QSO's buttons with their
// menus, the open dialog and drops on the window. The trainer's TextSources
// does the rest; the window shows what it emits.
#include "app/TDorvaneMainForm.h"

#include "sources/ProgramFolder.h"
#include "soundoutput/SoundOutputState.h"
#include "sources/TextSources.h"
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
        setSteadyText(StatusPanel, QStringLiteral("  Loading %1 ...").arg(fileName));
        ShowRunning(true, false);
    });
    connect(sources, &TextSources::LoadingEnded, this, [this, statusBefore] {
        if (StatusPanel->text().startsWith(QStringLiteral("  Loading ")))
            setSteadyText(StatusPanel, *statusBefore);
        if (!trainer_.closing())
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
