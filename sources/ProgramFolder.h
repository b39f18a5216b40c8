#pragma once

#include <QString>
#include <QStringList>

// Where the word lists and sample contacts are found, and how the stored
// relative file choices ("Word Files\1000 Common Words.txt") become paths.
namespace ProgramFolder {

inline const QString WordFolderName = QStringLiteral("Word Files");
inline const QString QsoFolderName = QStringLiteral("QSO Files");

// Folder of an installed program's data, relative to its bin/ folder.
inline const QString InstalledDataFolder = QStringLiteral("../share/dorvane-trainer");

// The folder holding "Word Files" and "QSO Files": the program's own folder
// (a build tree), else its installed data folder; the program's folder when
// neither has them. No trailing separator.
QString dataFolder();
QString dataFolderFor(const QString& programFolder);

// The user's own folder for word lists and sample contacts (UserDataFolder:
// $XDG_DATA_HOME/dorvane-trainer, ~/.local/share/dorvane-trainer), read beside
// the installed one. Not made for them; empty when there is no home.
QString userDataFolder();

// A stored choice to a full path inside dataFolder. Backslashes and slashes
// both separate, doubled separators count as one and a leading one is
// allowed ("\Word Files\x.txt"). Refused with an empty result and a reason:
// an empty value, ".." components, and absolute forms ("/x", "C:x", "\\host").
QString resolve(const QString& dataFolder, const QString& stored, QString* reason = nullptr);

// Names (with extension, no folder) of the non-hidden files ending in
// ".txt" in any letter case, sorted by name without regard to case. A missing
// folder gives an empty list. Names holding a backslash are left out: they
// could not be stored and resolved again.
QStringList textFileNames(const QString& folder);

// The names of both folders' "folderName" subfolders, each once (the user's
// file stands for an installed one of the same name), sorted as above.
QStringList textFileNames(const QString& dataFolder, const QString& userFolder, const QString& folderName);

// A stored choice as a path: in the user's folder when the file is there,
// else in dataFolder (resolve's refusals apply to both).
QString resolveIn(const QString& dataFolder, const QString& userFolder, const QString& stored,
                  QString* reason = nullptr);

// What a menu choice stores: "\Word Files\" + file name.
QString storedChoice(const QString& folderName, const QString& fileName);

// A file name as a menu caption: "&" doubled, so that Qt shows it rather
// than taking it for a shortcut marker. Keep the name itself in the action's
// data and store that, not the caption.
QString menuCaption(const QString& fileName);

}  // namespace ProgramFolder
