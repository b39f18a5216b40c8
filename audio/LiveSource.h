#pragma once

#include <cstdint>

namespace WaveOut {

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
};

}  // namespace WaveOut
