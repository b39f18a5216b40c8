#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

// Small measurements on 16-bit stereo frames (left, right interleaved).
namespace SignalProbe {

// Power of one frequency over frames [first, first + count) of the left channel.
inline double goertzel(const std::int16_t* samples, int first, int count, double hertz,
                       int rate = 44100)
{
    const double w = 2.0 * M_PI * hertz / rate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0.0;
    double s2 = 0.0;
    for (int i = 0; i < count; ++i) {
        const double s = samples[2 * (first + i)] + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return (s1 * s1 + s2 * s2 - c * s1 * s2) / (double(count) * count);
}

// Frequency from sign changes of the left channel over a window.
inline double zeroCrossingHertz(const std::int16_t* samples, int first, int count,
                                int rate = 44100)
{
    int crossings = 0;
    for (int i = first + 1; i < first + count; ++i) {
        if ((samples[2 * (i - 1)] < 0) != (samples[2 * i] < 0))
            ++crossings;
    }
    return crossings / 2.0 * rate / count;
}

// Runs of sound: [start, end) frame spans whose samples are non-zero, joining
// gaps of at most maxHole zero frames (a sine crosses zero inside a tone).
struct Span {
    int start;
    int end;
};
inline std::vector<Span> soundSpans(const std::int16_t* samples, int frames, int maxHole = 8)
{
    std::vector<Span> spans;
    int lastSound = -1000000;
    for (int f = 0; f < frames; ++f) {
        if (samples[2 * f] == 0)
            continue;
        if (!spans.empty() && f - lastSound <= maxHole + 1)
            spans.back().end = f + 1;
        else
            spans.push_back({f, f + 1});
        lastSound = f;
    }
    return spans;
}

}  // namespace SignalProbe
