#pragma once

#include "recording/EncoderConfig.h"
#include "recording/Mp3Encoder.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

// A long stretch of 16-bit stereo audio encoded on several threads at once
// into one MP3 stream, frame for frame where one encoder would have put it.
//
// The audio is cut into stretches at frame boundaries of the stream, each cut
// where the audio is quietest near its ideal place (the silence between two
// characters). Each stretch is encoded by an encoder of its own that starts
// two frames early and runs two frames on, and of its output only the frames
// that cover the stretch are kept: with no bit reservoir every frame stands
// alone, so the joined frames are one valid stream of the same length as a
// single encoder's, with no gap or extra silence at a cut. Constant bit rate,
// MPEG-1 layer III, no VBR header (the recordings' settings).
namespace Mp3Stretches {

// Frames before a cut that an encoder is given ahead of its stretch.
constexpr int LeadFrames = 2;
// Stretches made for each thread at most (when the audio is long enough).
constexpr int StretchesPerThread = 4;
// Samples (per channel) by which a decoder's output lags the encoder's input.
constexpr int DecodedDelay = 576 + 529;
constexpr int FrameSamples = 1152;

struct Result {
    QByteArray frames;  // the stream, without any tag
    int stretches = 0;
    bool ok = false;
};

// frames: stereo frames at `samples`; threads: at most this many at once
// (0: one per core); stretches of at least minimumSeconds each, up to
// StretchesPerThread for each thread. stop, when given, is asked between
// chunks on every thread; true ends the encoding with a failure.
Result encode(const Mp3Encoder::EntryPoints& encoder, const EncoderConfig& config, const std::int16_t* samples,
              std::int64_t frames, int threads = 0, int minimumSeconds = 20, bool (*stop)() = nullptr);

// Byte lengths of the MPEG-1 layer III frames the bytes hold, in order;
// empty when they are not whole frames from the first byte on.
std::vector<int> frameLengths(const QByteArray& bytes);

}  // namespace Mp3Stretches
