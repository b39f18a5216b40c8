// Shared lessons: the session as it stands written to a lesson file, and a
// lesson file played exactly as it was written, whatever the window's own
// controls say.
#include "app/TDorvaneMainForm.h"

#include "app/PlainTextFile.h"
#include "app/ProgramFolder.h"
#include "app/WordList.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

namespace {

QString folderOf(const QString& given)
{
    return given.isEmpty() ? ProgramFolder::dataFolder() : given;
}

}  // namespace

void TDorvaneMainForm::ConnectLessons()
{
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

SharedLesson TDorvaneMainForm::CurrentLesson(QString* problem)
{
    SharedLesson lesson;
    switch (LastSource.mode) {
    case SessionRecord::Mode::RandomGroups:
        lesson.source = SharedLesson::Source::RandomGroups;
        break;
    case SessionRecord::Mode::TextFile:
        lesson.source = SharedLesson::Source::TextFile;
        break;
    case SessionRecord::Mode::WordList:
        lesson.source = LastSource.sampleContact ? SharedLesson::Source::SampleContact : SharedLesson::Source::WordList;
        break;
    }
    if (lesson.source != SharedLesson::Source::RandomGroups) {
        QFile file(LastSource.path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > PlainTextFile::MaximumBytes) {
            *problem = QStringLiteral("%1 cannot be read: %2").arg(LastSource.path, file.errorString());
            return lesson;
        }
        lesson.sourceName = QFileInfo(LastSource.path).fileName();
        lesson.sourceChecksum = SharedLesson::checksum(file.readAll());
    }
    lesson.seed = QRandomGenerator::global()->generate();
    const LessonSettings::Values values = Lesson.values();
    lesson.useMfjOrder = values.useMfjOrder;
    lesson.characterCount = CharacterCountSpinEdit->value();
    lesson.inclusionBits = Settings_.inclusionBits();
    const CharacterTable& table = Session->characterTable();
    for (int p = FirstUserDefinedPosition; p < table.count(); ++p)
        lesson.userCharacters.push_back(table.at(p));
    if (lesson.source == SharedLesson::Source::RandomGroups) {
        lesson.characters = LessonCharacters(Session->characterList());
    } else {
        for (int p = 1; p < table.count(); ++p)
            lesson.characters << QString::fromLatin1(table.at(p).display);
    }
    lesson.parameters = Lesson.parameters();
    lesson.chirp = ChirpCheckBox->isChecked();
    lesson.pause = qBound(0, Settings_.pause(), TrainerSettings::PauseMaximum);
    lesson.wordFilter = values.wordFilter;
    lesson.maxWordLength = values.maxWordLength;
    lesson.commonWordsSize = Settings_.commonWordsSize();
    lesson.parameters.weakFirst = false;
    if (values.weakFirst && lesson.source == SharedLesson::Source::RandomGroups) {
        // Usual weights draw as the usual rule does; only real ones are written.
        const CharacterWeights weights = WeakCharacterWeights();
        if (!weights.isUsual() && weights.count() == lesson.characters.size()) {
            lesson.parameters.weakFirst = true;
            lesson.weights = weights.weights();
            lesson.pairFirst = weights.pairFirst();
            lesson.pairSecond = weights.pairSecond();
        }
    }
    return lesson;
}

void TDorvaneMainForm::SaveLesson1Click()
{
    QString problem;
    const SharedLesson lesson = CurrentLesson(&problem);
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
    const QString refusal = PlayLessonFile(fileName);
    if (!refusal.isEmpty())
        ShowMessage("Open Lesson", refusal);
}

QString TDorvaneMainForm::PlayLessonFile(const QString& fileName)
{
    if (!isIdle() || Closing || !FirstShowDone)
        return QStringLiteral("A session is already running.");
    auto refuse = [&fileName](const QString& reason) {
        return QStringLiteral("%1 cannot be played: %2.").arg(QFileInfo(fileName).fileName(), reason);
    };
    SharedLesson::Parsed parsed = SharedLesson::read(fileName);
    if (!parsed.lesson)
        return refuse(parsed.refusal);
    const SharedLesson& lesson = *parsed.lesson;
    QString sourcePath;
    if (lesson.source != SharedLesson::Source::RandomGroups) {
        const QString folder = lesson.source == SharedLesson::Source::TextFile ? QString()
            : QDir(folderOf(TextSourceFolder))
                  .filePath(lesson.source == SharedLesson::Source::WordList ? ProgramFolder::WordFolderName
                                                                            : ProgramFolder::QsoFolderName);
        QString refusal;
        sourcePath = lesson.locateSource(fileName, folder, &refusal);
        if (sourcePath.isEmpty())
            return refuse(refusal);
    }
    QString noSound;
    if (!SoundOutputReady(&noSound))
        return noSound;
    if (const QString refusal = Session->UseSharedLesson(&lesson); !refusal.isEmpty()) {
        EndSharedLesson();
        return refuse(refusal);
    }

    PlayingLesson = lesson;
    Session->SetParameters(lesson.parameters);
    RendererOptions::Chirp = lesson.chirp;
    if (lesson.parameters.weakFirst)
        Session->SetCharacterWeights(CharacterWeights::fromWeights(lesson.weights, lesson.pairFirst, lesson.pairSecond));
    // The lesson's own random source and fading, as a trainer just started has them.
    const RandomNumber seeded(lesson.seed);
    Session->ResetFading();
    bool started = false;
    switch (lesson.source) {
    case SharedLesson::Source::RandomGroups:
        started = Session->Start(lesson.pause);
        break;
    case SharedLesson::Source::TextFile: {
        const PlainTextFile::ReadResult file = PlainTextFile::readForPlaying(sourcePath);
        if (!file.ok()) {
            EndSharedLesson();
            return refuse(file.reason);
        }
        started = Session->BeginTextFile(file.lines);
        break;
    }
    case SharedLesson::Source::WordList:
    case SharedLesson::Source::SampleContact: {
        const bool contact = lesson.source == SharedLesson::Source::SampleContact;
        WordList::Settings words;
        words.wordFilter = lesson.wordFilter;
        words.maxWordLength = lesson.maxWordLength;
        words.commonWordsSize = lesson.commonWordsSize;
        const WordList::Prepared prepared = WordList::prepareFile(sourcePath, !contact, words, seeded);
        if (prepared.status != PlainTextFile::Status::Ok) {
            EndSharedLesson();
            return refuse(prepared.reason);
        }
        started = Session->BeginWordList(prepared.entries, contact) == LessonSession::Begun::Started;
        break;
    }
    }
    if (!started) {
        EndSharedLesson();
        return refuse(QStringLiteral("the session could not start"));
    }
    CharacterCountSpinEdit->setEnabled(false);
    Sent->setFocus();
    return {};
}

void TDorvaneMainForm::EndSharedLesson()
{
    PlayingLesson.reset();
    Session->UseSharedLesson(nullptr);
    Session->SetCharacterWeights({});
    LoadCharacterTable();
    BuildCharacterList();
    RendererOptions::Chirp = ChirpCheckBox->isChecked();
    PassControls();
}
