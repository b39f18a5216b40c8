/*
 * Gives a result to up to three outlets in turn: a notice signal, the speech client and the
 * character preview. The settings decide on the last two. PlayingResults marks that the preview is
 * sounding a result, so a session's start stops that playback through this class but leaves a
 * preview begun elsewhere alone.
 */
#include "progress/ResultsAnnouncer.h"

#include "alphabet/CharacterTable.h"
#include "platform/SpeechOutput.h"
#include "progress/ResultSummary.h"
#include "session/CharacterPreview.h"
#include "store/TrainerSettings.h"

#include <vector>

ResultsAnnouncer::ResultsAnnouncer(TrainerSettings& settings, CharacterPreview& preview, LessonSource lesson,
                                   const QString& speechLibrary, QObject* parent)
    : QObject(parent),
      Settings(settings),
      Preview(preview),
      Lesson(std::move(lesson)),
      SpeechLibrary(speechLibrary.isEmpty() ? QString::fromLatin1(SpeechOutput::DefaultLibrary) : speechLibrary)
{
    connect(&Preview, &CharacterPreview::Finished, this, [this] { PlayingResults = false; });
}

ResultsAnnouncer::~ResultsAnnouncer() = default;

SpeechOutput* ResultsAnnouncer::ensureSpeech()
{
    if (!Speech) {
        Speech = new SpeechOutput(SpeechLibrary, this);
        connect(Speech, &SpeechOutput::StateChanged, this, [this] { emit SpeechStatusChanged(Speech->stateText()); });
    }
    return Speech;
}

QString ResultsAnnouncer::speechStatus()
{
    return ensureSpeech()->stateText();
}

void ResultsAnnouncer::prepareSpeech()
{
    ensureSpeech()->prepare();
}

void ResultsAnnouncer::sessionRunningChanged(bool running)
{
    if (!running)
        return;
    emit NoticeHidden();
    // Only an existing client is cancelled; ensureSpeech() would create one just to silence it.
    if (Speech)
        Speech->cancel();
    if (PlayingResults)
        Preview.Stop();
    PlayingResults = false;
}

void ResultsAnnouncer::announce(const ResultSummary& result)
{
    const QString text = result.spoken();
    emit NoticeShown(text);
    if (Settings.speakResults())
        ensureSpeech()->say(text);
    // Never over a session; a drill's own voice is silent by the time it ends.
    if (!Settings.sendResultsInMorse())
        return;
    const MorseLesson lesson = Lesson ? Lesson() : MorseLesson{};
    // A preview already sounding is not interrupted; this result is then not sent in Morse.
    if (!lesson.table || Preview.isPlaying())
        return;
    std::vector<const MorseEntry*> entries;
    const CharacterTable& table = *lesson.table;
    for (const QChar c : result.morse()) {
        const std::uint8_t position = table.LookUpCharacter(static_cast<unsigned char>(c.toLower().toLatin1()));
        // A position at or past count() has no entry, so that character is left out.
        if (position < table.count())
            entries.push_back(&table.at(position));
    }
    // The effective speed as thousandths of the character speed: 10 against 25 gives 400. At 8 the
    // quotient 1250 is capped to 1000, and qMax prevents division by zero.
    const int thousandths = qMin(1000, MorseEffectiveWpm * 1000 / qMax(1, lesson.characterWpm));
    PlayingResults = Preview.PlaySequence(entries, lesson.characterWpm, lesson.pitch, thousandths);
}
