/*
 * Runs a session from a lesson file, and builds a lesson from what was played last. PlayLessonFile
 * makes its checks of window, file, text source and sound before it touches the session; from
 * UseSharedLesson on, a failure goes through EndSharedLesson, so that the window's own lesson
 * comes back. PlayingLesson marks that a lesson is in force, and RunningShown clears it once the
 * session is over. CurrentLesson works the other way: it reads the source left by notePlayed and
 * changes nothing in the player.
 */
#include "sources/SharedLessonPlayer.h"

#include "session/LessonSession.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"
#include "sources/PlainTextFile.h"
#include "sources/ProgramFolder.h"
#include "sources/WordList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>

SharedLessonPlayer::SharedLessonPlayer(LessonSession& session, Window window, QObject* parent)
    : QObject(parent), Session(session), Window_(std::move(window))
{
}

QString SharedLessonPlayer::PlayLessonFile(const QString& fileName, const QString& listFolder)
{
    if (!Window_.idle() || !Window_.shown())
        return tr("A session is already running.");
    auto refuse = [&fileName](const QString& reason) {
        return tr("%1 cannot be played: %2.").arg(QFileInfo(fileName).fileName(), reason);
    };
    SharedLesson::Parsed parsed = SharedLesson::read(fileName);
    if (!parsed.lesson)
        return refuse(parsed.refusal);
    // Refers to the parsed copy, not to PlayingLesson, so it stays valid after EndSharedLesson has
    // reset that member.
    const SharedLesson& lesson = *parsed.lesson;
    QString sourcePath;
    if (lesson.source != SharedLesson::Source::RandomGroups) {
        // A text file has no folder of lists to fall back on, so locateSource gets an empty one.
        const QString folder = lesson.source == SharedLesson::Source::TextFile ? QString()
            : QDir(listFolder).filePath(lesson.source == SharedLesson::Source::WordList ? ProgramFolder::WordFolderName
                                                                                        : ProgramFolder::QsoFolderName);
        QString refusal;
        sourcePath = lesson.locateSource(fileName, folder, PlainTextFile::MaximumBytes, &refusal);
        if (sourcePath.isEmpty())
            return refuse(refusal);
    }
    QString noSound;
    // The last check before the session is changed: a failure here leaves the window's lesson as
    // it was. The reason goes back without the file's name, since the file is not at fault.
    if (!Window_.soundReady(&noSound))
        return noSound;
    if (const QString refusal = Session.UseSharedLesson(&lesson); !refusal.isEmpty()) {
        EndSharedLesson();
        return refuse(refusal);
    }

    // Set before the session starts. From here on playsLesson() is true, so a return without a
    // session has to undo it through EndSharedLesson.
    PlayingLesson = lesson;
    PlayingFile = QFileInfo(fileName).fileName();
    Session.SetParameters(lesson.parameters);
    RendererOptions::Chirp = lesson.chirp;
    if (lesson.parameters.weakFirst)
        Session.SetCharacterWeights(CharacterWeights::fromWeights(lesson.weights, lesson.pairFirst, lesson.pairSecond));
    // The lesson's own random source and fading, as a trainer just started has them.
    const RandomNumber seeded(lesson.seed);
    Session.ResetFading();
    bool started = false;
    switch (lesson.source) {
    case SharedLesson::Source::RandomGroups:
        started = Session.Start(lesson.pause);
        break;
    case SharedLesson::Source::TextFile: {
        // Read on the calling thread, without a cancellation. The held characters are taken after
        // UseSharedLesson, so the text is fitted to the lesson's table rather than the window's.
        const PlainTextFile::ReadResult file = PlainTextFile::readForPlaying(
            sourcePath, PlainTextFile::MaximumBytes, nullptr, EightBitText::Held(Session.characterTable()));
        if (!file.ok()) {
            EndSharedLesson();
            return refuse(file.reason);
        }
        started = Session.BeginTextFile(file.lines);
        break;
    }
    case SharedLesson::Source::WordList:
    case SharedLesson::Source::SampleContact: {
        // The one flag steers both steps below: a contact file is not prepared as words, and
        // BeginWordList is told that it is a contact.
        const bool contact = lesson.source == SharedLesson::Source::SampleContact;
        WordList::Settings words;
        words.wordFilter = lesson.wordFilter;
        words.maxWordLength = lesson.maxWordLength;
        words.commonWordsSize = lesson.commonWordsSize;
        const WordList::Prepared prepared =
            WordList::prepareFile(sourcePath, !contact, words, seeded, EightBitText::Held(Session.characterTable()));
        if (prepared.status != PlainTextFile::Status::Ok) {
            EndSharedLesson();
            return refuse(prepared.reason);
        }
        // BeginWordList has more outcomes than a yes or no; whatever is not Started ends in the
        // common refusal below.
        started = Session.BeginWordList(prepared.entries, contact) == LessonSession::Begun::Started;
        break;
    }
    }
    if (!started) {
        EndSharedLesson();
        return refuse(tr("the session could not start"));
    }
    emit LessonStarted();
    return {};
}

QString SharedLessonPlayer::playingNotice() const
{
    if (!PlayingLesson)
        return {};
    const SharedLesson& lesson = *PlayingLesson;
    const SessionParameters& p = lesson.parameters;
    const QString what = lesson.source == SharedLesson::Source::RandomGroups
                             ? tr("random groups of %1 characters").arg(lesson.characterCount)
                             : lesson.sourceName;
    // As the speed buttons show it.
    const int effective = p.characterWpm * p.effectiveThousandths / 1000;
    // With 25 wpm and 720 thousandths the effective speed is 25 * 720 / 1000 = 18, shown as "25
    // wpm (18 effective)". The integer division drops fractions, so 750 thousandths, 18.75, also
    // shows 18. At 1000 thousandths both speeds agree and one is enough.
    const QString speed = effective == p.characterWpm
                              ? tr("%1 wpm").arg(p.characterWpm)
                              : tr("%1 wpm (%2 effective)").arg(p.characterWpm).arg(effective);
    return tr("Playing %1 with its own settings: %2 at %3, pitch %4 Hz, whatever the controls show; "
              "they apply again when it ends.")
        .arg(PlayingFile, what, speed)
        .arg(p.pitch);
}

// The end is put off so that the code reporting the stop can finish before LessonEnded goes out.
// The test is repeated when the timer fires, because things may have changed by then: two reports
// in a row queue two calls, and the second finds PlayingLesson already empty.
void SharedLessonPlayer::RunningShown(bool running)
{
    if (!running && PlayingLesson && Session.isIdle())
        QTimer::singleShot(0, this, [this] {
            if (PlayingLesson && Session.isIdle() && !Session.isRunning())
                EndSharedLesson();
        });
}

// The signal comes last, so a slot connected directly finds playsLesson() false and the session
// already without the lesson and its weights. It is sent even when PlayingLesson was never set, as
// after a refusal by UseSharedLesson. PlayingFile keeps its old name, which playingNotice does not
// use without a lesson.
void SharedLessonPlayer::EndSharedLesson()
{
    PlayingLesson.reset();
    Session.UseSharedLesson(nullptr);
    Session.SetCharacterWeights({});
    emit LessonEnded();
}

// problem is written only on failure and is not cleared on success, so the caller passes an empty
// string and tests it afterwards. The lesson returned with a problem is incomplete: it has no
// checksum, seed or characters from here.
SharedLesson SharedLessonPlayer::CurrentLesson(SharedLesson settings,
                                               const std::function<CharacterWeights()>& weakWeights,
                                               QString* problem) const
{
    SharedLesson lesson = std::move(settings);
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
        // Reads the played file again as it is now. Only its name and checksum go into the lesson,
        // not its folder, so the lesson does not depend on where the file lies on this computer.
        const SharedLesson::FileChecksum read = SharedLesson::checksumOfFile(LastSource.path, PlainTextFile::MaximumBytes);
        if (read.checksum.isEmpty()) {
            *problem = tr("%1 cannot be read: %2").arg(LastSource.path, read.reason);
            return lesson;
        }
        lesson.sourceName = QFileInfo(LastSource.path).fileName();
        lesson.sourceChecksum = read.checksum;
    }
    lesson.seed = QRandomGenerator::global()->generate();
    const CharacterTable& table = Session.characterTable();
    for (int p = FirstUserDefinedPosition; p < table.count(); ++p)
        lesson.userCharacters.push_back(table.at(p));
    if (lesson.source == SharedLesson::Source::RandomGroups) {
        lesson.characters = LessonCharacters(Session.characterList());
    } else {
        // Lists and text files are played with the whole lesson, so the characters come from the
        // full table, without position 0, rather than from the session's list.
        for (int p = 1; p < table.count(); ++p)
            lesson.characters << QString::fromLatin1(table.at(p).display);
    }
    // The settings may arrive with this switched on. It is cleared so that it is true only
    // together with the weights below, which PlayLessonFile reads only when it is set.
    lesson.parameters.weakFirst = false;
    if (weakWeights && lesson.source == SharedLesson::Source::RandomGroups) {
        // Usual weights draw as the usual rule does; only real ones are written.
        const CharacterWeights weights = weakWeights();
        // Weights belong to characters one to one, so a set of another length than the lesson's
        // characters is left out.
        if (!weights.isUsual() && weights.count() == lesson.characters.size()) {
            lesson.parameters.weakFirst = true;
            lesson.weights = weights.weights();
            lesson.pairFirst = weights.pairFirst();
            lesson.pairSecond = weights.pairSecond();
        }
    }
    return lesson;
}
