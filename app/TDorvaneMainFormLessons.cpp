// Shared lessons: Save Lesson writes the session as it stands to a lesson
// file, Open Lesson plays one. SharedLessonPlayer plays it exactly as it was
// written, whatever the window's own controls say.
#include "app/TDorvaneMainForm.h"

#include "signal/MorseCode.h"
#include "sources/SharedLessonPlayer.h"
#include "sources/TextSources.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>
#include <QSpinBox>
#include <QTextEdit>

// Ties lesson files to the main window: two menu actions start saving and opening, and two signals
// from the lesson player tell the window when a lesson takes over and when it gives back control.
// Saving runs from the trainer's current state through a SharedLesson to text on disk, while
// opening passes just a file name to the trainer's text sources. Both directions report trouble as
// a text to show, and an empty text means there was none. The File menu and its Record Audio File
// action must exist before the connecting is done, since the new actions are inserted in front of
// that one.
void TDorvaneMainForm::ConnectLessons()
{
    SharedLessonPlayer* player = &trainer_.lessonPlayer();
    connect(player, &SharedLessonPlayer::LessonStarted, this, [this] {
        CharacterCountSpinEdit->setEnabled(false);
        Sent->setFocus();
    });
    // The window's own table, lesson and controls again.
    connect(player, &SharedLessonPlayer::LessonEnded, this, [this] {
        LoadCharacterTable();
        BuildCharacterList();
        // Chirp is held outside this window, so it has to be set back from the check box
        // explicitly.
        RendererOptions::Chirp = ChirpCheckBox->isChecked();
        trainer_.passParameters();
    });

    SaveLesson1 = new QAction("Save &Lesson...", this);
    SaveLesson1->setObjectName("SaveLesson1");
    SaveLesson1->setToolTip("Write this lesson to a file that plays the same session on any trainer");
    OpenLesson1 = new QAction("&Open Lesson...", this);
    OpenLesson1->setObjectName("OpenLesson1");
    OpenLesson1->setToolTip("Play a lesson file: the same session as the one who wrote it heard");
    // Beside "Record Audio File", the other file a session makes.
    File1->insertActions(RecordAudioFile1, {OpenLesson1, SaveLesson1});
    connect(SaveLesson1, &QAction::triggered, this, &TDorvaneMainForm::SaveLesson1Click);
    connect(OpenLesson1, &QAction::triggered, this, &TDorvaneMainForm::OpenLesson1Click);
}

void TDorvaneMainForm::SaveLesson1Click()
{
    QString problem;
    // Taken before the file dialog opens, so the file holds the session as it was at the click,
    // and a refusal comes before a name is asked for.
    const SharedLesson lesson = trainer_.lessonToSave(&problem);
    if (!problem.isEmpty()) {
        ShowMessage("Save Lesson", problem);
        return;
    }
    // A service, when set, stands in for the dialog; an empty name from either ends the save
    // quietly.
    QString fileName = trainer_.services().saveLessonFile
                           ? trainer_.services().saveLessonFile(this)
                           : QFileDialog::getSaveFileName(this, "Save Lesson", "lesson.lesson",
                                                          "Lesson Files (*.lesson)");
    if (fileName.isEmpty())
        return;
    // Only the part after the last dot counts, in either case: with the suffix "lesson",
    // "week.LESSON" stays as it is and "week.1" becomes "week.1.lesson".
    if (QFileInfo(fileName).suffix().compare(QLatin1String(SharedLesson::Suffix), Qt::CaseInsensitive) != 0)
        fileName += QStringLiteral(".") + QLatin1String(SharedLesson::Suffix);
    QSaveFile file(fileName);
    // QSaveFile replaces an existing file only at commit, so a failed open or write leaves the
    // earlier lesson whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(lesson.toText()) < 0 || !file.commit()) {
        ShowMessage("Save Lesson", QStringLiteral("%1 cannot be written: %2").arg(fileName, file.errorString()));
        return;
    }
    // Reached only once the file is written; random groups need no source file to go with them.
    if (lesson.source != SharedLesson::Source::RandomGroups)
        ShowMessage("Save Lesson", QStringLiteral("Hand %1 on together with the lesson file: the lesson plays "
                                                  "only with that file beside it.")
                                       .arg(lesson.sourceName));
}

void TDorvaneMainForm::OpenLesson1Click()
{
    const QString fileName = trainer_.services().openLessonFile
                                 ? trainer_.services().openLessonFile(this)
                                 : QFileDialog::getOpenFileName(this, "Open Lesson", QString(),
                                                                "Lesson Files (*.lesson)");
    if (fileName.isEmpty())
        return;
    const QString refusal = trainer_.textSources().PlayLessonFile(fileName);
    if (!refusal.isEmpty())
        ShowMessage("Open Lesson", refusal);
}
