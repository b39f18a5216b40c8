// The end of a check or a drill told without the screen: spoken through
// speech-dispatcher, sent in Morse on the character preview's device, and
// shown in a notice that a screen reader announces.
#include "app/TDorvaneMainForm.h"

#include "alphabet/CharacterTable.h"
#include "platform/SpeechOutput.h"
#include "progress/ResultSummary.h"
#include "progress/TCheckCopyForm.h"
#include "progress/TRecognitionForm.h"
#include "session/CharacterPreview.h"
#include "session/LessonSession.h"
#include "settings/TConfigureForm.h"
#include "widgets/AccessibleRoles.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSizePolicy>
#include <QSpinBox>
#include <QStatusBar>

namespace {

// A result in Morse goes at the lesson's character speed, so that every
// character sounds as the learner knows it, with the spacing of this
// effective speed to leave time to read each one.
constexpr int ResultsEffectiveWpm = 10;

}  // namespace

void TDorvaneMainForm::ConnectResults()
{
    ResultsNotice = new QLabel(StatusBar1);
    ResultsNotice->setObjectName("ResultsNotice");
    ResultsNotice->setAccessibleDescription("The result of the last check or drill");
    ResultsNotice->setFont(QApplication::font());
    // A long result is cut off rather than widening the window; the tooltip holds all of it.
    ResultsNotice->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    AccessibleRoles::makeNotice(ResultsNotice);
    StatusBar1->addWidget(ResultsNotice, 2);
    ResultsNotice->hide();
    connect(Session.get(), &LessonSession::RunningChanged, this, [this](bool running) {
        if (!running)
            return;
        // A new session is not talked over.
        ResultsNotice->hide();
        if (Speech)
            Speech->cancel();
        if (PlayingResults)
            Preview->Stop();
        PlayingResults = false;
    });
    connect(Preview, &CharacterPreview::Finished, this, [this] { PlayingResults = false; });
}

void TDorvaneMainForm::ConnectSpeakResultsBox()
{
    // Ticking the box connects at once, so the dialog can say whether it works.
    connect(ConfigureForm->SpeakResultsCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            EnsureSpeech()->prepare();
    });
}

SpeechOutput* TDorvaneMainForm::EnsureSpeech()
{
    if (!Speech) {
        Speech = Services.speechLibrary.isEmpty() ? new SpeechOutput(QString::fromLatin1(SpeechOutput::DefaultLibrary), this)
                                                  : new SpeechOutput(Services.speechLibrary, this);
        connect(Speech, &SpeechOutput::StateChanged, this, [this] { ShowSpeechStatus(); });
    }
    return Speech;
}

void TDorvaneMainForm::ShowSpeechStatus()
{
    if (ConfigureForm)
        ConfigureForm->SetSpeechStatus(EnsureSpeech()->stateText());
}

void TDorvaneMainForm::AnnounceCheckResults(const QString& copy, const CopyScore& score)
{
    Q_UNUSED(copy);
    const TCheckCopyForm::Session& checked = CheckCopyForm->session();
    AnnounceResults(ResultSummary::fromCheck(score, CheckCopyForm->advice(), checked.randomGroups, checked.newest));
}

void TDorvaneMainForm::AnnounceDrillResults()
{
    if (!RecognitionForm || !RecognitionForm->drill())
        return;
    const RecognitionDrill* drill = RecognitionForm->drill();
    AnnounceResults(ResultSummary::fromDrill(drill->results(), drill->limit()));
}

void TDorvaneMainForm::AnnounceResults(const ResultSummary& result)
{
    const QString text = result.spoken();
    AccessibleRoles::announce(ResultsNotice, text);
    if (Settings_.speakResults())
        EnsureSpeech()->say(text);
    // Never over a session; a drill's own voice is silent by the time it ends.
    if (!Settings_.sendResultsInMorse() || !isIdle() || Preview->isPlaying())
        return;
    std::vector<const MorseEntry*> entries;
    const CharacterTable& table = characterTable();
    for (const QChar c : result.morse()) {
        const std::uint8_t position = table.LookUpCharacter(static_cast<unsigned char>(c.toLower().toLatin1()));
        if (position < table.count())
            entries.push_back(&table.at(position));
    }
    const int thousandths = qMin(1000, ResultsEffectiveWpm * 1000 / qMax(1, Lesson.characterWpm()));
    PlayingResults = Preview->PlaySequence(entries, Lesson.characterWpm(), PitchSpinner->value(), thousandths);
}
