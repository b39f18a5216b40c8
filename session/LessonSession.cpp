#include "session/LessonSession.h"

#include "audio/WindowMessage.h"
#include "recording/RecordingTargets.h"
#include "sender/TCWSender.h"
#include "sender/TQrmStations.h"
#include "signal/MorseCode.h"
#include "signal/RandomNumber.h"
#include "store/TrainerSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr double TwoPi = 6.283185307179586;
constexpr std::int64_t TickMilliseconds = 50;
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
    Timer1.setInterval(50);
    // On the audio clock a session's ticks come with the played audio instead.
    connect(&Timer1, &QTimer::timeout, this, [this] {
        if (!onAudioClock() || Countdown > 0)
            Timer1Timer();
    });
    for (Slot& slot : HeaderRing) {
        slot.block.reset(new char[DataBlockBytes]);
        slot.header.data = slot.block.get();
        slot.text[0] = 0;
    }
    if (services.stations) {
        CWSender1 = TQrmStations::Construct(*services.stations);
        CWSender2 = TQrmStations::Construct(*services.stations);
        for (TCWSender* station : {CWSender1.get(), CWSender2.get()})
            connect(station, &TCWSender::MorseSent, this, &LessonSession::StationSent);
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
    if (CWSender1) {
        CWSender1->SetUseCallbacks(useCallbacks);
        CWSender2->SetUseCallbacks(useCallbacks);
    }
    WaveOutHandle = std::move(device);
    WaveOut::Result result = WaveOut::Result::failure("No wave output device is available.");
    if (WaveOutHandle) {
        result = UseCallbacks ? WaveOutHandle->openCallback(&LessonSession::WaveOutCallback, this)
                              : WaveOutHandle->openWindow(this);
    }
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
    InFlight = 0;
}

void LessonSession::ShutDown()
{
    if (Closing)
        return;
    Closing = true;
    Timer1.stop();
    CloseInterferingStations();
    CloseDevice();
}

void LessonSession::SetClock(SessionClock clock)
{
    Clock = std::move(clock);
    if (Clock.kind == SessionClock::Kind::Wall && !Clock.milliseconds)
        Clock = SessionClock::wall();
    AudioClockDevice = AudioClockDevice && Clock.kind == SessionClock::Kind::Audio;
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
    CharacterTable_.load(useMfjOrder, Settings);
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
    CharacterList_.build(CharacterTable_, LessonCount, LessonMaximum, InclusionBits::read(Settings));
    emit LessonChanged();
}

// Live controls.

void LessonSession::SetParameters(const SessionParameters& parameters)
{
    Parameters = parameters;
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
        Timer1.start();
    else
        Timer1.stop();
    emit RunningChanged(running, StartOffered);
}

bool LessonSession::Start(int pause)
{
    // Also refused while a session stopped twice still has buffers out.
    if (!isIdle() || Closing)
        return false;
    if (pause > 0) {
        TickCount = 1;
        Countdown = pause;
        emit ClockText(QString::number(pause));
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
    if (CharacterList_.count() <= 1)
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
    ClearCopy();
    SentText.clear();
    SessionPhase = 0;
    emit PhaseChanged(Phase::Sending);
    CurrentEntry = nullptr;
    TickCount = 1;
    emit ClockText(QStringLiteral("00:00"));
    DisplayWord.clear();
    emit KeyingStarted();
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
                emit ClockText(QString::number(Countdown));
            }
        } else {
            const int elapsed = elapsedSeconds();
            emit ClockText(QString::asprintf("%02d:%02d", elapsed / 60, elapsed % 60));
            if (SendMode == SendModes::RandomGroups && elapsed >= Parameters.sessionMinutes * 60) {
                Stop();
                Timer1.stop();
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
    if (lines.isEmpty() || !isIdle() || Closing)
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

// The send cycle: two buffers in flight, one step per returned buffer.

void LessonSession::PrimeSendCycle()
{
    PendingPrimes += 2;
    for (int i = 0; i < 2; ++i) {
        if (UseCallbacks)
            WaveOutDone(MM_WOM_DONE, 0, 0);
        else
            QCoreApplication::postEvent(this, new WindowMessageEvent(MM_WOM_DONE, 0, 0));
    }
}

void LessonSession::SendNextBuffer(std::uintptr_t lParam)
{
    if (lParam != 0)
        InFlight = qMax(0, InFlight - 1);
    else
        PendingPrimes = qMax(0, PendingPrimes - 1);
    if (Closing)
        return;
    const auto* returned = reinterpret_cast<const WaveOut::Header*>(lParam);
    const char* text = returned ? reinterpret_cast<const char*>(returned->user) : nullptr;
    if (returned)
        AudioClockStep(returned->bufferLength);

    SentCountStep();
    switch (SessionPhase) {
    case 0: {
        DisplayStep(text);
        const int item = NextItem();
        if (item >= 0)
            RenderAndQueue(item);
        break;
    }
    case 1:
        EndPhaseDisplayStep(text);
        SessionPhase = 2;
        emit PhaseChanged(Phase::Finished);
        break;
    default:
        EndSession(text);
        break;
    }
    // A stopped session's last buffer is back: starting is offered again.
    if (!Running && isIdle() && !StartOffered)
        SetRunning(false);
}

void LessonSession::AudioClockStep(std::uint32_t bytes)
{
    PlayedBytes += bytes;
    if (!onAudioClock())
        return;
    // The ticks the timer would have made while this buffer played, in order.
    const std::int64_t played = playedMilliseconds();
    while (NextAudioTick <= played) {
        NextAudioTick += TickMilliseconds;
        if (Timer1.isActive() && Countdown == 0 && !Closing)
            Timer1Timer();
    }
}

void LessonSession::DitherDraw()
{
    if (Parameters.speedStep)
        SpeedDither = Parameters.speedDitherSize != 0 && Parameters.speedItem >= 2 ? Random.Next(11)
                                                                                   : Random.Next(6);
    else
        SpeedDither = 0;
    PitchDither = Parameters.pitchDither ? Random.Next(50) : 25;
}

int LessonSession::NextItem()
{
    switch (SendMode) {
    case SendModes::RandomGroups: {
        JoinCount = 0;
        const int item = NextGroupItem(GroupCountdown, Random, CharacterList_.count(), Parameters.favourRecent);
        DitherDraw();
        return item;
    }
    case SendModes::WordList:
        return NextWordListItem();
    case SendModes::TextFile:
        return NextTextFileItem();
    }
    return -1;
}

std::uint8_t LessonSession::MapCharacter(QChar character) const
{
    if (character.unicode() > 255)
        return NoCharacter;
    return CharacterTable_.LookUpCharacter(static_cast<unsigned char>(character.unicode()));
}

int LessonSession::NextWordListItem()
{
    if (SendText.isEmpty())
        return -1;
    for (;;) {
        SendTextPos += 1;
        const QString& entry = SendText[SendTextIndex];
        if (entry.size() < SendTextPos) {
            // The session's first step opens with a space; any later finished
            // entry ends a one-entry session, however long it was.
            if (OneEntryOnly && EntryDrawn) {
                SessionPhase = 1;
                emit PhaseChanged(Phase::LastQueued);
            }
            EntryDrawn = true;
            SendTextPos = 0;
            SendTextIndex = Random.Next(int(SendText.size()));
            if (!OneEntryOnly && elapsedSeconds() >= Parameters.sessionMinutes * 60) {
                SessionPhase = 1;
                emit PhaseChanged(Phase::LastQueued);
            }
            JoinCount = 0;
            DitherDraw();
            return 0;
        }
        const std::uint8_t mapped = MapCharacter(entry[SendTextPos - 1]);
        if (mapped == JoinMarker) {
            JoinCount = 1;
            continue;
        }
        if (mapped == 0 || mapped == NoCharacter)
            JoinCount = 0;
        if (mapped == NoCharacter)
            continue;
        return mapped;
    }
}

int LessonSession::NextTextFileItem()
{
    if (SendText.isEmpty()) {
        SessionPhase = 2;
        emit PhaseChanged(Phase::Finished);
        return -1;
    }
    for (;;) {
        SendTextPos += 1;
        if (SendText[SendTextIndex].size() < SendTextPos) {
            SendTextPos = 0;
            SendTextIndex += 1;
            if (SendTextIndex >= SendText.size()) {
                SessionPhase = 2;
                emit PhaseChanged(Phase::Finished);
                return -1;
            }
            if (AfterSpace)
                continue;
            AfterSpace = true;
            JoinCount = 0;
            DitherDraw();
            return 0;
        }
        std::uint8_t mapped = MapCharacter(SendText[SendTextIndex][SendTextPos - 1]);
        if (mapped == NoCharacter)
            mapped = 0;
        if (mapped == JoinMarker) {
            JoinCount = 1;
            continue;
        }
        if (mapped == 0) {
            JoinCount = 0;
            DitherDraw();
            if (AfterSpace)
                continue;
            AfterSpace = true;
            return 0;
        }
        AfterSpace = false;
        return mapped;
    }
}

int LessonSession::SignalLevel() const
{
    double base = (qMax(0, Parameters.signalItem) + 1) * 25 * 0.5;
    if (Parameters.qsb) {
        const double phase = Parameters.qsbModeItem == 1 ? SlowFadePhase : FastFadePhase;
        const double q = (1 - std::sin(phase)) * 0.5;
        const int depth = Parameters.qsbTypeItem == 1 ? 70 : 30;
        base = base * (100 - depth * q) * 0.01;
    }
    return int(base);
}

void LessonSession::RenderAndQueue(int item)
{
    if (item < 0 || item >= CharacterList_.count())
        return;
    CurrentEntry = &CharacterList_.at(item);
    Slot& slot = HeaderRing[size_t(HeaderIndex)];
    WaveOut::Header* h = &slot.header;
    HeaderIndex = (HeaderIndex + 1) % HeaderCount;

    if (WaveOutHandle && (h->flags & WaveOut::HeaderPrepared) && !WaveOutHandle->unprepare(h))
        emit MessageDue("Information", "waveOutUnprepareHeader Failed");

    const int level = SignalLevel();
    MorseCode renderer(*CurrentEntry, Parameters.characterWpm - SpeedDither,
                       Parameters.pitch + 25 - PitchDither, Parameters.effectiveThousandths);
    RendererOptions::StraightKey = Parameters.straightKey;
    const bool joined = JoinCount != 0;
    const int bytes = renderer.PlayedBytes(joined);
    if (bytes <= 0 || std::uint32_t(bytes) > DataBlockBytes)
        return;  // cannot happen for the renderer's longest character; never overrun the block
    renderer.MixInto(reinterpret_cast<std::int16_t*>(h->data), qMax(0, Parameters.noiseItem) * 3200, joined, level);
    h->bufferLength = std::uint32_t(bytes);

    if (Recording)
        Recording->record(h->data, h->bufferLength);

    // The header carries its own copy of the text, so a later rebuild of the
    // table cannot leave it pointing at a released entry.
    char* text = slot.text;
    const char* display = CurrentEntry->display;
    const size_t length = strnlen(display, sizeof(CurrentEntry->display));
    size_t at = 0;
    if (JoinCount == 1)
        text[at++] = '^';
    std::memcpy(text + at, display, qMin(length, sizeof(slot.text) - 1 - at));
    text[qMin(at + length, sizeof(slot.text) - 1)] = 0;
    h->user = reinterpret_cast<std::uintptr_t>(text);
    if (JoinCount != 0)
        JoinCount += 1;

    if (!WaveOutHandle)
        return;
    WaveOut::Result prepared = WaveOutHandle->prepare(h);
    if (!prepared)
        emit MessageDue("Information", "waveOutPrepareHeader Failed");
    WaveOut::Result written = WaveOutHandle->write(h);
    if (written)
        InFlight += 1;
    else
        emit MessageDue("waveOutWrite", written.message);
}

// The copy display: delayed or hidden text, the sent count, the tray hint and
// the end of a session.

void LessonSession::SentCountStep()
{
    SentCount += 1;
    emit SentCountChanged(SentCount);
}

void LessonSession::DisplayStep(const char* text)
{
    if (SendMode == SendModes::RandomGroups) {
        if (text)
            PendingDisplay.append(QString::fromLatin1(text));
        if (DisplayDelay != -1)
            QCoreApplication::postEvent(this, new WindowMessageEvent(WM_SHOWPENDING, 1, 1));
        else
            emit HideNoticeDue();
        return;
    }
    if (!text)
        return;
    DisplayWord += QString::fromLatin1(text);
    if (DisplayDelay != -1) {
        if (DisplayWord.endsWith(' ')) {
            PendingDisplay.append(DisplayWord);
            DisplayWord.clear();
            QCoreApplication::postEvent(this, new WindowMessageEvent(WM_SHOWPENDING, 0, 0));
        }
    } else {
        emit HideNoticeDue();
    }
}

void LessonSession::ShowPending()
{
    // A request posted before a change to Hide must not reveal what Hide holds back.
    if (DisplayDelay < 0)
        return;
    emit CopyCursorToEnd();
    while (PendingDisplay.size() > DisplayDelay) {
        const QString entry = PendingDisplay.first();
        AppendCopy(entry);
        if (!(Parameters.singleWordOnly && SendMode == SendModes::WordList)) {
            TrayWord += entry;
            if (entry.endsWith(' ')) {
                TrayHintText = TrayWord.trimmed();
                emit TrayHintChanged(TrayHintText);
                TrayWord.clear();
            }
        }
        PendingDisplay.removeFirst();
    }
}

void LessonSession::EndPhaseDisplayStep(const char* text)
{
    emit CopyCursorToEnd();
    if (!text)
        return;
    if (SendMode == SendModes::RandomGroups)
        PendingDisplay.append(QString::fromLatin1(text));
    else
        DisplayWord += QString::fromLatin1(text);
}

void LessonSession::AppendCopy(const QString& text)
{
    SentText += text;
    emit CopyAppended(text);
}

void LessonSession::ClearCopy()
{
    emit CopyCleared();
}

void LessonSession::EndSession(const char* text)
{
    EndPhaseDisplayStep(text);
    if (DisplayDelay == -1)
        ClearCopy();
    for (const QString& entry : std::as_const(PendingDisplay))
        AppendCopy(entry);
    PendingDisplay.clear();
    AppendCopy(DisplayWord);
    DisplayWord.clear();

    SetRunning(false);
    emit RecordingEnded(Recording ? Recording->end() : QString());
    emit KeyingEnded();
    CloseInterferingStations();
    MayClose = true;
    ReleaseSessionText();

    SessionRecord record;
    const int elapsed = qMax(0, elapsedSeconds());
    record.startedAt = QDateTime::currentDateTime().addSecs(-elapsed);
    record.mode = SessionRecord::Mode(int(SendMode));
    record.characterWpm = Parameters.characterWpm;
    record.effectiveWpm = Parameters.characterWpm * Parameters.effectiveThousandths / 1000;
    record.characterCount = LessonCount;
    for (int i = 1; i < CharacterList_.count(); ++i)
        record.lesson += QString::fromLatin1(CharacterList_.at(i).display);
    record.durationSeconds = elapsed;
    record.charactersSent = qMax(0, SentCount);
    record.sentText = SentText;
    emit Ended(record);
}

void LessonSession::ReleaseSessionText()
{
    // A text file's lines may run to tens of megabytes; they are not kept
    // between sessions. A fresh list, since clear() keeps the capacity.
    SendText = QStringList();
    SendTextIndex = 0;
    SendTextPos = 0;
#if defined(__GLIBC__)
    // The lines were many small blocks, which glibc keeps for reuse rather
    // than give back; without this the resident size stays at its peak.
    malloc_trim(0);
#endif
}

// The two interfering stations: started with the session when QRM is on,
// given a new text after each one while the session sends, closed at the end.

void LessonSession::StartInterferingStations()
{
    if (Closing || !CWSender1)
        return;
    TQrmStations::Start(*CWSender1, *CWSender2, Parameters.pitch, Parameters.characterWpm, CharacterTable_, Random);
}

void LessonSession::CloseInterferingStations()
{
    if (CWSender1)
        TQrmStations::Close(*CWSender1, *CWSender2);
}

void LessonSession::StationSent(TCWSender* station)
{
    if (!Closing && station)
        TQrmStations::TextSent(*station, SessionPhase, CharacterTable_, Random);
}
