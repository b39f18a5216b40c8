/*
 * Mixes one prepared item into the output's periods and keeps the frame count by which answers are
 * timed. The control side arms an item with play, addInto on the audio side takes it up at the
 * next period, and the atomic state decides which side may touch the samples. Each period's first
 * frame and time are published under a sequence count, from which framesAt works out the frame
 * heard at a given moment.
 */
#include "practice/DrillVoice.h"

#include <algorithm>
#include <cstring>

DrillVoice::DrillVoice() : values_(std::size_t(ReservedFrames) * 2, 0) {}

bool DrillVoice::play(const std::int16_t* values, int frames)
{
    // The acquire pairs with the audio side's release of Idle, so its last reads of the values are
    // over before they are overwritten here.
    if (frames <= 0 || frames > MaximumFrames || state_.load(std::memory_order_acquire) != Idle)
        return false;
    // Idle: the audio side reads the values only once armed below.
    if (values_.size() < std::size_t(frames) * 2)
        values_.resize(std::size_t(frames) * 2);
    std::memcpy(values_.data(), values, std::size_t(frames) * 2 * sizeof(std::int16_t));
    length_.store(frames, std::memory_order_relaxed);
    // Stored after the samples and the length, so that an audio side that sees Armed sees them
    // too. The output is woken last, as resting() would still be true before this.
    state_.store(Armed, std::memory_order_release);
    wakeOutput();
    return true;
}

void DrillVoice::cancel()
{
    // An armed item can be dropped here, but one being mixed can only be marked for addInto to
    // end. If the audio side takes the item between the two exchanges, the second one catches it;
    // in any other state both leave things as they are.
    int expected = Armed;
    if (state_.compare_exchange_strong(expected, Idle, std::memory_order_acq_rel))
        return;
    expected = Playing;
    state_.compare_exchange_strong(expected, Stopping, std::memory_order_acq_rel);
}

std::int64_t DrillVoice::framesAt(std::int64_t now) const
{
    std::int64_t frame = 0;
    std::int64_t time = 0;
    int frames = 0;
    bool rested = false;
    for (;;) {
        // An odd count means a write is under way, and a changed count means the fields may belong
        // to two periods; either way they are read again.
        const std::uint32_t before = sequence_.load(std::memory_order_acquire);
        if (before & 1u)
            continue;
        frame = periodFrame_.load(std::memory_order_relaxed);
        time = periodTime_.load(std::memory_order_relaxed);
        frames = periodFrames_.load(std::memory_order_relaxed);
        rested = periodRested_.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (sequence_.load(std::memory_order_relaxed) == before)
            break;
    }
    // Before the period is heard (a key within the output's latency) the
    // frame heard is one of an earlier period.
    const std::int64_t since = (now - time) * 44100 / 1000000;
    // For a period of 441 frames from frame 4410, asked 30 ms after it was heard, since is 1323:
    // the cap of 882 gives 5292, while a rested voice gives 5733.
    return frame + (rested ? since : std::min<std::int64_t>(since, 2 * std::int64_t(frames)));
}

// The count goes on from the last period, by the time since it was heard.
void DrillVoice::rested() noexcept
{
    const std::uint32_t sequence = sequence_.load(std::memory_order_relaxed);
    sequence_.store(sequence + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    periodRested_.store(true, std::memory_order_relaxed);
    sequence_.store(sequence + 2, std::memory_order_release);
}

void DrillVoice::addInto(std::int16_t* out, int frames, std::int64_t now) noexcept
{
    const std::int64_t heard = nextHeard_ >= 0 ? nextHeard_ : now;
    nextHeard_ = -1;
    if (periodRested_.load(std::memory_order_relaxed)) {
        // The first period after a rest: the count has gone on meanwhile.
        const std::int64_t since = (heard - periodTime_.load(std::memory_order_relaxed)) * 44100 / 1000000;
        // The maximum keeps the count from running backwards when periods resume before the last
        // one would have been heard out.
        frame_ = std::max(frame_, periodFrame_.load(std::memory_order_relaxed) + since);
    }
    const std::uint32_t sequence = sequence_.load(std::memory_order_relaxed);
    sequence_.store(sequence + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    periodFrame_.store(frame_, std::memory_order_relaxed);
    periodTime_.store(heard, std::memory_order_relaxed);
    periodFrames_.store(frames, std::memory_order_relaxed);
    periodRested_.store(false, std::memory_order_relaxed);
    sequence_.store(sequence + 2, std::memory_order_release);

    int state = state_.load(std::memory_order_acquire);
    if (state == Stopping) {
        state_.store(Idle, std::memory_order_release);
        state = Idle;
    }
    // The control side may take an armed item back; whoever changes the state first wins.
    if (state == Armed && state_.compare_exchange_strong(state, Playing, std::memory_order_acq_rel)) {
        position_ = 0;
        state = Playing;
    }
    if (state == Playing) {
        const int length = length_.load(std::memory_order_relaxed);
        const int count = std::min(frames, length - position_);
        const std::int16_t* from = values_.data() + std::size_t(position_) * 2;
        for (int i = 0; i < count * 2; ++i) {
            // Summed as int and clamped, so 30000 + 5000 becomes 32767 instead of wrapping to a
            // negative value.
            const int sum = int(out[i]) + int(from[i]);
            out[i] = std::int16_t(std::clamp(sum, -32768, 32767));
        }
        position_ += count;
        if (position_ >= length) {
            // frame_ is still this period's first frame here, so adding count gives the frame
            // after the last sound. It is stored before Idle, so whoever sees playing() turn false
            // reads the new end.
            soundEnd_.store(frame_ + count, std::memory_order_release);
            state_.store(Idle, std::memory_order_release);
        }
    }
    // Silent periods count as well, which keeps the clock running between items.
    frame_ += frames;
}
