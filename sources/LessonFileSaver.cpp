/*
 * Makes the name and folder a save dialog starts with, then writes the lesson as text to the name
 * chosen there and words the outcome. The two halves meet in the settings: save() stores the
 * folder it wrote to, and suggestedPath() begins from it the next time.
 */
#include "sources/LessonFileSaver.h"

#include "recording/RegularFile.h"
#include "session/SharedLesson.h"
#include "store/TrainerSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QStandardPaths>

QString LessonFileSaver::suggestedName(const SharedLesson& lesson)
{
    const SessionParameters& p = lesson.parameters;
    // Only the folder and the last suffix are dropped from a source's name: "a.b.txt" gives "a.b".
    QString name = lesson.source == SharedLesson::Source::RandomGroups
                       ? QCoreApplication::translate("LessonFileSaver", "Random groups, %1 characters").arg(lesson.characterCount)
                       : QFileInfo(lesson.sourceName).completeBaseName();
    name += QCoreApplication::translate("LessonFileSaver", ", %1 wpm").arg(p.characterWpm);
    // As the speed buttons show it.
    const int effective = p.characterWpm * p.effectiveThousandths / 1000;
    // The division drops any fraction: 25 wpm at 720 thousandths is 18000 / 1000 = 18, which is
    // added to the name; at 1000 thousandths the speeds agree and nothing is added.
    if (effective != p.characterWpm)
        name += QCoreApplication::translate("LessonFileSaver", " (%1 effective)").arg(effective);
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    // Done once the translated parts are in, so that they are covered too. A slash left in would
    // make the dialog's path point into another folder.
    name.replace(unfit, QStringLiteral("_"));
    return name.trimmed() + QStringLiteral(".") + QLatin1String(SharedLesson::Suffix);
}

QString LessonFileSaver::suggestedPath(const SharedLesson& lesson) const
{
    QString folder = Settings.lessonFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder is the last resort and is taken without a check.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(suggestedName(lesson));
}

LessonFileSaver::Saved LessonFileSaver::save(const SharedLesson& lesson, const QString& chosenName)
{
    Saved saved;
    QString fileName = chosenName;
    // Compared without regard to case, and added rather than exchanged: with the suffix "lesson",
    // "Words.LESSON" stays as it is and "Words.txt" becomes "Words.txt.lesson".
    if (QFileInfo(fileName).suffix().compare(QLatin1String(SharedLesson::Suffix), Qt::CaseInsensitive) != 0)
        fileName += QStringLiteral(".") + QLatin1String(SharedLesson::Suffix);
    const QByteArray text = lesson.toText();
    // A write that takes fewer bytes than the text has counts as failed.
    const QString error =
        RegularFile::save(fileName, [&text](QIODevice& file) { return file.write(text) == text.size(); });
    // Returning here leaves fileName empty and the stored folder as it was.
    if (!error.isEmpty()) {
        saved.problem = QCoreApplication::translate("LessonFileSaver", "%1 cannot be written: %2").arg(fileName, error);
        return saved;
    }
    saved.fileName = fileName;
    const QFileInfo written(fileName);
    Settings.setLessonFolder(written.absolutePath());
    Settings.flush();
    saved.confirmation = QCoreApplication::translate("LessonFileSaver", "Lesson saved as %1 in %2")
                             .arg(written.fileName(), QDir::toNativeSeparators(written.absolutePath()));
    // Random groups have no source file to pass on, so handOn stays empty for them.
    if (lesson.source != SharedLesson::Source::RandomGroups)
        saved.handOn = QCoreApplication::translate("LessonFileSaver", "Hand %1 on together with the lesson file: the lesson plays only with that "
                                      "file beside it.")
                           .arg(lesson.sourceName);
    return saved;
}
