#include "recording/Mp3Stretches.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>
#include <vector>

namespace Mp3Stretches {

namespace {

constexpr int Bitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int Rates[4] = {44100, 48000, 32000, 0};
constexpr int SampleRate = 44100;
// How far from its ideal place a cut may move to find the quiet: about 4 s.
constexpr std::int64_t SearchFrames = 150;

// Sum of squares of the left channel over [from, to), every other value.
double energy(const std::int16_t* samples, std::int64_t frames, std::int64_t from, std::int64_t to)
{
    double sum = 0;
    for (std::int64_t i = std::max<std::int64_t>(from, 0); i < std::min(to, frames); i += 2) {
        const double v = samples[2 * i];
        sum += v * v;
    }
    return sum;
}

// The stream frame at which stretch k of `count` starts, where the audio
// around it is quietest; after `after`.
std::int64_t cutNear(const std::int16_t* samples, std::int64_t frames, std::int64_t ideal, std::int64_t after)
{
    std::int64_t best = -1;
    double quietest = std::numeric_limits<double>::max();
    for (std::int64_t c = std::max(ideal - SearchFrames, after + 1); c <= ideal + SearchFrames; ++c) {
        const std::int64_t at = c * FrameSamples - DecodedDelay;
        if ((c - LeadFrames) * FrameSamples < 0 || at + 2 * FrameSamples > frames)
            continue;
        const double e = energy(samples, frames, at - FrameSamples, at + FrameSamples);
        if (e < quietest) {
            quietest = e;
            best = c;
        }
    }
    return best;
}

struct Stretch {
    std::int64_t first = 0;  // input frames [first, last)
    std::int64_t last = 0;
    std::int64_t keepFrom = 0;  // output frames kept: [keepFrom, keepFrom + keepCount)
    std::int64_t keepCount = -1;  // -1: to the end
    Mp3Encoder::Stream stream = 0;
    std::uint32_t samplesPerChunk = 0;
    std::uint32_t outputBytes = 0;
    QByteArray bytes;
    bool ok = false;
};

void encodeStretch(const Mp3Encoder::EntryPoints& encoder, const std::int16_t* samples, Stretch& s, bool (*stop)())
{
    std::vector<std::uint8_t> output(s.outputBytes);
    std::uint32_t piece = s.samplesPerChunk & ~1u;
    std::uint64_t values = std::uint64_t(s.last - s.first) * 2;
    const std::int16_t* at = samples + 2 * s.first;
    if (piece == 0)
        return;
    s.bytes.reserve(qsizetype(values / 2 / FrameSamples + 4) * 110);
    while (values > 0) {
        if (stop && stop())
            return;
        const std::uint32_t count = std::uint32_t(std::min<std::uint64_t>(values, piece));
        std::uint32_t produced = 0;
        if (encoder.beEncodeChunk(s.stream, count, at, output.data(), &produced) != Mp3Encoder::Success
            || produced > output.size())
            return;
        s.bytes.append(reinterpret_cast<const char*>(output.data()), qsizetype(produced));
        at += count;
        values -= count;
    }
    std::uint32_t produced = 0;
    if (encoder.beDeinitStream(s.stream, output.data(), &produced) != Mp3Encoder::Success
        || produced > output.size())
        return;
    s.bytes.append(reinterpret_cast<const char*>(output.data()), qsizetype(produced));
    s.ok = true;
}

}  // namespace

std::vector<int> frameLengths(const QByteArray& bytes)
{
    std::vector<int> lengths;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (at + 4 > bytes.size())
            return {};
        const auto b1 = quint8(bytes.at(at + 1));
        const auto b2 = quint8(bytes.at(at + 2));
        // Sync, MPEG-1, layer III.
        if (quint8(bytes.at(at)) != 0xFF || (b1 & 0xFE) != 0xFA)
            return {};
        const int bitrate = Bitrates[b2 >> 4];
        const int rate = Rates[(b2 >> 2) & 3];
        if (bitrate == 0 || rate == 0)
            return {};
        const int length = 144 * bitrate * 1000 / rate + ((b2 >> 1) & 1);
        lengths.push_back(length);
        at += length;
    }
    return at == bytes.size() ? lengths : std::vector<int>{};
}

Result encode(const Mp3Encoder::EntryPoints& encoder, const EncoderConfig& config, const std::int16_t* samples,
              std::int64_t frames, int threads, int minimumSeconds, bool (*stop)())
{
    Result result;
    if (!encoder.complete() || frames <= 0)
        return result;
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    const std::int64_t streamFrames = (frames + DecodedDelay) / FrameSamples;
    // Several stretches a thread, taken in turn, so that a thread slowed by
    // the rest of the machine holds up no more than a small one.
    const int count = int(std::clamp<std::int64_t>(frames / (std::int64_t(minimumSeconds) * SampleRate), 1,
                                                   std::int64_t(threads) * StretchesPerThread));

    // Cuts, as stream frames, each where the audio is quietest near its share.
    std::vector<std::int64_t> cuts{0};
    for (int k = 1; k < count; ++k) {
        const std::int64_t cut = cutNear(samples, frames, streamFrames * k / count, cuts.back() + LeadFrames + 2);
        if (cut > 0)
            cuts.push_back(cut);
    }
    std::vector<Stretch> stretches(cuts.size());
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        Stretch& s = stretches[k];
        const bool last = k + 1 == cuts.size();
        s.first = k == 0 ? 0 : (cuts[k] - LeadFrames) * FrameSamples;
        s.keepFrom = k == 0 ? 0 : LeadFrames;
        if (!last) {
            s.keepCount = cuts[k + 1] - cuts[k];
            // Past the last frame kept, far enough for the encoder to have made it.
            s.last = std::min(frames, s.first + (s.keepFrom + s.keepCount + 2) * FrameSamples);
        } else {
            s.last = frames;
        }
    }
    // Opened one after the other: the encoder library sets itself up at its first stream.
    bool opened = true;
    for (Stretch& s : stretches) {
        if (encoder.beInitStream(config.data(), &s.samplesPerChunk, &s.outputBytes, &s.stream) != Mp3Encoder::Success) {
            s.stream = 0;
            opened = false;
        }
    }
    if (opened) {
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t k = next++; k < stretches.size(); k = next++)
                encodeStretch(encoder, samples, stretches[k], stop);
        };
        std::vector<std::thread> running;
        for (int t = 1; t < std::min<int>(threads, int(stretches.size())); ++t)
            running.emplace_back(work);
        work();
        for (std::thread& t : running)
            t.join();
    }
    for (Stretch& s : stretches) {
        if (s.stream)
            encoder.beCloseStream(s.stream);
    }

    for (const Stretch& s : stretches) {
        const std::vector<int> lengths = frameLengths(s.bytes);
        if (!s.ok || lengths.empty())
            return result;
        const std::int64_t end = s.keepCount < 0 ? std::int64_t(lengths.size()) : s.keepFrom + s.keepCount;
        if (end > std::int64_t(lengths.size()) || s.keepFrom > end)
            return result;
        qsizetype from = 0;
        for (std::int64_t i = 0; i < s.keepFrom; ++i)
            from += lengths[std::size_t(i)];
        qsizetype size = 0;
        for (std::int64_t i = s.keepFrom; i < end; ++i)
            size += lengths[std::size_t(i)];
        result.frames.append(s.bytes.constData() + from, size);
    }
    result.stretches = int(stretches.size());
    result.ok = true;
    return result;
}

}  // namespace Mp3Stretches
