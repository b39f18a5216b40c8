#include "recording/Mp3Stretches.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Mp3Stretches {

namespace {

constexpr int Bitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int Rates[4] = {44100, 48000, 32000, 0};
constexpr int SampleRate = 44100;
// How far from its ideal place a cut may move to find the quiet: about 4 s.
constexpr std::int64_t SearchFrames = 150;
// Audio is read and handed to an encoder this many frames at a time.
constexpr std::int64_t ReadFrames = 38 * FrameSamples;
// A frame hears the audio from 1104 samples before its place in the input to
// 1102 after. Of a long silence an encoder is still given this much, so that
// the frame before the copies hears only zeros and leaves a decoder silent.
constexpr std::int64_t SilenceLead = 2 * FrameSamples;
// Silence is looked for in blocks of this many stereo frames (64 bytes).
constexpr std::int64_t SilenceBlock = 16;

// True when the block of SilenceBlock stereo frames at `values` is all zero.
bool silentBlock(const std::int16_t* values)
{
#ifdef __SSE2__
    const auto* p = reinterpret_cast<const __m128i*>(values);
    const __m128i any = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)),
                                     _mm_or_si128(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3)));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF;
#else
    std::uint64_t any = 0;
    for (int i = 0; i < 8; ++i) {
        std::uint64_t word;
        std::memcpy(&word, values + 4 * i, 8);
        any |= word;
    }
    return any == 0;
#endif
}

// A hash of the audio a stretch was encoded from, to tell whether it changed
// afterwards. Eight 64-bit lanes, each adding its words and the product of
// their halves, mixed every kilobyte; a few instructions per 16 bytes.
class AudioHash {
public:
    void add(const std::int16_t* values, std::int64_t count)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(values);
        std::size_t size = std::size_t(count) * 2;
        total_ += size;
        for (; size >= 64; size -= 64, bytes += 64) {
#ifdef __SSE2__
            for (int i = 0; i < 4; ++i) {
                const __m128i data = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
                const __m128i keyed = _mm_xor_si128(data, _mm_set1_epi64x(std::int64_t(Keys[i])));
                const __m128i product = _mm_mul_epu32(keyed, _mm_srli_epi64(keyed, 32));
                lanes_[i] = _mm_add_epi64(lanes_[i], _mm_add_epi64(product, _mm_shuffle_epi32(data, 0x4E)));
            }
#else
            for (int i = 0; i < 8; ++i) {
                std::uint64_t data;
                std::memcpy(&data, bytes + 8 * i, 8);
                const std::uint64_t keyed = data ^ Keys[i / 2];
                lanes_[i] += (keyed & 0xFFFFFFFFu) * (keyed >> 32) + data * Prime;
            }
#endif
            if (++blocks_ % 16 == 0)
                mix();
        }
        for (; size > 0; --size, ++bytes)
            tail_ = (tail_ ^ *bytes) * Prime;
    }
    std::uint64_t value()
    {
        mix();
        std::uint64_t words[8];
        std::memcpy(words, &lanes_, sizeof words);
        std::uint64_t h = total_ * Prime ^ tail_;
        for (std::uint64_t w : words)
            h = (h ^ w) * Prime + (h >> 29);
        return h;
    }

private:
    static constexpr std::uint64_t Prime = 0x9E3779B185EBCA87ull;
    static constexpr std::uint64_t Keys[4] = {0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull,
                                              0x85EBCA77C2B2AE63ull};
    void mix()
    {
        std::uint64_t words[8];
        std::memcpy(words, &lanes_, sizeof words);
        for (std::uint64_t& w : words)
            w = (w ^ (w >> 47)) * Prime;
        std::memcpy(&lanes_, words, sizeof words);
    }
#ifdef __SSE2__
    __m128i lanes_[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
#else
    std::uint64_t lanes_[8] = {};
#endif
    std::uint64_t total_ = 0;
    std::uint64_t tail_ = 0;
    std::uint64_t blocks_ = 0;
};

// Reads [first, last) in pieces, giving each to `use`; false when a piece
// cannot be read or `use` says stop.
template <typename Use>
bool readPieces(const Reader& read, std::int64_t first, std::int64_t last, std::vector<std::int16_t>& scratch, Use use)
{
    scratch.resize(std::size_t(ReadFrames) * 2);
    for (std::int64_t at = first; at < last; at += ReadFrames) {
        const std::int64_t count = std::min(ReadFrames, last - at);
        const std::int16_t* values = read(at, count, scratch.data());
        if (!values || !use(values, count))
            return false;
    }
    return true;
}

}  // namespace

struct Pipeline::Encoder {
    Mp3Encoder::Stream stream = 0;
    std::uint32_t samplesPerChunk = 0;
    std::uint32_t outputBytes = 0;
    bool open = false;

    bool openWith(const Mp3Encoder::EntryPoints& encoder, const EncoderConfig& config)
    {
        open = encoder.beInitStream(config.data(), &samplesPerChunk, &outputBytes, &stream) == Mp3Encoder::Success;
        return open;
    }
    void close(const Mp3Encoder::EntryPoints& encoder)
    {
        if (open)
            encoder.beCloseStream(stream);
        open = false;
    }
};

// The two frames digital silence encodes to, learnt from an encoder given
// nothing but zeros, and how the encoder pads its frames.
struct Pipeline::SilentFrames {
    QByteArray frame[2];  // without and with the padding byte
    std::int64_t slotStep = 0;  // the fraction of a byte each frame falls behind, in units of 1/rate
    std::int64_t rate = 0;
    std::int64_t cycle = 1;  // frames after which the padding repeats

    // Whether frame `index` of an encoder's stream is padded: one byte each
    // time the frames have fallen a whole byte behind, none on the first.
    bool padded(std::int64_t index) const
    {
        auto due = [this](std::int64_t i) { return (i * slotStep + rate - 1) / rate; };
        return index > 0 && due(index) > due(index - 1);
    }
    const QByteArray& at(std::int64_t index) const { return frame[padded(index) ? 1 : 0]; }
};

struct Pipeline::Stretch {
    std::int64_t first = 0;  // input frames [first, last)
    std::int64_t last = 0;
    std::int64_t keepFrom = 0;  // output frames kept: [keepFrom, keepFrom + keepCount)
    std::int64_t keepCount = -1;  // -1: to the end
    bool early = false;  // read before the audio was complete
    bool started = false;
    bool done = false;  // encoded, and not waiting to be encoded again (under the mutex)
    std::uint64_t hash = 0;
    QByteArray bytes;
    bool ok = false;
    bool changed = false;
    bool retry = false;  // its copies of silence did not fit: encoded again with every frame
    bool encodeSilence = false;
    std::int64_t copied = 0;
};

Pipeline::Pipeline(const Mp3Encoder::EntryPoints& encoder, const EncoderConfig& config, Reader read, int threads,
                   std::int64_t stretchFrames, std::int64_t expectedFrames, bool (*stop)(), Silence silence)
    : encoder_(encoder), config_(config), read_(std::move(read)), stop_(stop), silence_(silence),
      stretchStreamFrames_(std::max<std::int64_t>(SearchFrames + 2 * LeadFrames + 4, stretchFrames / FrameSamples))
{
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    batch_ = std::size_t(threads) * StretchesPerThread;
    firstBatch_ = batch_;
    if (expectedFrames > 0)
        firstBatch_ = std::min<std::size_t>(
            batch_, std::size_t((expectedFrames + DecodedDelay) / FrameSamples / stretchStreamFrames_ + 1));
    threads = int(std::min<std::size_t>(std::size_t(threads), firstBatch_));
    for (int t = 0; t < threads; ++t)
        threads_.emplace_back([this, t] { work(t == 0); });
}

Pipeline::~Pipeline()
{
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
    for (auto& e : encoders_)
        e->close(encoder_);
}

void Pipeline::work(bool opensAhead)
{
    if (opensAhead) {
        learnSilentFrames();
        openBatch(firstBatch_);
        {
            std::lock_guard lock(mutex_);
            aheadOpened_ = true;
            dispatchLocked();
        }
        wake_.notify_all();
        idle_.notify_all();
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quitting_ || (aheadOpened_ && !jobs_.empty()); });
        if (quitting_)
            return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        lock.unlock();
        job();
        lock.lock();
        --busy_;
        dispatchLocked();
        if (busy_ == 0 && jobs_.empty())
            idle_.notify_all();
    }
}

void Pipeline::openBatch(std::size_t count)
{
    std::vector<std::unique_ptr<Encoder>> batch;
    for (std::size_t i = 0; i < count; ++i) {
        batch.push_back(std::make_unique<Encoder>());
        batch.back()->openWith(encoder_, config_);
    }
    std::lock_guard lock(mutex_);
    for (auto& e : batch) {
        free_.push_back(e.get());
        encoders_.push_back(std::move(e));
    }
}

void Pipeline::dispatchLocked()
{
    bool pushed = false;
    while (!opening_ && !ready_.empty() && !free_.empty()) {
        Stretch* s = ready_.front();
        ready_.pop_front();
        Encoder* e = free_.back();
        free_.pop_back();
        s->started = true;
        jobs_.push_back([this, s, e] {
            encodeStretch(*s, *e);
            std::lock_guard lock(mutex_);
            if (s->retry && !s->encodeSilence) {
                s->encodeSilence = true;
                ++retried_;
                ready_.push_back(s);
            } else {
                s->done = true;
                ++finished_;
                idle_.notify_all();
            }
        });
        pushed = true;
    }
    // None left for the stretches waiting: a batch, once nothing encodes.
    // While the audio still grows, the encoders waiting for it top theirs up
    // too, so that the stretches to come seldom wait for a batch.
    const bool wanted = !ready_.empty() ? free_.empty() : !planned_ && free_.size() < batch_ / 2;
    if (aheadOpened_ && !opening_ && wanted && busy_ == 0 && jobs_.empty()) {
        opening_ = true;
        const std::size_t count = planned_ ? std::min(batch_, ready_.size()) : batch_ - free_.size();
        jobs_.push_back([this, count] {
            openBatch(count);
            std::lock_guard lock(mutex_);
            opening_ = false;
        });
        pushed = true;
    }
    if (pushed)
        wake_.notify_all();
}

void Pipeline::run(std::function<void()> job)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Pipeline::waitIdle()
{
    std::unique_lock lock(mutex_);
    auto idle = [this] { return aheadOpened_ && busy_ == 0 && jobs_.empty() && ready_.empty() && !opening_; };
    // The writer is handed each stretch as it is done meanwhile: what waits
    // for the rest is not held.
    while (write_ && !idle()) {
        const std::uint64_t finished = finished_;
        idle_.wait(lock, [&] { return idle() || finished_ != finished; });
        lock.unlock();
        writeFinal();
        lock.lock();
    }
    idle_.wait(lock, idle);
}

const Reader& Pipeline::reader()
{
    std::lock_guard lock(mutex_);
    return completeRead_ ? completeRead_ : read_;
}

void Pipeline::learnSilentFrames()
{
    // Frames stand alone only at a constant bit rate without the reservoir.
    if (silence_ == Silence::Encoded || EncoderConfig::read32(config_.data(), EncoderConfig::EnableVbr) != 0
        || EncoderConfig::read32(config_.data(), EncoderConfig::NoReservoir) == 0)
        return;
    Encoder e;
    if (!e.openWith(encoder_, config_) || e.samplesPerChunk < 2) {
        e.close(encoder_);
        return;
    }
    const std::vector<std::int16_t> zeros(std::size_t(e.samplesPerChunk & ~1u));
    std::vector<std::uint8_t> output(e.outputBytes);
    QByteArray bytes;
    bool ok = true;
    for (std::int64_t left = 8 * FrameSamples * 2; ok && left > 0; left -= std::int64_t(zeros.size())) {
        std::uint32_t produced = 0;
        const auto count = std::uint32_t(std::min<std::int64_t>(left, std::int64_t(zeros.size())));
        ok = encoder_.beEncodeChunk(e.stream, count, zeros.data(), output.data(), &produced) == Mp3Encoder::Success
             && produced <= output.size();
        if (ok)
            bytes.append(reinterpret_cast<const char*>(output.data()), qsizetype(produced));
    }
    std::uint32_t produced = 0;
    ok = ok && encoder_.beDeinitStream(e.stream, output.data(), &produced) == Mp3Encoder::Success
         && produced <= output.size();
    e.close(encoder_);
    if (!ok)
        return;
    bytes.append(reinterpret_cast<const char*>(output.data()), qsizetype(produced));
    const std::vector<int> lengths = frameLengths(bytes);
    auto frames = std::make_unique<SilentFrames>();
    qsizetype at = 0;
    for (std::size_t i = 0; i < lengths.size(); at += lengths[i], ++i) {
        const QByteArray frame = bytes.mid(at, lengths[i]);
        const int padded = (quint8(frame.at(2)) >> 1) & 1;
        // The first frames are left out: they hear the encoder's start.
        if (i < 2)
            continue;
        if (frames->frame[padded].isEmpty())
            frames->frame[padded] = frame;
        else if (frames->frame[padded] != frame)
            return;  // silence does not always encode alike
    }
    if (frames->frame[0].isEmpty() || frames->frame[1].isEmpty())
        return;
    const auto b2 = quint8(frames->frame[0].at(2));
    frames->rate = Rates[(b2 >> 2) & 3];
    frames->slotStep = 144000LL * Bitrates[b2 >> 4] % frames->rate;
    frames->cycle = frames->rate / std::gcd(frames->slotStep, frames->rate);
    silent_ = std::move(frames);
}

void Pipeline::encodeStretch(Stretch& s, Encoder& e)
{
    s.ok = false;
    s.retry = false;
    s.copied = 0;
    s.bytes.clear();
    if (!e.open || e.samplesPerChunk < 2)
        return;
    std::vector<std::uint8_t> output(e.outputBytes);
    std::vector<std::int16_t> scratch;
    const std::uint32_t piece = e.samplesPerChunk & ~1u;
    s.bytes.reserve(qsizetype((s.last - s.first) / FrameSamples + 4) * 110);
    AudioHash hash;
    auto append = [&](std::uint32_t produced) {
        if (produced > output.size())
            return false;
        s.bytes.append(reinterpret_cast<const char*>(output.data()), qsizetype(produced));
        return true;
    };
    std::int64_t fed = 0;  // stereo frames handed to the encoder
    auto feed = [&](const std::int16_t* values, std::int64_t frames, bool advance = true) {
        for (std::uint64_t left = std::uint64_t(frames) * 2; left > 0;) {
            const std::uint32_t count = std::uint32_t(std::min<std::uint64_t>(left, piece));
            std::uint32_t produced = 0;
            if (encoder_.beEncodeChunk(e.stream, count, values, output.data(), &produced) != Mp3Encoder::Success
                || !append(produced))
                return false;
            if (advance)
                values += count;
            left -= count;
        }
        fed += frames;
        return true;
    };
    // Zeros are held back until it is known how long they last; of a long
    // run the encoder is given its first frames and the rest of its last
    // frame, and copies of the silent frame stand for the whole frames between.
    const SilentFrames* silent = s.encodeSilence ? nullptr : silent_.get();
    std::vector<std::int16_t> zeros;
    if (silent)
        zeros.assign(piece, 0);
    std::int64_t held = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> copies;  // before the encoder's frame, how many
    auto feedZeros = [&](std::int64_t frames) {
        for (; frames > 0; frames -= std::int64_t(piece / 2))
            if (!feed(zeros.data(), std::min<std::int64_t>(frames, piece / 2), false))
                return false;
        return true;
    };
    auto release = [&] {
        const std::int64_t from = (fed + SilenceLead + FrameSamples - 1) / FrameSamples * FrameSamples;
        std::int64_t frames = fed + held >= from ? (fed + held - from) / FrameSamples : 0;
        if (silence_ == Silence::CopiedCycles)
            frames -= frames % silent->cycle;
        if (frames > 0) {
            const std::int64_t before = from - fed;
            if (!feedZeros(before))
                return false;
            copies.emplace_back(from / FrameSamples, frames);
            s.copied += frames;
            held -= before + frames * FrameSamples;
        }
        const bool ok = feedZeros(held);
        held = 0;
        return ok;
    };
    const bool read = readPieces(reader(), s.first, s.last, scratch, [&](const std::int16_t* values, std::int64_t frames) {
        if (stop_ && stop_())
            return false;
        if (s.early)
            hash.add(values, frames * 2);
        if (!silent)
            return feed(values, frames);
        for (std::int64_t i = 0; i < frames;) {
            std::int64_t j = i;
            while (j < frames && (frames - j < SilenceBlock || !silentBlock(values + 2 * j)))
                j = std::min(frames, j + SilenceBlock);
            if (j > i && !(release() && feed(values + 2 * i, j - i)))
                return false;
            for (; j + SilenceBlock <= frames && silentBlock(values + 2 * j); j += SilenceBlock)
                held += SilenceBlock;
            i = j;
        }
        return true;
    });
    std::uint32_t produced = 0;
    const bool flushed = read && (!silent || release())
                         && encoder_.beDeinitStream(e.stream, output.data(), &produced) == Mp3Encoder::Success
                         && append(produced);
    e.close(encoder_);
    s.hash = hash.value();
    s.ok = flushed;
    if (!flushed || copies.empty())
        return;

    // The copies go in where the frames they stand for would have been, each
    // padded as the encoder would have padded a frame there; each follows a
    // frame of the encoder's own that is silent, so a decoder meets them silent.
    const std::vector<int> lengths = frameLengths(s.bytes);
    QByteArray joined;
    joined.reserve(s.bytes.size() + qsizetype(s.copied) * silent->frame[1].size());
    qsizetype at = 0;
    std::int64_t index = 0;  // of the frame in the stream without the copies' shortcut
    std::size_t next = 0;
    for (std::size_t j = 0; j <= lengths.size(); ++j) {
        for (; next < copies.size() && std::size_t(copies[next].first) == j; ++next) {
            const QByteArray before = j == 0 ? QByteArray() : s.bytes.mid(at - lengths[j - 1], lengths[j - 1]);
            if (before.isEmpty() || before != silent->frame[(quint8(before.at(2)) >> 1) & 1]) {
                s.ok = false;
                s.retry = true;
                return;
            }
            for (std::int64_t k = 0; k < copies[next].second; ++k)
                joined.append(silent->at(index++));
        }
        if (j == lengths.size())
            break;
        joined.append(s.bytes.constData() + at, lengths[j]);
        at += lengths[j];
        ++index;
    }
    if (next != copies.size() || lengths.empty()) {
        s.ok = false;
        s.retry = true;
        return;
    }
    s.bytes = std::move(joined);
}

// The stream frame nearest `ideal` (and after `after`) at which the audio
// around a cut is quietest; -1 when there is none within the audio.
std::int64_t Pipeline::cutNear(std::int64_t ideal, std::int64_t after, std::int64_t available)
{
    const std::int64_t from = std::max(ideal - SearchFrames, after + 1);
    const std::int64_t to = ideal + SearchFrames;
    if (from > to)
        return -1;
    // The cut at stream frame c is judged by the energy of the left channel
    // over the two frames of audio around where it is heard.
    const std::int64_t lo = std::max<std::int64_t>(0, from * FrameSamples - DecodedDelay - FrameSamples);
    const std::int64_t hi = std::min(available, to * FrameSamples - DecodedDelay + FrameSamples);
    if (hi <= lo)
        return -1;
    cutScratch_.resize(std::size_t(hi - lo) * 2);
    const std::int16_t* values = reader()(lo, hi - lo, cutScratch_.data());
    if (!values)
        return -1;
    std::int64_t best = -1;
    double quietest = std::numeric_limits<double>::max();
    for (std::int64_t c = from; c <= to; ++c) {
        const std::int64_t at = c * FrameSamples - DecodedDelay;
        if ((c - LeadFrames) * FrameSamples < 0 || at + 2 * FrameSamples > available)
            continue;
        double sum = 0;
        for (std::int64_t i = std::max(at - FrameSamples, lo); i < std::min(at + FrameSamples, hi); i += 2) {
            const double v = values[2 * (i - lo)];
            sum += v * v;
        }
        if (sum < quietest) {
            quietest = sum;
            best = c;
        }
    }
    return best;
}

void Pipeline::plan(std::int64_t available, bool complete)
{
    std::vector<Stretch*> planned;
    for (;;) {
        const std::int64_t ideal = std::int64_t(cuts_.size()) * stretchStreamFrames_;
        // The search around the cut and the two frames the stretch before it runs on.
        if ((ideal + SearchFrames + LeadFrames + 3) * FrameSamples > available)
            break;
        const std::int64_t cut = cutNear(ideal, cuts_.back() + LeadFrames + 2, available);
        if (cut < 0)
            break;
        auto s = std::make_unique<Stretch>();
        const std::int64_t previous = cuts_.back();
        s->first = cuts_.size() == 1 ? 0 : (previous - LeadFrames) * FrameSamples;
        s->keepFrom = cuts_.size() == 1 ? 0 : LeadFrames;
        s->keepCount = cut - previous;
        // Past the last frame kept, far enough for the encoder to have made it.
        s->last = s->first + (s->keepFrom + s->keepCount + 2) * FrameSamples;
        s->early = !complete && s->last > settled_;
        cuts_.push_back(cut);
        planned.push_back(s.get());
        stretches_.push_back(std::move(s));
    }
    if (complete) {
        auto s = std::make_unique<Stretch>();
        s->first = cuts_.size() == 1 ? 0 : (cuts_.back() - LeadFrames) * FrameSamples;
        s->keepFrom = cuts_.size() == 1 ? 0 : LeadFrames;
        s->last = available;
        planned.push_back(s.get());
        stretches_.push_back(std::move(s));
    }
    std::lock_guard lock(mutex_);
    planned_ = planned_ || complete;
    ready_.insert(ready_.end(), planned.begin(), planned.end());
    dispatchLocked();
}

void Pipeline::writeTo(Writer write)
{
    write_ = std::move(write);
}

void Pipeline::grow(std::int64_t frames, bool settled)
{
    if (settled)
        settled_ = std::max(settled_, frames);
    plan(frames, false);
    writeFinal();
}

// Appends the frames of the stretch's output that cover the stretch; false
// when its output is not whole frames or holds too few.
bool Pipeline::keptFrames(const Stretch& s, QByteArray& into) const
{
    const std::vector<int> lengths = frameLengths(s.bytes);
    if (lengths.empty())
        return false;
    const std::int64_t end = s.keepCount < 0 ? std::int64_t(lengths.size()) : s.keepFrom + s.keepCount;
    if (end > std::int64_t(lengths.size()) || s.keepFrom > end)
        return false;
    qsizetype from = 0;
    for (std::int64_t i = 0; i < s.keepFrom; ++i)
        from += lengths[std::size_t(i)];
    qsizetype size = 0;
    for (std::int64_t i = s.keepFrom; i < end; ++i)
        size += lengths[std::size_t(i)];
    into.append(s.bytes.constData() + from, size);
    return true;
}

// Hands the writer each stretch that is final, in order, and lets go of its
// bytes; stops at the first that is not (or failed). False once a write failed.
bool Pipeline::writeFinal()
{
    if (!write_)
        return true;
    QByteArray kept;
    while (!writeFailed_ && written_ < stretches_.size()) {
        Stretch& s = *stretches_[written_];
        {
            std::lock_guard lock(mutex_);
            if (!s.done || s.early || !s.ok || s.changed)
                break;
        }
        kept.clear();
        if (!keptFrames(s, kept))
            break;
        if (!write_(kept.constData(), kept.size()))
            writeFailed_ = true;
        copied_ += s.copied;
        s.bytes = QByteArray();
        ++written_;
    }
    return !writeFailed_;
}

Result Pipeline::finish(std::int64_t frames, Reader complete)
{
    Result result;
    if (!encoder_.complete() || frames <= 0)
        return result;
    {
        std::lock_guard lock(mutex_);
        completeRead_ = std::move(complete);
    }
    plan(frames, true);
    waitIdle();
    // What was read before the audio was complete is read again.
    for (auto& stretch : stretches_) {
        if (!stretch->early)
            continue;
        run([this, &s = *stretch] {
            AudioHash hash;
            std::vector<std::int16_t> scratch;
            const bool read = s.ok && readPieces(reader(), s.first, s.last, scratch, [&](const std::int16_t* values, std::int64_t n) {
                hash.add(values, n * 2);
                return !(stop_ && stop_());
            });
            std::lock_guard lock(mutex_);
            s.changed = !read || hash.value() != s.hash;
            s.early = false;
        });
    }
    waitIdle();
    if (stop_ && stop_())
        return result;
    // Those whose audio changed after it was read, each with an encoder of its own.
    {
        std::lock_guard lock(mutex_);
        for (auto& s : stretches_) {
            if (!s->changed)
                continue;
            ++result.redone;
            s->changed = false;
            s->done = false;
            ready_.push_back(s.get());
        }
        result.redone += retried_;
        dispatchLocked();
    }
    waitIdle();

    const bool writing = bool(write_);
    writeFinal();
    if (writeFailed_ || (writing && written_ < stretches_.size()))
        return result;
    for (std::size_t k = writing ? stretches_.size() : 0; k < stretches_.size(); ++k) {
        const Stretch& s = *stretches_[k];
        if (!s.ok || !keptFrames(s, result.frames))
            return result;
        copied_ += s.copied;
    }
    result.copied = copied_;
    result.stretches = int(stretches_.size());
    result.ok = true;
    return result;
}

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
              std::int64_t frames, int threads, int minimumSeconds, bool (*stop)(), Silence silence)
{
    if (!encoder.complete() || frames <= 0)
        return {};
    if (threads <= 0)
        threads = int(std::max(1u, std::thread::hardware_concurrency()));
    const std::int64_t count = std::max<std::int64_t>(frames / (std::int64_t(minimumSeconds) * SampleRate), 1);
    const std::int64_t streamFrames = (frames + DecodedDelay) / FrameSamples;
    const std::int64_t stretch = (streamFrames + count - 1) / count * FrameSamples;
    Pipeline pipeline(
        encoder, config,
        [samples](std::int64_t first, std::int64_t, std::int16_t*) { return samples + 2 * first; }, threads,
        count == 1 ? frames + 2 * DecodedDelay : stretch, frames, stop, silence);
    return pipeline.finish(frames);
}

}  // namespace Mp3Stretches
