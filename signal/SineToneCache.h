#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

// One keyed tone: a sine with its ramps, values frames * 2, both channels equal.
// A tone depends only on its length, pitch and chirp, so a character stream
// at one speed and pitch needs only a handful of them.
namespace SineToneCache {

// Writes the tone of the given length (values) into out: (values / 2) frames,
// so 2 * (values / 2) values; an odd last value is left untouched.
void writeTone(std::int16_t* out, int values, int pitch, bool chirp);

// The tone as computed afresh, without the cache.
void computeTone(std::int16_t* out, int values, int pitch, bool chirp);

// Drops the calling thread's tones.
void clear();
std::size_t cachedTones();  // on the calling thread
std::size_t cachedBytes();

// Tones kept per thread, in bytes; the oldest go first beyond it.
constexpr std::size_t CapacityBytes = 16u << 20;

}  // namespace SineToneCache
