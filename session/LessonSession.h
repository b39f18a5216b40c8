#pragma once

#include "alphabet/CharacterTable.h"
#include "audio/WaveDevice.h"
#include "practice/CharacterWeights.h"
#include "sender/InterferingStations.h"
#include "sender/TCWSender.h"
#include "session/SessionParameters.h"
#include "session/SessionRecord.h"
#include "session/SharedLesson.h"

#include <QObject>
#include <QStringList>
#include <QElapsedTimer>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class RandomNumber;
class RecordingTargets;
class TrainerSettings;
struct MorseEntry;

// Where a session's time comes from, chosen by whoever makes the session: a
// steady wall clock for a person listening, or the audio played so far for an
// output that plays as fast as it is fed (its time is then the audio's).
struct SessionClock {
    enum class Kind { Wall, Audio };
    Kind kind = Kind::Wall;
    std::function<std::int64_t()> milliseconds;  // Wall: a steady clock; empty: the process's own

    static SessionClock wall(std::function<std::int64_t()> milliseconds = {});
    static SessionClock audio();
};

// One lesson being sent: the countdown, the session clock, the send cycle with
// its four buffers (two in flight), the copy text and its delayed display, the
// interfering stations and the end of the session. Plain QtCore: a window, a
// renderer or a test drives it the same way and shows what it emits.
//
// Everything runs on the thread that made it. The device's done notification
// arrives as a posted event (window mode) or from the device's thread through
// the callback, which only posts.
class LessonSession : public QObject {
    Q_OBJECT
public:
    enum class SendModes { RandomGroups, WordList, TextFile };
    // 0 sending, 1 the last buffer is queued, 2 finished.
    enum class Phase { Sending = 0, LastQueued = 1, Finished = 2 };

    // Bytes of one audio data block: 12.5 s of 16-bit stereo at 44100 Hz.
    static constexpr std::uint32_t DataBlockBytes = 2205000;
    static constexpr int HeaderCount = 4;

    struct Services {
        // The interfering stations' devices and boxes; none: no stations.
        std::optional<TCWSender::Services> stations;
    };

    LessonSession(TrainerSettings& settings, RandomNumber& random, SessionClock clock, Services services,
                  QObject* parent = nullptr);
    ~LessonSession() override;

    // Opens the device in the chosen notification mode; the stations follow
    // the same mode. The failure is the device's own; no session starts until
    // a later open succeeds.
    WaveOut::Result OpenDevice(std::unique_ptr<WaveOut::Device> device, bool useCallbacks);
    void CloseDevice();
    bool deviceOpen() const { return DeviceOpen; }
    // Before the program closes: stations and device closed, notifications ignored.
    void ShutDown();

    // The character table and the lesson taken from it.
    void LoadCharacterTable(bool useMfjOrder);
    // The lesson of `count` characters (of at most `maximum`) with the stored
    // inclusion bits; kept for the rebuild at the start of each session.
    void BuildCharacterList(int count, int maximum);
    const CharacterTable& characterTable() const { return CharacterTable_; }
    // A shared lesson's table and lesson in place of the stored ones, until
    // it is dropped again (null); the caller then loads the stored ones.
    // Empty when taken, else why the lesson cannot be played.
    QString UseSharedLesson(const SharedLesson* lesson);
    bool playsSharedLesson() const { return Shared.has_value(); }
    // The fading as a session made now starts it.
    void ResetFading();
    const CharacterList& characterList() const { return CharacterList_; }

    // Live controls: the next character, tick or start reads them.
    void SetParameters(const SessionParameters& parameters);
    const SessionParameters& parameters() const { return Parameters; }
    // The copy display's delay: -1 hides the copy until the end, else characters held back.
    void SetDisplayDelay(int delay);
    // QRM switched during a session starts or closes the stations at once.
    void SetQrm(bool on);
    void SetVariableWeighting(bool on);
    void SetRecording(RecordingTargets* recording) { Recording = recording; }
    // The weights random groups are drawn by while "weakFirst" is on, one per
    // lesson character; weights for another lesson leave the usual draw.
    void SetCharacterWeights(CharacterWeights weights) { Weights = std::move(weights); }
    const CharacterWeights& characterWeights() const { return Weights; }

    // Start (a random-group session) after a countdown of `pause` seconds; at
    // once when pause is 0 or less. False when nothing was started, also when
    // the device is not open: a session nobody hears is not run.
    bool Start(int pause);
    // Starts a random-group session at once, with the fading where a
    // countdown of `pause` seconds would have left it.
    bool StartWithoutCountdown(int pause);
    // Refused: not idle (a session runs or its buffers are still out).
    enum class Begun { Started, Empty, Failed, Refused };
    Begun BeginWordList(const QStringList& entries, bool oneEntryOnly);
    bool BeginTextFile(const QStringList& lines);
    // Stop: a sending session winds down (the buffers in flight play out), a
    // countdown ends at once.
    void Stop();
    // The controls back to idle without touching what is in flight.
    void SetRunning(bool running);

    bool isIdle() const { return !Running && InFlight + PendingPrimes == 0; }
    bool isRunning() const { return Running; }
    bool startOffered() const { return StartOffered; }
    Phase phase() const { return Phase(SessionPhase); }
    int sessionPhase() const { return SessionPhase; }
    SendModes sendMode() const { return SendMode; }
    bool mayClose() const { return MayClose; }
    void SetMayClose(bool mayClose) { MayClose = mayClose; }
    int countdown() const { return Countdown; }
    int sentCount() const { return SentCount; }
    int displayDelay() const { return DisplayDelay; }
    qsizetype sessionTextLines() const { return SendText.size(); }
    int headerIndex() const { return HeaderIndex; }
    int buffersInFlight() const { return InFlight; }
    bool useCallbacks() const { return UseCallbacks; }
    const WaveOut::Header& header(int slot) const { return HeaderRing[size_t(slot)].header; }
    QString trayHint() const { return TrayHintText; }
    // Everything shown so far of this session, in order.
    const QString& sentText() const { return SentText; }
    int elapsedSeconds() const;
    bool onAudioClock() const;
    std::int64_t playedMilliseconds() const;
    bool timerActive() const { return Timer1.isActive(); }
    // One of the InterferingStationCount stations, in table order; null without stations.
    TCWSender* interferingStation(int index) const { return Stations ? &Stations->station(index) : nullptr; }

    // One 50 ms tick: fading, countdown, clock and the session's length.
    void Timer1Timer();
    const QTimer& timer() const { return Timer1; }

    // Posts WM_SENDNEXT for a device notification; any thread.
    void WaveOutDone(int message, std::uintptr_t wParam, std::uintptr_t lParam);

signals:
    void RunningChanged(bool running, bool startOffered);
    void PhaseChanged(LessonSession::Phase phase);
    // The clock label: the countdown's seconds, then the session's mm:ss.
    void ClockText(const QString& text);
    // Characters returned so far; -2 and below before the first.
    void SentCountChanged(int count);
    // The copy display: text to append, emptied, the cursor to the end, and
    // the notice that the copy is hidden until the end.
    void CopyAppended(const QString& text);
    void CopyCleared();
    void CopyCursorToEnd();
    void HideNoticeDue();
    void TrayHintChanged(const QString& hint);
    void LessonChanged();
    // The rig's lines: raised before the first buffer, dropped after the last.
    void KeyingStarted();
    void KeyingEnded();
    // The recording is finished; problem is "" when all went well.
    void RecordingEnded(const QString& problem);
    // A device failure, told with its caption ("Information", "waveOutWrite").
    void MessageDue(const QString& caption, const QString& text);
    void Ended(const SessionRecord& record);

protected:
    bool event(QEvent* event) override;

private:
    static constexpr std::int64_t TickMilliseconds = 50;  // the timer's interval

    struct Slot {
        WaveOut::Header header;
        std::unique_ptr<char[]> block;
        char text[16];  // zero-terminated display text of the queued character
    };

    void AdvanceFadePhases();
    void StartTicks();
    void StopTicks();
    // Wall clock: runs the ticks due by now; without the second's work, up
    // to the tick that has it.
    void RunDueTicks(bool withSecondsWork);
    // Sets the timer for the next tick that has the second's work.
    void ScheduleNextSecond();
    bool BeginSending();
    void ImmediateStop();
    std::int64_t NowSeconds() const;
    void RebuildCharacterList();
    // Send cycle.
    void PrimeSendCycle();
    void SendNextBuffer(std::uintptr_t lParam);
    int NextItem();
    int NextWordListItem();
    int NextTextFileItem();
    std::uint8_t MapCharacter(QChar character) const;
    void DitherDraw();
    void RenderAndQueue(int item);
    // The shortest buffer the send cycle can write now, in frames (0: none),
    // and the device told of it.
    std::uint32_t ShortestBufferFrames() const;
    void TellShortestBuffer();
    int SignalLevel() const;
    void AudioClockStep(std::uint32_t bytes);
    // Copy display.
    void SentCountStep();
    void DisplayStep(const char* text);
    void EndPhaseDisplayStep(const char* text);
    void ShowPending();
    void AppendCopy(const QString& text);
    void ClearCopy();
    void EndSession(const char* text);
    void ReleaseSessionText();
    // Interfering stations.
    void StartInterferingStations();
    void CloseInterferingStations();
    void StationSent(TCWSender* station);
    static void WaveOutCallback(WaveOut::Device* device, int message, void* instance, std::uintptr_t param1,
                                std::uintptr_t param2);

    TrainerSettings& Settings;
    RandomNumber& Random;
    SessionClock Clock;
    SessionParameters Parameters;
    RecordingTargets* Recording = nullptr;
    CharacterTable CharacterTable_;
    CharacterList CharacterList_;
    int LessonCount = 0;
    int LessonMaximum = 0;
    std::optional<SharedLesson> Shared;
    quint64 SharedInclusionBits = 0;

    std::unique_ptr<WaveOut::Device> WaveOutHandle;
    std::array<Slot, HeaderCount> HeaderRing{};
    bool UseCallbacks = false;
    bool DeviceOpen = false;
    bool AudioClockDevice = false;  // the clock is the audio and the device opened
    QTimer Timer1;

    // Session control.
    bool Running = false;
    bool StartOffered = true;
    bool MayClose = false;
    bool Closing = false;
    int SessionPhase = 2;  // nothing sending at program start
    int Countdown = 0;
    int TickCount = 0;
    std::int64_t StartSecond = 0;
    SendModes SendMode = SendModes::RandomGroups;
    double FastFadePhase = 0.0;
    double SlowFadePhase = 0.0;
    std::uint64_t PlayedBytes = 0;   // of every buffer returned so far
    std::int64_t NextAudioTick = 0;  // played milliseconds of the next 50 ms tick
    QElapsedTimer TickClock;         // wall clock: since the ticks started
    std::int64_t NextWallTick = 0;   // TickClock milliseconds of the next tick

    // Send cycle.
    int HeaderIndex = 0;
    int InFlight = 0;       // buffers written and not yet returned
    int PendingPrimes = 0;  // priming steps posted and not yet run
    const MorseEntry* CurrentEntry = nullptr;
    int JoinCount = 0;
    int GroupCountdown = 0;
    CharacterWeights Weights;
    int PreviousItem = 0;  // the weighted draw's last item
    int SpeedDither = 0;
    int PitchDither = 25;
    bool OneEntryOnly = false;
    bool EntryDrawn = false;  // the word-list session has drawn its first entry
    bool AfterSpace = false;
    QStringList SendText;
    int SendTextIndex = 0;
    int SendTextPos = 0;

    // Copy display.
    int SentCount = 0;
    int DisplayDelay = 0;
    QStringList PendingDisplay;
    QString DisplayWord;
    QString TrayWord;
    QString TrayHintText;
    QString SentText;

    // Declared after the device: destroying the session closes them first.
    std::optional<InterferingStations> Stations;
};
