#include "keying/Sidetone.h"

#include "audio/WaveDevice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// After this long silent with no change, the next edge starts afresh.
constexpr std::int64_t RestFrames = WaveOut::SampleRate / 2;

std::int64_t framesFor(std::int64_t microseconds)
{
    return microseconds * WaveOut::SampleRate / 1000000;
}

std::int64_t microsecondsFor(std::int64_t frames)
{
    return frames * 1000000 / WaveOut::SampleRate;
}

}  // namespace

Sidetone::Sidetone(int pitch, int levelPercent) : pitch_(pitch), level_(levelPercent) {}

void Sidetone::key(bool down, std::int64_t edgeTime)
{
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == RingSize)
        return;  // hundreds of edges unheard: the audio side has stopped
    ring_[tail % RingSize] = Change{down, edgeTime};
    tail_.store(tail + 1, std::memory_order_release);
    wakeOutput();
}

bool Sidetone::resting() const noexcept
{
    return silent_.load(std::memory_order_acquire)
        && head_.load(std::memory_order_acquire) == tail_.load(std::memory_order_acquire);
}

bool Sidetone::peek(Change& change) const
{
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire))
        return false;
    change = ring_[head % RingSize];
    return true;
}

void Sidetone::pop()
{
    head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

void Sidetone::recordLatency(std::int64_t microseconds)
{
    const std::size_t n = latencyCount_.load(std::memory_order_relaxed);
    // The slots are reused in turn, so the newest figures overwrite the oldest.
    latencies_[n % LatencySlots].store(microseconds, std::memory_order_relaxed);
    latencyCount_.store(n + 1, std::memory_order_release);
}

void Sidetone::noteLead(std::int64_t microseconds, int frames)
{
    lead_ = std::max(lead_, microseconds);
    leadFrames_ += frames;
    if (leadFrames_ >= RestFrames) {
        earlierLead_ = lead_;
        lead_ = 0;
        leadFrames_ = 0;
    }
}

void Sidetone::addInto(std::int16_t* out, int frames, std::int64_t now) noexcept
{
    constexpr double twoPi = 2.0 * std::numbers::pi;
    const int pitch = pitch_.load(std::memory_order_relaxed);
    const int level = level_.load(std::memory_order_relaxed);
    // When this period's first frame is heard: as it is made, where the
    // output does not tell.
    const std::int64_t heard = heard_ >= 0 ? heard_ : now;
    heard_ = -1;
    noteLead(heard + microsecondsFor(frames) - now, frames);
    const std::int64_t distance = std::max(lead_, earlierLead_) + MarginMicroseconds;
    const std::int64_t periodStart = frame_;
    if (anchored_ && amplitude_ == 0 && !down_ && frame_ - lastChangeFrame_ > RestFrames)
        anchored_ = false;
    for (int i = 0; i < frames; ++i, ++frame_) {
        Change change;
        while (peek(change)) {
            if (!anchored_) {
                // The first after a rest: heard `distance` after its edge,
                // so that each change after it, made known at its own time,
                // is in time for its frame.
                anchored_ = true;
                anchorTime_ = change.time;
                anchorFrame_ = std::max(frame_, periodStart + framesFor(change.time + distance - heard));
                lastChangeFrame_ = anchorFrame_;
            }
            const std::int64_t at = anchorFrame_ + framesFor(change.time - anchorTime_);
            if (at > frame_)
                break;
            if (at < frame_) {
                // Late: here is where it sounds.
                anchorTime_ = change.time;
                anchorFrame_ = frame_;
            }
            pop();
            if (change.down && !down_) {
                awaitingSound_ = true;
                pendingEdge_ = change.time;
            }
            down_ = change.down;
            lastChangeFrame_ = frame_;
        }
        if (amplitude_ == 0 && !down_) {
            phase_ = 0.0;
            continue;
        }
        // The lesson tone's steps, in its order: value, envelope, phase.
        int s = static_cast<int>(std::sin(phase_) * amplitude_);
        if (down_) {
            if (amplitude_ < Peak)
                amplitude_ += RampStep;
        } else if (amplitude_ > 0) {
            amplitude_ -= RampStep;
        }
        s = std::clamp(s, -32000, 32000);
        if (level != 100)
            s = s * level / 100;
        if (s != 0) {
            for (int c = 0; c < WaveOut::Channels; ++c) {
                std::int16_t& v = out[2 * i + c];
                v = std::int16_t(std::clamp(int(v) + s, -32768, 32767));
            }
            if (awaitingSound_) {
                awaitingSound_ = false;
                recordLatency(now - pendingEdge_);
            }
        }
        phase_ = phase_ + twoPi * pitch / WaveOut::SampleRate;
        if (phase_ > twoPi)
            phase_ = phase_ - twoPi;
    }
    // A tone that has not yet made half a second does not know how far
    // ahead the output makes its frames: it does not rest before it does.
    silent_.store(amplitude_ == 0 && !down_ && frame_ >= RestFrames, std::memory_order_release);
}
