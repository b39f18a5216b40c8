#pragma once

// One character as the renderer lays it out: tone bursts of one (dot) or three
// (dash) units, a unit of gap after each, two more after the last; a space is
// seven units of silence. Values two per frame, left = right.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

namespace MorseBursts {

struct Burst {
    long long start;   // frames from the start of the buffer (or of the stream)
    long long length;  // frames
};

// Frames per dot at `wpm` words per minute: 1.2 s / wpm.
inline int dotFrames(int wpm) { return 52920 / wpm; }

// Frames of `code` ("." "-" or " ") at dot length `dot`.
inline int characterFrames(const std::string& code, int dot)
{
    if (code == " ")
        return 7 * dot;
    int units = 2;
    for (char c : code)
        units += c == '-' ? 4 : 2;
    return units * dot;
}

// Renders `code` into `values` (resized to fit) and returns its bursts. The
// tone never touches zero, so that a burst's ends are exact in a recording.
inline std::vector<Burst> render(const std::string& code, int dot, int pitch,
                                 std::vector<std::int16_t>& values)
{
    const int frames = characterFrames(code, dot);
    values.assign(std::size_t(frames) * 2, 0);
    std::vector<Burst> bursts;
    if (code == " ")
        return bursts;
    long long at = 0;
    for (char c : code) {
        const int length = c == '-' ? 3 * dot : dot;
        for (int i = 0; i < length; ++i) {
            const double ramp = std::min({1.0, (i + 1) / 200.0, (length - i) / 200.0});
            const double s = std::sin(2 * M_PI * pitch * i / 44100.0);
            const int magnitude = 400 + int(11600 * ramp * std::fabs(s));
            const std::int16_t v = std::int16_t(s < 0 ? -magnitude : magnitude);
            values[std::size_t(at + i) * 2] = v;
            values[std::size_t(at + i) * 2 + 1] = v;
        }
        bursts.push_back({at, length});
        at += length + dot;
    }
    return bursts;
}

// Bursts in a recording: runs of frames louder than `threshold`, joined across
// quiet stretches shorter than `bridge` frames (a sine's own zero crossings).
inline std::vector<Burst> find(const std::int16_t* values, long long frames, int threshold = 100,
                               int bridge = 88)
{
    std::vector<Burst> bursts;
    long long start = -1, last = -1;
    for (long long f = 0; f < frames; ++f) {
        if (std::abs(int(values[f * 2])) <= threshold)
            continue;
        if (start >= 0 && f - last > bridge) {
            bursts.push_back({start, last - start + 1});
            start = -1;
        }
        if (start < 0)
            start = f;
        last = f;
    }
    if (start >= 0)
        bursts.push_back({start, last - start + 1});
    return bursts;
}

}  // namespace MorseBursts
