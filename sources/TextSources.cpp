/*
 * Turns a menu choice, a named file or a drop into a session of words, contacts or text. Lists
 * pass through playSource and text files through LoadAndPlay; both question the window first and
 * then give LoadThen a request together with what to do with the result. LoadThen answers at once
 * for a small file and later, through the loader, for a large one. SourcePath, IsWordFile and
 * OneEntryOnly describe the list to play and must be set before playSource runs. Lesson files take
 * a path of their own, to SharedLessonPlayer.
 */
#include "sources/TextSources.h"

#include "session/SharedLesson.h"
#include "sources/PlainTextFile.h"
#include "sources/ProgramFolder.h"
#include "sources/SharedLessonPlayer.h"
#include "store/TrainerSettings.h"

#include <QFileInfo>

namespace {

const QString& folderName(TextSources::List list)
{
    return list == TextSources::List::Words ? ProgramFolder::WordFolderName : ProgramFolder::QsoFolderName;
}

}  // namespace

// The two choices are taken from the settings once, here, in their stored relative form;
// chooseFile later changes the member and the setting together.
TextSources::TextSources(TrainerSettings& settings, RandomNumber& random, SharedLessonPlayer& lessons, Window window,
                         QObject* parent)
    : QObject(parent), Settings(settings), Random(random), Lessons(lessons), Window_(std::move(window)),
      WordFilePath(settings.commonWordFile()), QsoFilePath(settings.qsoFile())
{
}

QString TextSources::listFolder() const
{
    return SourceFolder.isEmpty() ? ProgramFolder::dataFolder() : SourceFolder;
}

bool TextSources::wholeLesson() const
{
    return Window_.characterCount() == Window_.characterCountMaximum();
}

EightBitText::Held TextSources::held() const
{
    // This callback may be left unset, which means no characters above 127. The window's other
    // callbacks are called here without such a test.
    return Window_.heldCharacters ? Window_.heldCharacters() : EightBitText::Held();
}

// "%2" stands twice in the text, and the second arg fills both places with the maximum.
QString TextSources::wholeLessonNeeded() const
{
    return tr("Words (F6), QSO's (F7) and Text File (Ctrl+O) play once every character is in the "
              "lesson: it has %1 of %2. Raise Characters to %2 to use them.")
        .arg(Window_.characterCount())
        .arg(Window_.characterCountMaximum());
}

// Words and sample contacts.

QList<TextSources::MenuEntry> TextSources::menuEntries(List list) const
{
    const QString dataFolder = listFolder();
    // Stored choices come in more than one form ("Word Files\x.txt",
    // "\Word Files\x.txt"): compared as the paths they name.
    const QString chosenPath = ProgramFolder::resolve(dataFolder, storedChoice(list));
    QList<MenuEntry> entries;
    for (const QString& name :
         ProgramFolder::textFileNames(dataFolder, ProgramFolder::userDataFolder(), folderName(list))) {
        // Both sides are resolved against the data folder, even for a name that comes from the
        // user's folder: only the spelling is compared, so the file need not be there. An empty
        // chosenPath, from a choice missing or refused, marks no entry.
        entries.append({name, !chosenPath.isEmpty() &&
                                  ProgramFolder::resolve(dataFolder, ProgramFolder::storedChoice(folderName(list), name)) ==
                                      chosenPath});
    }
    return entries;
}

QString TextSources::resolvedChoice(List list) const
{
    // The user's own file first.
    return ProgramFolder::resolveIn(listFolder(), ProgramFolder::userDataFolder(), storedChoice(list));
}

void TextSources::chooseFile(List list, const QString& fileName)
{
    // OneEntryOnly steers a running session's send cycle: leave it alone then.
    if (!Window_.idle())
        return;
    // A reference, so the assignment below changes the member itself. That has to come before
    // resolvedChoice, which works from the stored choice.
    QString& choice = list == List::Words ? WordFilePath : QsoFilePath;
    choice = ProgramFolder::storedChoice(folderName(list), fileName);
    SourcePath = resolvedChoice(list);
    IsWordFile = list == List::Words;
    OneEntryOnly = list == List::Contacts;
    if (list == List::Words)
        Settings.setCommonWordFile(choice);
    else
        Settings.setQsoFile(choice);
    // The choice is saved before playing is tried, so it is kept even when playSource starts
    // nothing, for instance because the lesson does not yet hold every character.
    Settings.flush();
    playSource();
}

// Plays the choice already stored and leaves the settings alone. A refused or missing file returns
// before the members change, so they still describe the earlier source.
void TextSources::playChoice(List list)
{
    if (!Window_.idle())
        return;
    const QString path = resolvedChoice(list);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    OneEntryOnly = list == List::Contacts;
    IsWordFile = list == List::Words;
    SourcePath = path;
    playSource();
}

void TextSources::playSource()
{
    // The buttons are offered only while idle with the whole lesson.
    if (!Window_.idle() || !Window_.shown() || !wholeLesson())
        return;
    // Needed although playChoice has tested the file, because chooseFile comes here without a
    // test.
    if (SourcePath.isEmpty() || !QFileInfo::exists(SourcePath)) {
        emit CopyFocusDue();
        return;
    }
    // Asked after the file test, so a missing file does not cause the sound output to be opened.
    if (!Window_.soundReady(nullptr)) {
        emit NoSoundOutput();
        return;
    }
    // Copies for the callback below, which may run much later: the result is then handled by the
    // settings, kind and path it was loaded with, whatever the members hold by that time.
    const WordList::Settings settings = Window_.wordSettings();
    const bool isWordFile = IsWordFile;
    const bool oneEntryOnly = OneEntryOnly;
    const QString path = SourcePath;
    const TextLoader::Request request{SourcePath, isWordFile ? TextLoader::Kind::Words : TextLoader::Kind::Contacts,
                                      settings, held()};
    LoadThen(request, [this, isWordFile, settings, oneEntryOnly, path](TextLoader::Result prepared, bool) {
        // Done here and not in the load, which keeps Random off the loader's thread. It runs
        // before the status is looked at, so it also receives failed results.
        WordList::finishPrepared(prepared, isWordFile, settings, Random);
        if (prepared.status != PlainTextFile::Status::Ok) {
            emit MessageDue(tr("Error"), prepared.reason);
            emit CopyFocusDue();
            return QString();
        }
        // No entry left after filtering starts nothing, without a message.
        if (Window_.beginWordList(prepared.entries, oneEntryOnly))
            Lessons.notePlayed({SessionRecord::Mode::WordList, !isWordFile, path});
        return QString();
    });
}

// Loading.

QString TextSources::LoadThen(const TextLoader::Request& request, const LoadedUse& use)
{
    // A quick file is used inside this call and its answer returned. Otherwise the empty string
    // below says only that loading has begun, and the outcome has to be reported by the callback
    // itself.
    if (TextLoader::isQuick(request.path))
        return use(TextLoader::load(request), false);
    // The window stays live meanwhile; Stop or a close ends the load.
    LoadingFile = true;
    emit LoadingStarted(QFileInfo(request.path).fileName());
    Loader.start(request, [this, use](TextLoader::Result result) {
        // Loading is ended before the result is used, so that a session does not start while the
        // window still counts as loading. The loader has let go of its job before it calls back,
        // so the cancel inside EndLoading does nothing here.
        EndLoading();
        use(std::move(result), true);
    });
    return {};
}

void TextSources::EndLoading()
{
    if (!LoadingFile)
        return;
    // When a load is stopped early, this is what keeps its callback from running. It comes before
    // the signal, so a slot connected directly finds the loader free again.
    Loader.cancel();
    LoadingFile = false;
    emit LoadingEnded();
}

// Text files.

QString TextSources::PlayTextFile(const QString& fileName)
{
    // Refusals of the file are shown in a message as well as returned.
    return LoadAndPlay(fileName, true);
}

bool TextSources::isLessonFile(const QString& fileName)
{
    // Judged by the end of the name alone, in upper or lower case; the content is not looked at.
    return fileName.endsWith(QStringLiteral(".") + QLatin1String(SharedLesson::Suffix), Qt::CaseInsensitive);
}

QString TextSources::PlayLessonFile(const QString& fileName)
{
    return Lessons.PlayLessonFile(fileName, listFolder());
}

QString TextSources::PlayNamedFile(const QString& fileName)
{
    if (isLessonFile(fileName))
        return PlayLessonFile(fileName);
    // A named file is treated as a drop of one file, so the same rule decides on it, but here the
    // rule's reason is handed back. Lesson files are sorted out before that, since they need no
    // whole lesson.
    DropItem(fileName);
    const DropRule::Decision decision = Drops.DnDFinish(Window_.characterCount(), Window_.characterCountMaximum(),
                                                        Window_.idle() && Window_.shown());
    if (!decision.play)
        return decision.reason;
    return LoadAndPlay(decision.fileName, false);
}

QString TextSources::LoadAndPlay(const QString& fileName, bool showRefusal)
{
    // A second pair of buffers on top of a session would overrun the ring.
    if (!Window_.idle())
        return tr("A session is already running.");
    if (!Window_.shown() || !wholeLesson())
        return tr("Text files are played once the lesson holds every character.");
    QString noSound;
    if (!Window_.soundReady(&noSound)) {
        if (showRefusal)
            emit NoSoundOutput();
        return noSound;
    }
    // Read before the controls change, so that a refused file leaves the window idle.
    const TextLoader::Request request{fileName, TextLoader::Kind::TextFile, {}, held()};
    // An empty answer means that the session started or that the file is still loading. With later
    // set, the caller has had that answer already, so a refusal can reach it only as a signal.
    return LoadThen(request, [this, showRefusal, fileName](TextLoader::Result file, bool later) {
        if (file.status != PlainTextFile::Status::Ok) {
            if (showRefusal)
                emit MessageDue(tr("Error"), file.reason);
            else if (later)  // the request was answered when the load began
                emit LoadRefused(file.reason);
            return file.reason;
        }
        if (!Window_.beginTextFile(file.entries))
            return tr("The session could not start.");
        // Noted only after the session has begun, so a refused file does not replace the source
        // that Save Lesson would name.
        Lessons.notePlayed({SessionRecord::Mode::TextFile, false, fileName});
        emit CopyFocusDue();
        return QString();
    });
}

// Drops: every dropped file reported in order, then one finish.

void TextSources::DropFinished()
{
    // Called for a lesson file too, so that one drop gets one finish whatever was dropped. Its
    // decision is not used for a lesson file, because the rule weighs the number of characters in
    // the lesson; the name is then taken from Drops instead.
    const DropRule::Decision decision = Drops.DnDFinish(Window_.characterCount(), Window_.characterCountMaximum(),
                                                        Window_.idle() && Window_.shown());
    // A lesson file plays whatever the lesson holds; a refusal is said.
    if (isLessonFile(Drops.DroppedFileName())) {
        const QString refusal = PlayLessonFile(Drops.DroppedFileName());
        if (!refusal.isEmpty())
            emit MessageDue(tr("Open Lesson"), refusal);
        return;
    }
    // Anything but a text file with the whole lesson is ignored without a word.
    if (decision.play)
        PlayTextFile(decision.fileName);
}
