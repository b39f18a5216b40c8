/*
 * Finds the folder with the shipped lists, turns stored relative choices into full paths and lists
 * the files a menu can offer. storedChoice writes the form that resolve reads back, and resolve
 * judges that text alone, without looking at the disk. resolveIn adds the file test that lets a
 * user's file win over an installed one. Nothing is kept between calls, and a refused choice comes
 * back as an empty string.
 */
#include "sources/ProgramFolder.h"

#include "store/UserDataFolder.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ProgramFolder {

namespace {

// One of the two subfolders is enough, so a folder with word lists alone is taken as the data
// folder.
bool holdsData(const QString& folder)
{
    const QDir dir(folder);
    return QFileInfo(dir.filePath(WordFolderName)).isDir() || QFileInfo(dir.filePath(QsoFolderName)).isDir();
}

QString refuse(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return QString();
}

}  // namespace

QString dataFolder()
{
    return dataFolderFor(QCoreApplication::applicationDirPath());
}

QString dataFolderFor(const QString& programFolder)
{
    const QString own = QDir::cleanPath(programFolder);
    if (holdsData(own))
        return own;
    // cleanPath folds the "..": a program in /usr/bin gets /usr/share/dorvane-trainer.
    const QString installed = QDir::cleanPath(own + QLatin1Char('/') + InstalledDataFolder);
    if (holdsData(installed))
        return installed;
    return own;
}

QString resolve(const QString& dataFolder, const QString& stored, QString* reason)
{
    if (reason)
        reason->clear();
    if (stored.isEmpty())
        return refuse(reason, QCoreApplication::translate("ProgramFolder", "No file is chosen."));
    const bool driveForm = stored.size() >= 2 && stored.at(1) == QLatin1Char(':') && stored.at(0).isLetter();
    // One leading backslash passes, since storedChoice writes it; two are the host form.
    if (stored.startsWith(QLatin1Char('/')) || stored.startsWith(QLatin1String("\\\\")) || driveForm)
        return refuse(reason, QCoreApplication::translate("ProgramFolder", "\"%1\" is not a path inside the program's folder.").arg(stored));

    QString normalised = stored;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts;
    for (const QString& part : normalised.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        // Refused rather than folded, even where "a\..\b" would stay inside the folder.
        if (part == QLatin1String("..") || part.contains(QChar(0)))
            return refuse(reason,
                          QCoreApplication::translate("ProgramFolder", "\"%1\" is not a path inside the program's folder.").arg(stored));
        parts.append(part);
    }
    // A value such as "." leaves no part, and the join below would then give the data folder
    // itself as the file.
    if (parts.isEmpty())
        return refuse(reason, QCoreApplication::translate("ProgramFolder", "\"%1\" names no file.").arg(stored));
    return dataFolder + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

QStringList textFileNames(const QString& folder)
{
    QDir dir(folder);
    // QDir takes an empty path as the current directory, which would list files from wherever the
    // program was started.
    if (folder.isEmpty() || !dir.exists())
        return {};
    dir.setNameFilters({QStringLiteral("*.txt")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString& name : dir.entryList()) {
        if (!name.contains(QLatin1Char('\\')))
            names.append(name);
    }
    return names;
}

QString userDataFolder()
{
    return UserDataFolder::path();
}

QStringList textFileNames(const QString& dataFolder, const QString& userFolder, const QString& folderName)
{
    QStringList names = textFileNames(QDir(dataFolder).filePath(folderName));
    if (!userFolder.isEmpty() && QDir::cleanPath(userFolder) != QDir::cleanPath(dataFolder))
        names += textFileNames(QDir(userFolder).filePath(folderName));
    // Names equal but for case fall back to the exact comparison, so identical names end up side
    // by side. std::unique drops only neighbours: "a.txt" from both folders becomes one entry,
    // while "A.txt" and "a.txt" both stay.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int byCase = a.compare(b, Qt::CaseInsensitive);
        return byCase != 0 ? byCase < 0 : a < b;
    });
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

QString resolveIn(const QString& dataFolder, const QString& userFolder, const QString& stored, QString* reason)
{
    if (!userFolder.isEmpty()) {
        const QString own = resolve(userFolder, stored, reason);
        // An empty path is a refusal, which rests on the stored text alone and would be the same
        // for dataFolder, so the search ends here.
        if (own.isEmpty() || QFileInfo(own).isFile())
            return own;
    }
    return resolve(dataFolder, stored, reason);
}

QString storedChoice(const QString& folderName, const QString& fileName)
{
    return QLatin1Char('\\') + folderName + QLatin1Char('\\') + fileName;
}

QString menuCaption(const QString& fileName)
{
    QString caption = fileName;
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    return caption;
}

}  // namespace ProgramFolder
