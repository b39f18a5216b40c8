/*
 * Renders a Morse entry to interleaved stereo samples and mixes a sample buffer with a level and
 * noise. render sizes the buffer, then walks the code string, calling tone for the marks and
 * moving a write position over the gaps, which stay zero. Random choices go through drawRandom, so
 * the order of the calls decides which draw each choice gets; moving one shifts the ones after it.
 */
#pragma once

// A plain, unoptimised renderer and mixer written straight from the formulas:
// a zero-filled buffer, every tone computed afresh, one draw at a time. The
// program's own renderer must give the same values and use the same draws.

#include "alphabet/MorseEntry.h"
#include "signal/RuntimeRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace Reference {

struct Options {
    bool straightKey = false;
    int fistQuality = 0;
    bool variableWeight = false;
    bool chirp = false;
};

// Zero returns without taking a draw, so the sequence stays where it was.
inline int drawRandom(int n)
{
    return n == 0 ? 0 : RuntimeRandom::draw() % n;
}

// Here at and values count single samples, two to a frame. The amplitude climbs by 200 a frame to
// 16000 in 80 frames and falls over the last 80, so a tone of 80 frames or fewer stays silent.
inline void tone(std::vector<std::int16_t>& buffer, int at, int values, int pitch, bool chirp)
{
    const int frames = values / 2;
    double phase = 0.0;
    int amp = 0;
    for (int i = 0; i < frames; ++i) {
        int s = int(std::sin(phase) * amp);
        if (i < frames - 80) {
            if (amp < 16000)
                amp = amp + 200;
        } else {
            if (amp > 0)
                amp = amp - 200;
        }
        if (s > 32000)
            s = 32000;
        if (s < -32000)
            s = -32000;
        buffer[size_t(at + 2 * i)] = std::int16_t(s);
        buffer[size_t(at + 2 * i + 1)] = std::int16_t(s);
        // With chirp the pitch rises by one for every values / 50 frames, about 24 in all: 5000
        // values give 2500 frames and a step each 100.
        int f = pitch;
        if (chirp)
            f = pitch + i / (values / 50);
        phase = phase + 2 * std::numbers::pi * f / 44100;
        if (phase > 2 * std::numbers::pi)
            phase = phase - 2 * std::numbers::pi;
    }
}

struct Rendered {
    std::vector<std::int16_t> samples;
    int dot = 0, unitCount = 0, spacingUnit = 0, slot = 0, joined = 0, weight = 50, end = 0;
};

inline Rendered render(const MorseEntry& entry, int wpm, int pitch, int effective, const Options& o)
{
    Rendered r;
    // Integer steps matter: 25 wpm gives 48 ms, then 2116 frames, then 4232 values.
    r.dot = (1200 / wpm) * 44100 / 1000 * 2;
    const int dash = 3 * r.dot;
    // Starts at 2 for the closing gaps; "-.-" adds 4 + 2 + 4, making 12.
    r.unitCount = 2;
    for (int i = 0; i < 22 && entry.code[i]; ++i)
        r.unitCount += entry.code[i] == '.' ? 2 : entry.code[i] == '-' ? 4 : entry.code[i] == ' ' ? 5 : 0;
    if (effective == 0)
        effective = 100;
    r.spacingUnit = std::min(r.dot * 1000 / effective, 19000);
    r.slot = r.unitCount * r.spacingUnit;
    r.joined = (r.unitCount - 2) * r.dot;
    r.samples.assign(size_t(std::max(4 * r.unitCount * r.spacingUnit, 2 * r.unitCount * r.dot)), 0);
    // Drawn before any element's draws.
    if (o.variableWeight)
        r.weight = 30 + drawRandom(40);

    // Of the nine results, 7 and 8 lengthen, 0 to 3 shorten and 4 to 6 leave the length alone.
    const auto varied = [&](int length) {
        const int p = o.fistQuality == 1 ? 30 : 20;
        const int d = drawRandom(9);
        if (d >= 7)
            return length * (100 + p) / 100;
        if (d <= 3)
            return length * (100 - p) / 100;
        return length;
    };
    int pos = 0;
    const auto gap = [&] {
        int len = r.dot;
        if (o.straightKey) {
            const int d = drawRandom(9);
            if (d >= 7)
                len = r.dot * 120 / 100;
            else if (d <= 3)
                len = r.dot * 80 / 100;
        }
        pos += len;
    };
    for (int i = 0; i < 22 && entry.code[i]; ++i) {
        const char c = entry.code[i];
        if (c == '.' || c == '-') {
            int t = c == '.' ? r.dot : dash;
            int g = r.dot;
            if (o.straightKey) {
                t = varied(t);
                g = varied(r.dot);
            }
            // Weight moves time between mark and gap but keeps their sum: at weight 60 a dot and
            // gap of 4232 each become 5078 and 3386.
            if (o.variableWeight) {
                const int total = t + g;
                if (c == '.')
                    t = total * r.weight / 100;
                else
                    t = t + (r.dot / 2) - (r.dot * r.weight / 100);
                g = total - t;
            }
            tone(r.samples, pos, t, pitch, o.chirp);
            pos += t + g;
        } else if (c == ' ') {
            for (int k = 0; k < 5; ++k)
                gap();
        }
    }
    gap();
    gap();
    r.end = pos;
    return r;
}

inline void mix(const std::vector<std::int16_t>& source, int n, std::int16_t* out, int noise, int level)
{
    const int half = noise / 2;
    int offset = half;
    for (int i = 0; i < n; ++i) {
        // Counts down to 0 at the last sample, so noise steps are aligned to the end. With n = 20
        // new draws come at i = 3 and 19, and the samples before i = 3 get no noise.
        const int r = n - 1 - i;
        long long x = (long long)source[size_t(i)] * level / 100;
        if (noise != 0) {
            if (r % 16 == 0)
                offset = drawRandom(noise);
            x = x + half - offset;
        }
        out[i] = std::int16_t(std::clamp<long long>(x, -32000, 32000));
    }
}

}  // namespace Reference
