#pragma once

#include "sources/DropRule.h"
#include "sources/TextLoader.h"
#include "sources/WordList.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class RandomNumber;
class SharedLessonPlayer;
class TrainerSettings;

// The text sources of a lesson: word lists and sample contacts from the
// folders "Word Files" and "QSO Files" (the Words and QSO's buttons and their
// menus), and text files chosen in the open dialog, dropped on the window or
// named on the command line. It keeps the chosen files and what plays next,
// reads a small file at once and a large one on TextLoader's thread, says why
// a file is refused, and hands lesson files to the SharedLessonPlayer. The
// window shows what it emits and starts the sessions it asks for. Plain
// QtCore, on the window's thread.
class TextSources : public QObject {
    Q_OBJECT
public:
    // The Words button's word lists and the QSO's button's sample contacts.
    enum class List { Words, Contacts };

    // What the flow asks of the window it serves.
    struct Window {
        // Nothing runs, loads or closes.
        std::function<bool()> idle;
        // The window has been shown once.
        std::function<bool()> shown;
        // The lesson's character count and its largest value: text sources
        // play only with the whole lesson.
        std::function<int()> characterCount;
        std::function<int()> characterCountMaximum;
        // The sound output is open (it may be opened once more for this);
        // false, with the reason when asked for, when it is not.
        std::function<bool(QString* reason)> soundReady;
        // The word-list settings of the setup dialog as they stand.
        std::function<WordList::Settings()> wordSettings;
        // The codes above 127 the session's character table holds, for files
        // in UTF-8 (EightBitText); unset, the built-in characters' (none).
        std::function<EightBitText::Held()> heldCharacters;
        // Session starts with prepared entries (the table's 8-bit text, one
        // QChar per code); true when the session began.
        std::function<bool(const QStringList& entries, bool oneEntryOnly)> beginWordList;
        std::function<bool(const QStringList& lines)> beginTextFile;
    };

    // The stored choices are read from settings here; a choice from a menu
    // is stored there.
    TextSources(TrainerSettings& settings, RandomNumber& random, SharedLessonPlayer& lessons, Window window,
                QObject* parent = nullptr);

    // Folder holding "Word Files" and "QSO Files"; empty (the default):
    // ProgramFolder::dataFolder().
    void setSourceFolder(const QString& folder) { SourceFolder = folder; }
    // That folder, the default worked out.
    QString listFolder() const;

    // A menu's files: the names of both folders' files (the installed one and
    // the user's), each once and sorted, and whether it is the stored choice.
    struct MenuEntry {
        QString fileName;
        bool chosen = false;
    };
    QList<MenuEntry> menuEntries(List list) const;
    // A file of a menu becomes the stored choice and plays.
    void chooseFile(List list, const QString& fileName);
    // The stored choice plays, when it names a file that is there.
    void playChoice(List list);
    // The stored choice ("\Word Files\x.txt"), and that as a path (empty when
    // it cannot be resolved).
    const QString& storedChoice(List list) const { return list == List::Words ? WordFilePath : QsoFilePath; }
    QString resolvedChoice(List list) const;
    // The file in hand (sourcePath) plays as a word list or contacts.
    void playSource();

    // Loads a text file and starts its session. Empty when it started (or
    // began to load), else the reason, which has also been shown in a box
    // when the file was refused.
    QString PlayTextFile(const QString& fileName);
    // A file named on the command line, taken as a drop of that one file; a
    // lesson file plays as one. The reason when nothing plays, not shown.
    QString PlayNamedFile(const QString& fileName);
    // A lesson file, its word list or contacts looked for in listFolder().
    QString PlayLessonFile(const QString& fileName);
    static bool isLessonFile(const QString& fileName);
    // Why Words, QSO's and Text File do not play while the lesson is partial,
    // with the count it has and the one they need, for their keys to say.
    QString wholeLessonNeeded() const;

    // A drop: each file in drop order, then one finish.
    void DropItem(const QString& fileName) { Drops.DnDItem(fileName); }
    void DropFinished();
    const QString& droppedFileName() const { return Drops.DroppedFileName(); }

    // A large file being read for a session.
    bool isLoading() const { return LoadingFile; }
    // Ends a load still running (Stop, a close); nothing plays of it.
    void EndLoading();

    // What plays next from the buttons.
    const QString& sourcePath() const { return SourcePath; }
    bool isWordFile() const { return IsWordFile; }
    bool oneEntryOnly() const { return OneEntryOnly; }

signals:
    void MessageDue(const QString& caption, const QString& text);
    // A start was refused for want of a sound output.
    void NoSoundOutput();
    // The copy area is to take the focus.
    void CopyFocusDue();
    // A large file is being read (the window is busy, Stop ends it), and
    // the reading is over or ended.
    void LoadingStarted(const QString& fileName);
    void LoadingEnded();
    // A file whose load was already answered for turned out to be refused.
    void LoadRefused(const QString& reason);

private:
    bool wholeLesson() const;
    EightBitText::Held held() const;
    QString LoadAndPlay(const QString& fileName, bool showRefusal);
    // Loads a file and hands the result to use: at once for a small file
    // (use's answer is returned), else from the loader's thread when it is
    // done (later is true; "" is returned).
    using LoadedUse = std::function<QString(TextLoader::Result result, bool later)>;
    QString LoadThen(const TextLoader::Request& request, const LoadedUse& use);

    TrainerSettings& Settings;
    RandomNumber& Random;
    SharedLessonPlayer& Lessons;
    Window Window_;
    QString SourceFolder;
    QString WordFilePath;
    QString QsoFilePath;
    QString SourcePath;
    bool IsWordFile = false;
    bool OneEntryOnly = false;  // the next word-list session sends one entry
    bool LoadingFile = false;
    DropRule Drops;
    TextLoader Loader;
};
