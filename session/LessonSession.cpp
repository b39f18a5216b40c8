#include "session/LessonSession.h"

#include "audio/WindowMessage.h"
#include "sender/TCWSender.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"
#include "store/TrainerSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>

namespace {
constexpr double TwoPi = 6.283185307179586;
}  // namespace

SessionClock SessionClock::wall(std::function<std::int64_t()> milliseconds)
{
    if (!milliseconds) {
        auto steady = std::make_shared<QElapsedTimer>();
        steady->start();
        milliseconds = [steady] { return std::int64_t(steady->elapsed()); };
    }
    return {Kind::Wall, std::move(milliseconds)};
}

SessionClock SessionClock::audio()
{
    return {Kind::Audio, {}};
}

LessonSession::LessonSession(TrainerSettings& settings, RandomNumber& random, SessionClock clock,
                             Services services, QObject* parent)
    : QObject(parent), Settings(settings), Random(random), Clock(std::move(clock))
{
    if (Clock.kind == SessionClock::Kind::Wall && !Clock.milliseconds)
        Clock = SessionClock::wall();
    Timer1.setInterval(int(TickMilliseconds));
    connect(&Timer1, &QTimer::timeout, this, [this] {
        // On the audio clock a session's ticks come with the played audio instead.
        if (onAudioClock()) {
            if (Countdown > 0)
                Timer1Timer();
            return;
        }
        RunDueTicks(true);
        ScheduleNextSecond();
    });
    for (Slot& slot : HeaderRing) {
        slot.block.reset(new char[DataBlockBytes]);
        slot.header.data = slot.block.get();
        slot.text[0] = 0;
    }
    if (services.stations) {
        Stations.emplace(*services.stations);
        for (int i = 0; i < Stations->count(); ++i)
            connect(&Stations->station(i), &TCWSender::MorseSent, this, &LessonSession::StationSent);
    }
}

LessonSession::~LessonSession()
{
    if (!Closing)
        ShutDown();
}

// Device.

WaveOut::Result LessonSession::OpenDevice(std::unique_ptr<WaveOut::Device> device, bool useCallbacks)
{
    UseCallbacks = useCallbacks;
    if (Stations)
        Stations->SetUseCallbacks(useCallbacks);
    WaveOutHandle = std::move(device);
    WaveOut::Result result = WaveOut::Result::failure(tr("No wave output device is available."));
    if (WaveOutHandle) {
        result = UseCallbacks ? WaveOutHandle->openCallback(&LessonSession::WaveOutCallback, this)
                              : WaveOutHandle->openWindow(this);
    }
    DeviceOpen = bool(result);
    AudioClockDevice = result && Clock.kind == SessionClock::Kind::Audio;
    for (Slot& slot : HeaderRing) {
        char* data = slot.header.data;
        slot.header = WaveOut::Header{};
        slot.header.data = data;
        slot.text[0] = 0;
    }
    return result;
}

void LessonSession::CloseDevice()
{
    if (!WaveOutHandle)
        return;
    // Reset first so that the device holds no buffer when it closes.
    WaveOutHandle->reset();
    for (Slot& slot : HeaderRing)
        if (slot.header.flags & WaveOut::HeaderPrepared)
            WaveOutHandle->unprepare(&slot.header);
    WaveOutHandle->close();
    WaveOutHandle.reset();
    DeviceOpen = false;
    InFlight = 0;
}

void LessonSession::ShutDown()
{
    if (Closing)
        return;
    Closing = true;
    StopTicks();
    CloseInterferingStations();
    CloseDevice();
}

void LessonSession::WaveOutCallback(WaveOut::Device* device, int message, void* instance, std::uintptr_t param1,
                                    std::uintptr_t param2)
{
    Q_UNUSED(device);
    Q_UNUSED(param2);
    static_cast<LessonSession*>(instance)->WaveOutDone(message, 0, param1);
}

void LessonSession::WaveOutDone(int message, std::uintptr_t wParam, std::uintptr_t lParam)
{
    // The device's open and close notifications are of no interest.
    if (message == MM_WOM_DONE)
        QCoreApplication::postEvent(this, new WindowMessageEvent(WM_SENDNEXT, wParam, lParam));
}

bool LessonSession::event(QEvent* event)
{
    if (!WindowMessageEvent::isWindowMessage(event))
        return QObject::event(event);
    const auto* message = static_cast<const WindowMessageEvent*>(event);
    switch (message->message) {
    case MM_WOM_DONE:
        WaveOutDone(message->message, message->wParam, message->lParam);
        return true;
    case WM_SENDNEXT:
        SendNextBuffer(message->lParam);
        return true;
    case WM_SHOWPENDING:
        ShowPending();
        return true;
    default:
        return QObject::event(event);
    }
}

// The lesson.

void LessonSession::LoadCharacterTable(bool useMfjOrder)
{
    if (Shared)
        CharacterTable_.load(Shared->useMfjOrder, Shared->userCharacters);
    else
        CharacterTable_.load(useMfjOrder, Settings);
}

QString LessonSession::UseSharedLesson(const SharedLesson* lesson)
{
    if (!lesson) {
        Shared.reset();
        return QString();
    }
    Shared = *lesson;
    LoadCharacterTable(lesson->useMfjOrder);
    // As the stored lesson is taken: a count above the table comes down to
    // it and takes the whole lesson; a text source sends the whole table.
    const int maximum = qMax(2, CharacterTable_.count() - 1);
    const bool groups = lesson->source == SharedLesson::Source::RandomGroups;
    const int count = groups ? qMin(lesson->characterCount, maximum) : maximum;
    SharedInclusionBits =
        groups && count == lesson->characterCount ? lesson->inclusionBits : InclusionBits::forCount(count);
    BuildCharacterList(count, maximum);
    QStringList characters;
    for (int i = 1; i < CharacterList_.count(); ++i)
        characters << QString::fromLatin1(CharacterList_.at(i).display);
    if (characters != lesson->characters) {
        Shared.reset();
        return tr("its characters (%1) are not the ones its settings make (%2)")
            .arg(lesson->characters.join(QString()), characters.join(QString()));
    }
    return QString();
}

void LessonSession::ResetFading()
{
    FastFadePhase = 0.0;
    SlowFadePhase = 0.0;
}

void LessonSession::BuildCharacterList(int count, int maximum)
{
    LessonCount = count;
    LessonMaximum = maximum;
    RebuildCharacterList();
}

void LessonSession::RebuildCharacterList()
{
    if (CharacterTable_.count() == 0)
        return;
    CharacterList_.build(CharacterTable_, LessonCount, LessonMaximum,
                         Shared ? SharedInclusionBits : InclusionBits::read(Settings));
    TellShortestBuffer();
    emit LessonChanged();
}

// Live controls.

void LessonSession::SetParameters(const SessionParameters& parameters)
{
    Parameters = parameters;
    TellShortestBuffer();
}

void LessonSession::SetDisplayDelay(int delay)
{
    DisplayDelay = delay;
}

void LessonSession::SetQrm(bool on)
{
    Parameters.qrm = on;
    if (on) {
        if (!StartOffered)
            StartInterferingStations();
    } else {
        CloseInterferingStations();
    }
}

void LessonSession::SetVariableWeighting(bool on)
{
    Parameters.weighting = on;
    if (CharacterList_.count() > 0)
        SetVariableWeight(on);
}

// Session control.

std::int64_t LessonSession::playedMilliseconds() const
{
    return std::int64_t(PlayedBytes * 1000 / WaveOut::BytesPerSecond);
}

bool LessonSession::onAudioClock() const
{
    return AudioClockDevice;
}

std::int64_t LessonSession::NowSeconds() const
{
    // Whole seconds of a steady clock: a session may run across midnight.
    const std::int64_t milliseconds = AudioClockDevice ? playedMilliseconds() : Clock.milliseconds();
    return milliseconds / 1000;
}

int LessonSession::elapsedSeconds() const
{
    return int(NowSeconds() - StartSecond);
}

void LessonSession::SetRunning(bool running)
{
    Running = running;
    // The last buffers of a stopped session may still play; a start is
    // refused until they are back, so it is not offered either
    // (SendNextBuffer offers it again).
    StartOffered = isIdle();
    if (running)
        StartTicks();
    else
        StopTicks();
    emit RunningChanged(running, StartOffered);
}

// The 50 ms ticks on the wall clock. A tick that only turns the fading on has
// no effect until a character is rendered at that level, so such ticks are
// run when the next character is rendered (RenderAndQueue) or when the next
// second is due, in order and each at its place in the count. The timer
// itself wakes once a second, for the tick that moves the countdown, the
// clock and the session's length: 1 wake-up a second instead of 20.
void LessonSession::StartTicks()
{
    if (onAudioClock()) {
        Timer1.setTimerType(Qt::CoarseTimer);
        Timer1.start(int(TickMilliseconds));
        return;
    }
    TickClock.start();
    NextWallTick = TickMilliseconds;
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.start(int(TickMilliseconds));
    ScheduleNextSecond();
}

void LessonSession::StopTicks()
{
    Timer1.stop();
    Timer1.setInterval(int(TickMilliseconds));
}

void LessonSession::RunDueTicks(bool withSecondsWork)
{
    if (onAudioClock() || !TickClock.isValid())
        return;
    const std::int64_t now = TickClock.elapsed();
    while (Timer1.isActive() && NextWallTick <= now) {
        // A tick that moves the countdown or the clock waits for its timer.
        if (!withSecondsWork && TickCount % 20 == 0)
            return;
        NextWallTick += TickMilliseconds;
        Timer1Timer();
    }
}

void LessonSession::ScheduleNextSecond()
{
    if (onAudioClock() || !Timer1.isActive() || !TickClock.isValid())
        return;
    const int ticks = (20 - TickCount % 20) % 20;  // before the one with the second's work
    const std::int64_t due = NextWallTick + ticks * TickMilliseconds;
    Timer1.start(int(std::max<std::int64_t>(0, due - TickClock.elapsed())));
}

bool LessonSession::Start(int pause)
{
    // Also refused while a session stopped twice still has buffers out.
    if (!isIdle() || Closing || !DeviceOpen)
        return false;
    if (pause > 0) {
        TickCount = 1;
        Countdown = pause;
        emit ClockText(QLocale().toString(pause));
    } else {
        SendMode = SendModes::RandomGroups;
        if (!BeginSending())
            return false;
    }
    SetRunning(true);
    return true;
}

bool LessonSession::StartWithoutCountdown(int pause)
{
    if (!isIdle() || Closing)
        return false;
    // The countdown's ticks ("Pause" seconds of 20) each turn the fading on.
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
    SetRunning(true);
    return true;
}

bool LessonSession::BeginSending()
{
    if (CharacterList_.count() <= 1 || !DeviceOpen)
        return false;
    // Buffers of a session stopped twice may still be out; a new pair now would
    // hand the device a header it still holds.
    if (InFlight + PendingPrimes > 0)
        return false;
    StartSecond = NowSeconds();
    NextAudioTick = playedMilliseconds() + TickMilliseconds;
    MayClose = false;
    JoinCount = 0;
    SetVariableWeight(Parameters.weighting);
    SetFistQuality(Parameters.straightKeyFist);
    RebuildCharacterList();
    SentCount = -2;
    emit SentCountChanged(SentCount);
    GroupCountdown = Random.Next(8) + 1;
    PreviousItem = 0;
    ClearCopy();
    SentText.clear();
    SessionPhase = 0;
    emit PhaseChanged(Phase::Sending);
    CurrentEntry = nullptr;
    TickCount = 1;
    ScheduleNextSecond();
    emit ClockText(QStringLiteral("00:00"));
    DisplayWord.clear();
    emit KeyingStarted();
    // Before the first write: an output may then choose how it is fed.
    TellShortestBuffer();
    PrimeSendCycle();
    if (Parameters.qrm)
        StartInterferingStations();
    return true;
}

void LessonSession::AdvanceFadePhases()
{
    FastFadePhase += 0.05;
    if (FastFadePhase > TwoPi)
        FastFadePhase -= TwoPi;
    SlowFadePhase += 0.008;
    if (SlowFadePhase > TwoPi)
        SlowFadePhase -= TwoPi;
}

void LessonSession::Timer1Timer()
{
    AdvanceFadePhases();

    if (TickCount % 20 == 0) {
        if (Countdown > 0) {
            Countdown -= 1;
            if (Countdown == 0) {
                TickCount = 0;
                SendMode = SendModes::RandomGroups;
                if (!BeginSending())
                    ImmediateStop();
            } else {
                emit ClockText(QLocale().toString(Countdown));
            }
        } else {
            const int elapsed = elapsedSeconds();
            emit ClockText(QString::asprintf("%02d:%02d", elapsed / 60, elapsed % 60));
            if (SendMode == SendModes::RandomGroups && elapsed >= Parameters.sessionMinutes * 60) {
                Stop();
                StopTicks();
            }
        }
    }
    TickCount += 1;
}

void LessonSession::Stop()
{
    if (Parameters.qrm)
        CloseInterferingStations();
    if (SessionPhase == 0 && Countdown == 0) {
        SessionPhase = 1;
        emit PhaseChanged(Phase::LastQueued);
        return;
    }
    ImmediateStop();
}

void LessonSession::ImmediateStop()
{
    // Stations started in the countdown must not outlive a session that never began.
    CloseInterferingStations();
    MayClose = true;
    Countdown = 0;
    SetRunning(false);
}

LessonSession::Begun LessonSession::BeginWordList(const QStringList& entries, bool oneEntryOnly)
{
    // A second session on top of one that sends would take over its state.
    if (!isIdle() || Closing)
        return Begun::Refused;
    if (!DeviceOpen)
        return Begun::Failed;
    SentCount = -2;
    SendMode = SendModes::WordList;
    OneEntryOnly = oneEntryOnly;
    SendText = entries;
    if (SendText.isEmpty())
        return Begun::Empty;
    SetRunning(true);
    TickCount = 1;
    ClearCopy();
    SendTextIndex = 0;
    SendTextPos = 1000;
    EntryDrawn = false;
    SessionPhase = 0;
    CurrentEntry = nullptr;
    if (!BeginSending()) {
        SessionPhase = 2;  // nothing was queued
        ImmediateStop();
        return Begun::Failed;
    }
    return Begun::Started;
}

bool LessonSession::BeginTextFile(const QStringList& lines)
{
    // An empty file would leave the cycle reading a line that is not there.
    if (lines.isEmpty() || !isIdle() || Closing || !DeviceOpen)
        return false;
    SentCount = -2;
    SendMode = SendModes::TextFile;
    SetRunning(true);
    TickCount = 1;
    SendText = lines;
    ClearCopy();
    SendTextIndex = 0;
    SendTextPos = 0;
    SessionPhase = 0;
    CurrentEntry = nullptr;
    if (!BeginSending()) {
        SessionPhase = 2;  // nothing was queued
        ImmediateStop();
        return false;
    }
    return true;
}

// The interfering stations: started with the session when QRM is on,
// given a new text after each one while the session sends, closed at the end.

void LessonSession::StartInterferingStations()
{
    if (Closing || !Stations)
        return;
    Stations->Start(Parameters.pitch, Parameters.characterWpm, CharacterTable_, Random);
}

void LessonSession::CloseInterferingStations()
{
    if (Stations)
        Stations->Close();
}

void LessonSession::StationSent(TCWSender* station)
{
    if (!Closing && station)
        InterferingStations::TextSent(*station, SessionPhase, CharacterTable_, Random);
}
