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
};

}  // namespace WaveOut
