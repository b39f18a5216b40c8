#pragma once

#include "audio/LiveSource.h"
#include "audio/WaveDevice.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace WaveOut {

// Single-producer single-consumer queue of pointers. The producer and the
// consumer may be on different threads; neither ever blocks or allocates.
template <typename T, std::size_t Capacity>
class SpscRing {
    static_assert((Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

public:
    bool push(T value)
    {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == Capacity)
            return false;
        slots_[tail & (Capacity - 1)] = value;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }
    bool pop(T& value)
    {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire))
            return false;
        value = slots_[head & (Capacity - 1)];
        head_.store(head + 1, std::memory_order_release);
        return true;
    }
    bool peek(T& value) const
    {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire))
            return false;
        value = slots_[head & (Capacity - 1)];
        return true;
    }
    // Only while neither side is running.
    void clear()
    {
        head_.store(0, std::memory_order_relaxed);
        tail_.store(0, std::memory_order_relaxed);
    }

private:
    std::array<T, Capacity> slots_{};
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};

// Most buffers one device may have written and not yet seen returned.
constexpr std::uint32_t MaxQueuedBuffers = 64;

// One device's place in the mix. The control side (the device's callers)
// feeds `submitted`; the audio side plays the buffers in order and hands them
// back through `returned` to the device's notifier thread.
struct MixerVoice {
    enum State : int { Free, Binding, Active, Closing };

    std::atomic<int> state{Free};
    SpscRing<Header*, MaxQueuedBuffers> submitted;
    SpscRing<Header*, MaxQueuedBuffers> returned;

    std::atomic<std::uint32_t> queued{0};           // written, not yet returned
    std::atomic<std::uint32_t> returnedTotal{0};    // returned since bound
    std::atomic<std::uint32_t> signal{0};           // bumped whenever the notifier has work
    std::atomic<std::uint32_t> resetRequests{0};
    std::atomic<std::uint32_t> resetsDone{0};
    // Unpaced output only: an empty device that has been waited for long
    // enough no longer holds the clock back, until it writes again.
    std::atomic<bool> lapsed{false};
    // The device's shortest buffer from here on, in frames; 0 for unknown.
    std::atomic<std::uint32_t> shortestFrames{0};

    // Audio side only.
    Header* current = nullptr;
    std::uint32_t offset = 0;  // bytes of `current` already mixed

    // An output that mixes on its callers' threads tells of returned buffers
    // itself once it has mixed (OutputMixer::tellReturned): through handOn,
    // which hands them to the device's owner from that thread, or else by
    // waking the notifier. The notifier hands on under the same mutex, so
    // the notifications keep their order. handOn is set and cleared by the
    // control side; the audio side never takes the mutex.
    std::mutex handOnMutex;
    void (*handOn)(void* context) = nullptr;  // under handOnMutex
    void* handOnContext = nullptr;
    std::atomic<bool> untold{false};  // returned while the teller was mixing

    void wakeNotifier()
    {
        signal.fetch_add(1, std::memory_order_release);
        signal.notify_all();
    }
};

// Sums every active voice into one stereo 16-bit stream with saturation.
// mix() and service() run on the audio side only (one thread at a time);
// bind() and release() on the control side.
class OutputMixer {
public:
    static constexpr int MaxVoices = 16;
    static constexpr int ChunkFrames = 2048;

    OutputMixer();
    OutputMixer(const OutputMixer&) = delete;
    OutputMixer& operator=(const OutputMixer&) = delete;

    // A free voice, cleared and marked active; null when all are taken.
    MixerVoice* bind();
    // Gives a voice with nothing queued back; the audio side frees it.
    static void release(MixerVoice* voice);

    // Handles reset and release requests of every voice.
    void service();
    // Mixes `frames` frames into `out` (two values per frame). A voice with
    // nothing queued adds silence. Buffers whose last frame has been mixed go
    // back to their device.
    // `playoutMicroseconds`: how long until the period's first frame is
    // heard, where the output knows it (else -1); told to live sources.
    void mix(std::int16_t* out, int frames, std::int64_t playoutMicroseconds = -1);
    // Unpaced output: frames that can be mixed now without a voice that is
    // not lapsed running dry; 0 when one of those is empty. `anyQueued` tells
    // whether some voice holds data at all. Lapsed voices are given way to.
    // At most `limit` frames.
    int readyFrames(bool& anyQueued, int limit = ChunkFrames);
    // Marks every active voice with nothing queued as lapsed.
    void lapseEmptyVoices();
    // Whether some active voice holds data, as its count tells, taking and
    // returning nothing. Any side.
    bool anyQueued() const;
    // Nothing to play or to answer: no voice holds a buffer, is being bound
    // or closed or waits for a reset, and no live source is attached. Any
    // side; an output may then stop asking for mixes until it is woken.
    bool idle() const;
    // As idle(), but live sources that rest (LiveSource::resting()) do not
    // count: an output that stops asking for mixes meanwhile is woken by
    // them. Looks at the live sources, so only on the audio side or while
    // holding (hold()), when no detach can end meanwhile.
    bool resting() const;
    // Whether the last mix found the mixer resting.
    bool restingAtLastMix() const { return restingAtLastMix_.load(std::memory_order_acquire); }
    // Tells every attached live source that the output has stopped asking
    // for mixes (LiveSource::rested). While holding.
    void restLive();
    // Marks the calling thread as one that mixes for its callers (the
    // unpaced virtual output): buffers it returns are told of by its
    // tellReturned() afterwards, not at once.
    static void setTellsReturned(bool on);
    // Tells of every buffer returned since, by hand-on or notifier; on the
    // marked thread, outside mix() and readyFrames().
    void tellReturned();
    // Control side: does the audio side's service() in its place when the
    // audio side is between two calls; false while it is inside one. For a
    // stalled stream, whose next call then plays silence once.
    bool takeOver();
    // Control side: keeps the audio side out until release(), waiting a
    // moment for a call in progress; every mix meanwhile plays silence and
    // takes nothing from the voices. False when it could not.
    bool hold();
    void release() { leaveAudioSide(); }
    // Frames mixed since the last one that carried a voice's data or a live
    // source; read while holding.
    std::uint32_t quietFrames() const { return quietFrames_.load(std::memory_order_relaxed); }
    // The shortest buffer any bound voice has said it writes, in frames: 0
    // when one of them has not said or none is bound.
    std::uint32_t shortestBuffer() const;

    // Control side: sources made as they play, added to every mix after the
    // voices. Attach fails when MaxLiveSources are attached; detach returns
    // once no mix and no holder uses the source any more.
    static constexpr int MaxLiveSources = 4;
    bool attachLive(LiveSource* source);
    void detachLive(LiveSource* source);
    bool hasLive() const { return liveCount_.load(std::memory_order_acquire) > 0; }

private:
    bool voicesIdle() const;
    static void returnAll(MixerVoice& voice);
    static void finish(MixerVoice& voice, Header* header);
    static bool fetch(MixerVoice& voice);
    bool enterAudioSide(int who);
    void leaveAudioSide();
    bool mixLocked(std::int16_t* out, int frames);
    static bool copyVoice(MixerVoice& voice, std::int16_t* out, int frames);
    int readyFramesLocked(bool& anyQueued, int limit);

    void addLive(std::int16_t* out, int frames, std::int64_t playoutMicroseconds);

    std::atomic<int> busy_{0};  // 0 idle, 1 audio side inside, 2 taken over
    std::atomic<std::uint64_t> mixesDone_{0};
    static constexpr std::uint32_t QuietForever = 0x7fffffff;
    std::atomic<std::uint32_t> quietFrames_{QuietForever};  // the audio side's, or the holder's
    std::array<std::atomic<LiveSource*>, MaxLiveSources> live_{};
    std::atomic<int> liveCount_{0};
    std::atomic<bool> restingAtLastMix_{false};
    std::array<MixerVoice, MaxVoices> voices_;
};

}  // namespace WaveOut
