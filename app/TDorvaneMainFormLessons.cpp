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

void TDorvaneMainForm::ConnectLessons()
{
    connect(Lessons.get(), &SharedLessonPlayer::LessonStarted, this, [this] {
        CharacterCountSpinEdit->setEnabled(false);
        Sent->setFocus();
    });
    // The window's own table, lesson and controls again.
    connect(Lessons.get(), &SharedLessonPlayer::LessonEnded, this, [this] {
        LoadCharacterTable();
        BuildCharacterList();
        RendererOptions::Chirp = ChirpCheckBox->isChecked();
        PassControls();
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
    // The lesson as the controls and settings make it; the player adds what
    // the last session played and the characters.
    const LessonSettings::Values values = Lesson.values();
    SharedLesson settings;
    settings.useMfjOrder = values.useMfjOrder;
    settings.characterCount = CharacterCountSpinEdit->value();
    settings.inclusionBits = Settings_.inclusionBits();
    settings.parameters = Lesson.parameters();
    settings.chirp = ChirpCheckBox->isChecked();
    settings.pause = qBound(0, Settings_.pause(), TrainerSettings::PauseMaximum);
    settings.wordFilter = values.wordFilter;
    settings.maxWordLength = values.maxWordLength;
    settings.commonWordsSize = Settings_.commonWordsSize();
    std::function<CharacterWeights()> weakWeights;
    if (values.weakFirst)
        weakWeights = [this] { return WeakCharacterWeights(); };
    QString problem;
    const SharedLesson lesson = Lessons->CurrentLesson(settings, weakWeights, &problem);
    if (!problem.isEmpty()) {
        ShowMessage("Save Lesson", problem);
        return;
    }
    QString fileName = Services.saveLessonFile
                           ? Services.saveLessonFile(this)
                           : QFileDialog::getSaveFileName(this, "Save Lesson", "lesson.lesson",
                                                          "Lesson Files (*.lesson)");
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().compare(QLatin1String(SharedLesson::Suffix), Qt::CaseInsensitive) != 0)
        fileName += QStringLiteral(".") + QLatin1String(SharedLesson::Suffix);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(lesson.toText()) < 0 || !file.commit()) {
        ShowMessage("Save Lesson", QStringLiteral("%1 cannot be written: %2").arg(fileName, file.errorString()));
        return;
    }
    if (lesson.source != SharedLesson::Source::RandomGroups)
        ShowMessage("Save Lesson", QStringLiteral("Hand %1 on together with the lesson file: the lesson plays "
                                                  "only with that file beside it.")
                                       .arg(lesson.sourceName));
}

void TDorvaneMainForm::OpenLesson1Click()
{
    const QString fileName = Services.openLessonFile
                                 ? Services.openLessonFile(this)
                                 : QFileDialog::getOpenFileName(this, "Open Lesson", QString(),
                                                                "Lesson Files (*.lesson)");
    if (fileName.isEmpty())
        return;
    const QString refusal = Sources->PlayLessonFile(fileName);
    if (!refusal.isEmpty())
        ShowMessage("Open Lesson", refusal);
}
