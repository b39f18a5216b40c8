#pragma once

#include <atomic>
#include <cstdint>

namespace WaveOut {

// What a live source calls when it has something new for an output that
// may have stopped asking for periods while it rested.
class OutputWake {
public:
    virtual void wakeForLive() = 0;

protected:
    ~OutputWake() = default;
};

// A sound made while it plays instead of queued ahead in buffers: the output
// asks it for every period it hands to the sound card, so what it is told
// reaches the speaker within one period. Called on the audio side only; it
// must not allocate, lock or wait.
class LiveSource {
public:
    virtual ~LiveSource() = default;
    // Adds `frames` frames (two values each) into `out`, limited to 16 bits.
    // `now` is the steady clock, in microseconds, as the period is made.
    virtual void addInto(std::int16_t* out, int frames, std::int64_t now) noexcept = 0;
    // Where the output knows it (PortAudio's time to the sound card's
    // converter): the steady time, in microseconds, at which the first frame
    // of the period about to be added into will be heard. Called just
    // before that addInto; an output that does not know never calls it.
    virtual void heardAt(std::int64_t microseconds) noexcept { (void)microseconds; }

    // True while the source adds nothing and will add nothing until its
    // control side tells it more (which then calls wakeOutput()): while every
    // source attached rests and nothing else plays, an output may stop asking
    // for periods. Any thread.
    virtual bool resting() const noexcept { return false; }
    // The output has stopped asking for periods while the source rested;
    // its next period, if any, comes when it is woken. Called in the audio
    // side's place, between two periods.
    virtual void rested() noexcept {}

    // The output the source is attached to, or null; set by the output on
    // the control side.
    void setOutputWake(OutputWake* wake) { wake_.store(wake, std::memory_order_release); }

protected:
    // Control side, after telling the audio side something new: an output
    // that stopped asking for periods while the source rested starts again.
    void wakeOutput() const
    {
        if (OutputWake* wake = wake_.load(std::memory_order_acquire))
            wake->wakeForLive();
    }

private:
    std::atomic<OutputWake*> wake_{nullptr};
};

}  // namespace WaveOut
