#include "signal/SineToneCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

struct Key {
    int values;
    int pitch;
    bool chirp;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const
    {
        const auto packed = (std::uint64_t(std::uint32_t(key.values)) << 32)
                            ^ (std::uint64_t(std::uint32_t(key.pitch)) << 1) ^ std::uint64_t(key.chirp);
        return std::hash<std::uint64_t>{}(packed * 0x9E3779B97F4A7C15ull);
    }
};

// Per thread, so that a sender rendering on a device thread never waits on a lock.
struct Cache {
    std::unordered_map<Key, std::vector<std::int16_t>, KeyHash> tones;
    std::deque<Key> age;  // oldest first
    std::size_t bytes = 0;

    void clear()
    {
        tones.clear();
        age.clear();
        bytes = 0;
    }
};

Cache& cache()
{
    thread_local Cache perThread;
    return perThread;
}

}  // namespace

namespace SineToneCache {

void computeTone(std::int16_t* out, int values, int pitch, bool chirp)
{
    constexpr double twoPi = 2.0 * std::numbers::pi;
    const int frames = values / 2;
    const int chirpStep = values / 50;
    double phase = 0.0;
    int amp = 0;
    for (int i = 0; i < frames; ++i) {
        int s = static_cast<int>(std::sin(phase) * amp);
        // Ramp up over the first 80 frames and down over the last 80.
        if (i < frames - 80) {
            if (amp < 16000)
                amp += 200;
        } else if (amp > 0) {
            amp -= 200;
        }
        s = std::clamp(s, -32000, 32000);
        out[2 * i] = std::int16_t(s);
        out[2 * i + 1] = std::int16_t(s);
        // Chirp rises 1 Hz every values/50 frames; too short a tone cannot step.
        const int frequency = chirp && chirpStep > 0 ? pitch + i / chirpStep : pitch;
        phase = phase + twoPi * frequency / 44100;
        if (phase > twoPi)
            phase = phase - twoPi;
    }
}

void writeTone(std::int16_t* out, int values, int pitch, bool chirp)
{
    const int frames = values / 2;
    if (frames <= 0)
        return;
    const std::size_t count = std::size_t(frames) * 2;
    const std::size_t toneBytes = count * sizeof(std::int16_t);
    Cache& c = cache();
    const Key key{values, pitch, chirp};
    if (const auto found = c.tones.find(key); found != c.tones.end()) {
        std::memcpy(out, found->second.data(), toneBytes);
        return;
    }
    computeTone(out, values, pitch, chirp);
    if (toneBytes > CapacityBytes)
        return;
    while (c.bytes + toneBytes > CapacityBytes && !c.age.empty()) {
        const auto oldest = c.tones.find(c.age.front());
        c.bytes -= oldest->second.size() * sizeof(std::int16_t);
        c.tones.erase(oldest);
        c.age.pop_front();
    }
    c.tones.emplace(key, std::vector<std::int16_t>(out, out + count));
    c.age.push_back(key);
    c.bytes += toneBytes;
}

void clear()
{
    cache().clear();
}

std::size_t cachedTones()
{
    return cache().tones.size();
}

std::size_t cachedBytes()
{
    return cache().bytes;
}

}  // namespace SineToneCache
