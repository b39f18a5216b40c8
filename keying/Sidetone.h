#pragma once

#include "audio/LiveSource.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

// The tone heard while keying: a sine at the lesson pitch, shaped as the
// lesson's tones are (the amplitude climbs 200 a frame to 16000 after the
// key goes down and falls 200 a frame after it comes up), so a key held for
// K frames sounds exactly as the lesson's tone of K + 80 frames.
//
// Key changes come from the control side with the time of their edge; the
// audio side places each one at a fixed distance after its edge, so the
// lengths heard are the lengths keyed. The changes after the first come only
// at their own times, when the output may have made the frames they belong
// to already: the first after a rest is placed as far after its edge as the
// output makes its frames ahead of hearing them (its periods, and its
// buffer where it tells when a period is heard; the most over the last half
// second) and Margin more, for the control side's lateness. The ones after
// it keep the spacing they were keyed with. A change that comes later than
// that distance allows moves the distance on.
//
// With the key up, the tone faded and no change waiting, it rests: an output
// may stop asking for periods, and the next change wakes it. What it learnt
// of the output's lead is kept meanwhile, so it rests only once it has made
// half a second of periods.
class Sidetone final : public WaveOut::LiveSource {
public:
    static constexpr int RampStep = 200;
    static constexpr int Peak = 16000;
    static constexpr std::int64_t MarginMicroseconds = 3000;

    explicit Sidetone(int pitch = 600, int levelPercent = 100);

    // Control side (one thread). Wakes an output that stopped while the tone rested.
    void key(bool down, std::int64_t edgeTime);
    void setPitch(int hertz) { pitch_.store(hertz, std::memory_order_relaxed); }
    void setLevel(int percent) { level_.store(percent, std::memory_order_relaxed); }

    // Audio side.
    void addInto(std::int16_t* out, int frames, std::int64_t now) noexcept override;
    void heardAt(std::int64_t microseconds) noexcept override { heard_ = microseconds; }
    bool resting() const noexcept override;

    // Edge-to-sound times, microseconds: for each key-down, its edge against
    // the making of the period holding its first non-zero frame. Read on any
    // thread; the oldest are overwritten after LatencySlots.
    static constexpr std::size_t LatencySlots = 4096;
    std::size_t latencyCount() const { return latencyCount_.load(std::memory_order_acquire); }
    std::int64_t latencyAt(std::size_t index) const
    {
        return latencies_[index % LatencySlots].load(std::memory_order_relaxed);
    }

private:
    struct Change {
        bool down;
        std::int64_t time;
    };
    static constexpr std::size_t RingSize = 256;

    bool peek(Change& change) const;
    void pop();
    void recordLatency(std::int64_t microseconds);
    // Audio side: how far ahead of its hearing a period's last frame was made.
    void noteLead(std::int64_t microseconds, int frames);

    std::atomic<int> pitch_;
    std::atomic<int> level_;

    std::array<Change, RingSize> ring_{};
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};

    // Audio side only.
    std::int64_t frame_ = 0;           // frames made so far
    bool anchored_ = false;
    std::int64_t anchorTime_ = 0;      // an edge, microseconds
    std::int64_t anchorFrame_ = 0;     // the frame it was placed at
    std::int64_t lastChangeFrame_ = 0;
    bool down_ = false;
    int amplitude_ = 0;
    std::atomic<bool> silent_{false};  // resting, as the last period left it (ring aside)
    double phase_ = 0.0;
    bool awaitingSound_ = false;
    std::int64_t pendingEdge_ = 0;  // the key-down whose first sound is awaited
    std::int64_t heard_ = -1;       // heardAt's time for the next period, -1 when not told
    std::int64_t lead_ = 0;         // the most in the current half second, microseconds
    std::int64_t earlierLead_ = 0;  // the most in the half second before
    std::int64_t leadFrames_ = 0;   // frames made in the current half second

    std::array<std::atomic<std::int64_t>, LatencySlots> latencies_{};
    std::atomic<std::size_t> latencyCount_{0};
};
