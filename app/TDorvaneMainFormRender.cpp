// Sessions on an unpaced device, whose time is the audio played, and the
// pieces a lesson rendered to a file needs from the window.
#include "app/TDorvaneMainForm.h"

#include "settings/IniFile.h"
#include "widgets/TCopyLines.h"

#include <QElapsedTimer>
#include <QTextEdit>
#include <QTimer>

namespace {
std::optional<std::uint32_t>& randomSeed()
{
    static std::optional<std::uint32_t> seed;
    return seed;
}
constexpr std::int64_t TickMilliseconds = 50;
}  // namespace

// The window's own clock: the played audio on an unpaced device, a steady
// clock otherwise. Tests replace it with theirs.
struct TDorvaneMainForm::SessionClock {
    const TDorvaneMainForm* form;
    std::shared_ptr<QElapsedTimer> steady;
    std::int64_t operator()() const
    {
        return form->AudioClockDevice ? form->playedMilliseconds() : std::int64_t(steady->elapsed());
    }
};

void TDorvaneMainForm::UseSessionClock()
{
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    MillisecondClock = SessionClock{this, steady};
}

void TDorvaneMainForm::SetRandomSeed(std::optional<std::uint32_t> seed)
{
    randomSeed() = seed;
}

std::unique_ptr<RandomNumber> TDorvaneMainForm::MakeRandomSource()
{
    return randomSeed() ? std::make_unique<RandomNumber>(*randomSeed()) : std::make_unique<RandomNumber>();
}

bool TDorvaneMainForm::onAudioClock() const
{
    return AudioClockDevice && MillisecondClock.target<SessionClock>() != nullptr;
}

std::int64_t TDorvaneMainForm::playedMilliseconds() const
{
    return std::int64_t(PlayedBytes * 1000 / WaveOut::BytesPerSecond);
}

void TDorvaneMainForm::AudioClockStep(std::uint32_t bytes)
{
    PlayedBytes += bytes;
    if (!onAudioClock())
        return;
    // The ticks the timer would have made while this buffer played, in order.
    const std::int64_t played = playedMilliseconds();
    while (NextAudioTick <= played) {
        NextAudioTick += TickMilliseconds;
        if (Timer1->isActive() && Countdown == 0 && !Closing)
            Timer1Timer();
    }
}

void TDorvaneMainForm::PrepareWithoutShowing()
{
    MayClose = true;
    if (FirstShowDone)
        return;
    FirstShowDone = true;
    LoadCharacterTable();
    BuildCharacterList();
}

void TDorvaneMainForm::SetCopyDetached(bool detached)
{
    CopyDetached = detached;
    DetachedCopy.clear();
}

bool TDorvaneMainForm::BeginRandomGroupSession()
{
    if (!isIdle() || Closing)
        return false;
    // The countdown's ticks ("Pause" seconds of 20) each turn the fading on.
    const int pause = IniFile_->ReadInteger(QStringLiteral("Setup"), QStringLiteral("Pause"), 1);
    const double fast = FastFadePhase;
    const double slow = SlowFadePhase;
    for (int tick = 0; tick < pause * 20; ++tick)
        AdvanceFadePhases();
    SendMode = SendModes::RandomGroups;
    if (!BeginSending()) {
        FastFadePhase = fast;
        SlowFadePhase = slow;
        return false;
    }
    SetRunningControls(true);
    return true;
}

bool TDorvaneMainForm::BeginWordSource(const QString& path, bool sampleContact)
{
    if (!isIdle() || Closing)
        return false;
    SourcePath = path;
    IsWordFile = !sampleContact;
    OneEntryOnly = sampleContact;
    CommonWordsClick();
    return !isIdle();
}

void TDorvaneMainForm::AppendCopy(const QString& text)
{
    if (CopyDetached)
        DetachedCopy += text;
    else
        CopyLines->Append(text);
}

void TDorvaneMainForm::ClearCopy()
{
    DetachedCopy.clear();
    Sent->clear();
}
