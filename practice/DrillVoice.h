#pragma once

#include "audio/LiveSource.h"

#include <atomic>
#include <cstdint>
#include <vector>

// The drill's sound and its clock. Plays one prepared item at a time as a
// live source, so its frames are counted as the output makes them: the frame
// after the item's last sound and the frames made by any steady time are in
// the same count, and their difference is time heard, whatever the event loop
// was doing. Between items it rests: an output may then stop asking for
// periods, and the count goes on by the steady clock until periods come
// again (the next item wakes the output).
class DrillVoice final : public WaveOut::LiveSource {
public:
    static constexpr int ReservedFrames = 44100 * 8;  // held from the start: any character
    static constexpr int MaximumFrames = 44100 * 60;  // the longest item (a slow call sign)

    DrillVoice();

    // Control side (one thread). Copies the item's frames (two values each),
    // making room for a longer item here, while the audio side leaves the
    // values alone; false while the one before still plays or when it is too
    // long. Wakes an output that stopped while the voice rested.
    bool play(const std::int16_t* values, int frames);
    bool playing() const { return state_.load(std::memory_order_acquire) != Idle; }
    // Drops the item armed or playing: one not begun at once, one playing
    // at the start of the output's next period (playing() then turns false).
    // Its end is not noted.
    void cancel();
    // The frame after the last sound of the item played last; -1 before any.
    std::int64_t soundEndFrame() const { return soundEnd_.load(std::memory_order_acquire); }
    // Frames heard by steady time `now` (microseconds): the last period's
    // first frame, the time since it is heard at 44100 a second, never beyond
    // that period's end by more than one period more (a stream that has
    // stalled plays nothing), unless the output has stopped asking for
    // periods while the voice rested. Where the output does not say when a
    // period is heard, it counts from the period's making.
    std::int64_t framesAt(std::int64_t now) const;

    // Audio side.
    void heardAt(std::int64_t microseconds) noexcept override { nextHeard_ = microseconds; }
    void addInto(std::int16_t* out, int frames, std::int64_t now) noexcept override;
    bool resting() const noexcept override { return state_.load(std::memory_order_acquire) == Idle; }
    void rested() noexcept override;

private:
    enum State : int { Idle, Armed, Playing, Stopping };
    std::vector<std::int16_t> values_;  // grown on the control side only, while idle
    std::atomic<int> length_{0};
    std::atomic<int> state_{Idle};
    std::atomic<std::int64_t> soundEnd_{-1};
    // The last period, written by the audio side under a sequence count.
    std::atomic<std::uint32_t> sequence_{0};
    std::atomic<std::int64_t> periodFrame_{0};
    std::atomic<std::int64_t> periodTime_{0};  // when its first frame is heard
    std::atomic<int> periodFrames_{0};
    std::atomic<bool> periodRested_{false};  // no period follows it until the output is woken
    // Audio side only.
    std::int64_t frame_ = 0;
    std::int64_t nextHeard_ = -1;  // from heardAt, for the next period only
    int position_ = 0;
};
