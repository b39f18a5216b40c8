/*
 * Computes ramped sine tones and keeps them in two per-thread caches, one raw and one scaled to a
 * level. A request looks up its key, computes on a miss, stores the result and hands out a shared
 * pointer. A scaled tone is derived from the raw one its caller passes in. Eviction follows the
 * order of insertion; a hit does not renew a tone.
 */
#include "signal/SineToneCache.h"

#include "signal/MixKernel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <deque>
#include <numbers>
#include <unordered_map>

namespace {

// Fills the level field of raw keys; it lies outside the -100..100 range of real levels.
constexpr int RawLevel = INT_MIN;

struct Key {
    int values;
    int pitch;
    int level;
    bool chirp;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const
    {
        std::uint64_t h = std::uint32_t(key.values);
        h = h * 0x9E3779B97F4A7C15ull ^ std::uint32_t(key.pitch);
        h = h * 0x9E3779B97F4A7C15ull ^ std::uint32_t(key.level);
        h = h * 0x9E3779B97F4A7C15ull ^ std::uint64_t(key.chirp);
        return std::size_t(h ^ (h >> 29));
    }
};

struct Cache {
    explicit Cache(std::size_t bytesKept) : capacity(bytesKept) {}
    const std::size_t capacity;
    std::unordered_map<Key, SineToneCache::Tone, KeyHash> tones;
    std::deque<Key> age;  // oldest first
    std::size_t bytes = 0;

    // The pointer lasts only until its entry is erased, so callers copy the shared pointer out
    // before anything is inserted.
    const SineToneCache::Tone* find(const Key& key) const
    {
        const auto found = tones.find(key);
        return found == tones.end() ? nullptr : &found->second;
    }

    // The key must be absent, as it is after a failed find: a repeated key would sit in age twice,
    // and its second eviction would look up an entry already gone.
    void insert(const Key& key, const SineToneCache::Tone& tone)
    {
        const std::size_t size = tone->size() * sizeof(std::int16_t);
        // A tone bigger than the whole cache is not kept, as making room would empty the cache for
        // nothing; the caller still gets it.
        if (size > capacity)
            return;
        while (bytes + size > capacity && !age.empty()) {
            const auto oldest = tones.find(age.front());
            bytes -= oldest->second->size() * sizeof(std::int16_t);
            tones.erase(oldest);
            age.pop_front();
        }
        tones.emplace(key, tone);
        age.push_back(key);
        bytes += size;
    }

    void clear()
    {
        tones.clear();
        age.clear();
        bytes = 0;
    }
};

Cache& cache()
{
    thread_local Cache perThread(SineToneCache::CapacityBytes);
    return perThread;
}

Cache& scaledCache()
{
    thread_local Cache perThread(SineToneCache::ScaledCapacityBytes);
    return perThread;
}

}  // namespace

namespace SineToneCache {

void computeTone(std::int16_t* out, int values, int pitch, bool chirp)
{
    constexpr double twoPi = 2.0 * std::numbers::pi;
    const int frames = values / 2;
    // Frames are half the values, so a long tone rises about 25 Hz in all: 4410 values are 2205
    // frames, stepping every 88.
    const int chirpStep = values / 50;
    double phase = 0.0;
    // Changes by 200 after each sample, so a tone starts at zero and needs 80 frames to reach
    // 16000. A tone of 200 values has 100 frames: it climbs for 20 to 4000, falls for 20 and is
    // silent for the last 60.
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
        // Phase is accumulated, not worked out from i, so a chirp step changes the frequency
        // without a jump in the wave.
        phase = phase + twoPi * frequency / 44100;
        if (phase > twoPi)
            phase = phase - twoPi;
    }
}

Tone tone(int values, int pitch, bool chirp, bool* fresh)
{
    Cache& c = cache();
    const Key key{values, pitch, RawLevel, chirp};
    if (fresh)
        *fresh = false;
    if (const Tone* found = c.find(key))
        return *found;
    if (fresh)
        *fresh = true;
    // Rounds an odd length down to whole frames, 7 values becoming 6, and makes a negative length
    // an empty tone.
    auto computed = std::make_shared<std::vector<std::int16_t>>(std::size_t(std::max(values / 2, 0)) * 2);
    computeTone(computed->data(), values, pitch, chirp);
    Tone made = std::move(computed);
    c.insert(key, made);
    return made;
}

// values, pitch and chirp must be those raw was made with: they form the key and are not checked
// against it.
Tone scaledTone(const Tone& raw, int values, int pitch, bool chirp, int levelPercent)
{
    Cache& c = scaledCache();
    const Key key{values, pitch, levelPercent, chirp};
    if (const Tone* found = c.find(key))
        return *found;
    auto fresh = std::make_shared<std::vector<std::int16_t>>(raw->size());
    // Tone values lie within +-16000, so the kernel's clip never applies here.
    MixKernel::fast(raw->data(), fresh->data(), int(raw->size()), levelPercent, 0);
    Tone made = std::move(fresh);
    c.insert(key, made);
    return made;
}

void writeTone(std::int16_t* out, int values, int pitch, bool chirp)
{
    const Tone t = tone(values, pitch, chirp);
    // An empty vector may have a null data pointer, which memcpy must not be given.
    if (!t->empty())
        std::memcpy(out, t->data(), t->size() * sizeof(std::int16_t));
}

void clear()
{
    cache().clear();
    scaledCache().clear();
}

std::size_t cachedTones()
{
    return cache().tones.size() + scaledCache().tones.size();
}

std::size_t cachedBytes()
{
    return cache().bytes + scaledCache().bytes;
}

}  // namespace SineToneCache
