#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Keyed tones: a sine with its ramps, (values / 2) frames written as value
// pairs. A tone depends only on its length, pitch and chirp, so a character
// stream at one speed and pitch needs only a handful of them; the mixer also
// keeps them scaled to a signal level. Each thread has its own cache, so a
// sender rendering on a device thread never waits on a lock.
namespace SineToneCache {

using Tone = std::shared_ptr<const std::vector<std::int16_t>>;

// The tone of the given length in values: 2 * (values / 2) values. fresh, when
// given, tells whether it had to be computed now.
Tone tone(int values, int pitch, bool chirp, bool* fresh = nullptr);

// That tone's values times levelPercent / 100, truncated toward zero;
// levelPercent within -100..100, so every value still fits 16 bits.
Tone scaledTone(const Tone& raw, int values, int pitch, bool chirp, int levelPercent);

// Writes the tone into out; an odd last value is left untouched.
void writeTone(std::int16_t* out, int values, int pitch, bool chirp);

// The tone as computed afresh, without the cache.
void computeTone(std::int16_t* out, int values, int pitch, bool chirp);

// Drops the calling thread's tones (those in use stay valid).
void clear();
std::size_t cachedTones();  // on the calling thread, raw and scaled
std::size_t cachedBytes();

// Bytes kept per thread, tones and scaled tones apart so that scaled ones never
// push out a tone; the oldest go first beyond it. A steady lesson needs a
// few dozen tones (a dash at 15 wpm is 41 KiB); with speed, pitch or weight
// dither, a hand-sent fist or fading, nearly every element is a new tone
// that is never asked for again, so a larger cache only grows the process
// for minutes without saving any work.
constexpr std::size_t CapacityBytes = 2u << 20;
constexpr std::size_t ScaledCapacityBytes = 1u << 20;

}  // namespace SineToneCache
