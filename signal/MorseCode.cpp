#include "signal/MorseCode.h"

#include "signal/MixKernel.h"
#include "signal/RandomStream.h"
#include "signal/RuntimeRandom.h"
#include "signal/SineToneCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

bool RendererOptions::StraightKey = false;
int RendererOptions::FistQuality = 0;
bool RendererOptions::VariableWeight = false;
bool RendererOptions::Chirp = false;

void SetVariableWeight(bool on)
{
    RendererOptions::VariableWeight = on;
}

void SetFistQuality(int quality)
{
    RendererOptions::FistQuality = quality;
}

int DrawRandom(int n)
{
    if (n == 0)
        return 0;
    return RuntimeRandom::draw() % n;
}

namespace {

constexpr int MaxSpacingUnit = 19000;  // values: 9500 frames, about 215 ms
constexpr int Clip = MixKernel::Clip;

int codeLength(const MorseEntry& entry)
{
    return int(strnlen(entry.code, sizeof entry.code));
}

// Whole milliseconds first, then whole frames, then values.
int dotLengthAt(int wpm)
{
    return (1200 / wpm) * 44100 / 1000 * 2;
}

// A character's slot in dot lengths: two per dot and four per dash (each with
// the gap after it), five per word space, and two more that widen the last
// gap into the space between characters.
int unitCountOf(const MorseEntry& entry)
{
    int units = 2;
    const int characters = codeLength(entry);
    for (int i = 0; i < characters; ++i) {
        switch (entry.code[i]) {
        case '.': units += 2; break;
        case '-': units += 4; break;
        case ' ': units += 5; break;
        default: break;
        }
    }
    return units;
}

// A straight-key length: shorter 4 times in 9, nominal 3, longer 2.
int varied(int length, int percent)
{
    const int d = DrawRandom(9);
    if (d >= 7)
        return length * (100 + percent) / 100;
    if (d <= 3)
        return length * (100 - percent) / 100;
    return length;
}

}  // namespace

MorseCode::MorseCode(const MorseEntry& entry, int wpm, int pitch, int effectiveThousandths)
    : entry_(entry), wpm_(std::max(wpm, 1)), pitch_(pitch)
{
    dotLength_ = dotLengthAt(wpm_);
    dashLength_ = 3 * dotLength_;
    unitCount_ = unitCountOf(entry_);

    // No effective-speed selection reads as 0; it plays at 1/10.
    const int thousandths = effectiveThousandths > 0 ? effectiveThousandths : 100;
    spacingUnit_ = std::min(dotLength_ * 1000 / thousandths, MaxSpacingUnit);
    slotLength_ = unitCount_ * spacingUnit_;
    joinedLength_ = (unitCount_ - 2) * dotLength_;

    // The longest render (every element drawn long) is 1.3 dot lengths per unit;
    // below about 3 wpm the capped spacing unit no longer covers that.
    bufferValues_ = std::max(4 * unitCount_ * spacingUnit_, 2 * unitCount_ * dotLength_);

    if (RendererOptions::VariableWeight)
        weight_ = 30 + DrawRandom(40);
    Render();
}

MorseCode::~MorseCode() = default;

int MorseCode::PlayedBytesOf(const MorseEntry& entry, int wpm, int effectiveThousandths, bool joined)
{
    const int dotLength = dotLengthAt(std::max(wpm, 1));
    const int unitCount = unitCountOf(entry);
    if (joined)
        return 2 * ((unitCount - 2) * dotLength);
    const int thousandths = effectiveThousandths > 0 ? effectiveThousandths : 100;
    const int spacingUnit = std::min(dotLength * 1000 / thousandths, MaxSpacingUnit);
    return 2 * (unitCount * spacingUnit);
}

void MorseCode::Render()
{
    straightKey_ = RendererOptions::StraightKey;
    chirp_ = RendererOptions::Chirp;
    length_ = 0;
    elementCount_ = 0;
    const int characters = codeLength(entry_);
    for (int i = 0; i < characters; ++i) {
        switch (entry_.code[i]) {
        case '-': AddDash(); break;
        case '.': AddDot(); break;
        case ' ':
            for (int gap = 0; gap < 5; ++gap)
                AddGap();
            break;
        default: break;
        }
    }
    AddGap();
    AddGap();
    renderedLength_ = length_;
    length_ = slotLength_;
}

void MorseCode::AddDot()
{
    int tone = dotLength_;
    int gap = dotLength_;
    if (straightKey_) {
        const int percent = RendererOptions::FistQuality == 1 ? 30 : 20;
        tone = varied(dotLength_, percent);
        gap = varied(dotLength_, percent);
    }
    if (RendererOptions::VariableWeight) {
        const int total = tone + gap;
        tone = total * weight_ / 100;
        gap = total - tone;
    }
    addElement(tone, gap);
}

void MorseCode::AddDash()
{
    int tone = dashLength_;
    int gap = dotLength_;
    if (straightKey_) {
        const int percent = RendererOptions::FistQuality == 1 ? 30 : 20;
        tone = varied(dashLength_, percent);
        gap = varied(dotLength_, percent);
    }
    if (RendererOptions::VariableWeight) {
        // Opposite to the dot: a heavy weight shortens dashes.
        const int total = tone + gap;
        tone = tone + (dotLength_ / 2) - (dotLength_ * weight_ / 100);
        gap = total - tone;
    }
    addElement(tone, gap);
}

void MorseCode::AddGap()
{
    int gap = dotLength_;
    if (straightKey_) {
        // Always 20 percent, whatever the fist.
        const int d = DrawRandom(9);
        if (d >= 7)
            gap = dotLength_ * 120 / 100;
        else if (d <= 3)
            gap = dotLength_ * 80 / 100;
    }
    if (elementCount_ < MaxElements)
        elements_[size_t(elementCount_++)] = Element{length_, 0, gap};
    length_ += gap;
}

void MorseCode::addElement(int tone, int gap)
{
    if (elementCount_ < MaxElements) {
        elements_[size_t(elementCount_)] = Element{length_, tone, gap};
        WriteTone(tone);
        ++elementCount_;
    }
    length_ += tone + gap;
}

// Takes the tone for the element being added; the buffer gets it when made.
void MorseCode::WriteTone(int values)
{
    if (values / 2 <= 0)
        return;
    for (int k = elementCount_ - 1; k >= 0; --k) {
        if (tones_[size_t(k)]) {
            const Element& before = elements_[size_t(k)];
            tonesApart_ = tonesApart_ && length_ >= before.start + 2 * (before.tone / 2);
            break;
        }
    }
    bool fresh = false;
    tones_[size_t(elementCount_)] = SineToneCache::tone(values, pitch_, chirp_, &fresh);
    freshTones_[size_t(elementCount_)] = fresh;
}

// The buffer as rendering leaves it: zero-filled, each tone written at its
// start in order, an odd last value of a tone left silent.
void MorseCode::materialise() const
{
    samples_ = std::make_unique<std::int16_t[]>(size_t(bufferValues_));
    for (int k = 0; k < elementCount_; ++k) {
        const SineToneCache::Tone& t = tones_[size_t(k)];
        if (!t)
            continue;
        const int start = elements_[size_t(k)].start;
        const int count = std::min(int(t->size()), bufferValues_ - start);
        if (start >= 0 && count > 0)
            std::memcpy(samples_.get() + start, t->data(), size_t(count) * sizeof(std::int16_t));
    }
}

namespace {

inline std::int16_t clipped64(std::int64_t x)
{
    return std::int16_t(std::clamp<std::int64_t>(x, -Clip, Clip));
}

// Levels and noise the send cycle can pass take the fast kernel.
bool fitsKernel(int levelPercent, int noiseAmplitude)
{
    return levelPercent >= -MixKernel::MaxFastLevel && levelPercent <= MixKernel::MaxFastLevel
           && noiseAmplitude >= 0 && noiseAmplitude < (1 << 17);
}

// The noise holds for runs of 16 values counted back from the last one; the
// values ahead of the first run get none. Returns the last offset drawn.
template <typename Draw>
int mixNoise(std::int16_t* out, const std::int16_t* src, int n, int level, int half, Draw draw)
{
    const int first = (n - 1) % 16;
    MixKernel::fast(src, out, first, level, 0);
    int offset = half;
    int block = first;
    for (; block + 16 <= n; block += 16) {
        offset = draw();
        MixKernel::block16(src + block, out + block, level, half - offset);
    }
    if (block < n) {
        offset = draw();
        MixKernel::fast(src + block, out + block, n - block, level, half - offset);
    }
    return offset;
}

}  // namespace

void MorseCode::MixInto(std::int16_t* output, int noiseAmplitude, bool joined, int levelPercent)
{
    const int n = joined ? joinedLength_ : slotLength_;
    if (noiseAmplitude != 0)
        noiseOffset_ = noiseAmplitude / 2;
    if (n <= 0)
        return;
    // Within these every noise value and every scaled tone value fits 16 bits.
    const bool fromTones = tonesApart_ && levelPercent >= -100 && levelPercent <= 100
                           && noiseAmplitude >= 0 && noiseAmplitude <= 2 * Clip;
    if (fromTones)
        mixFromTones(output, n, noiseAmplitude, levelPercent);
    else
        mixFromBuffer(output, n, noiseAmplitude, levelPercent);
}

namespace {

// The noise bed of one mix: nothing ahead of `first`, then one value per run
// of 16 values (the last run may be shorter).
struct NoiseBed {
    int first = 0;
    const std::int16_t* runs = nullptr;

    // Calls piece(from, to, value) for each stretch of [from, to) that lies
    // on one bed value, in order: whole runs of 16 in the middle.
    template <typename Piece>
    void pieces(int from, int to, Piece piece) const
    {
        const int silent = std::min(to, first);
        if (from < silent) {
            piece(from, silent, std::int16_t(0));
            from = silent;
        }
        if (from >= to)
            return;
        int r = (from - first) / 16;
        const int runStart = first + 16 * r;
        if (from > runStart) {
            const int end = std::min(to, runStart + 16);
            piece(from, end, runs[r]);
            from = end;
            ++r;
        }
        for (; from + 16 <= to; from += 16, ++r)
            piece(from, from + 16, runs[r]);
        if (from < to)
            piece(from, to, runs[r]);
    }

    // Writes the bed over [from, to).
    void write(std::int16_t* out, int from, int to) const
    {
        pieces(from, to, [out](int a, int b, std::int16_t value) {
            if (b - a == 16)
                MixKernel::fillRun(out + a, 16, value);
            else
                std::fill(out + a, out + b, value);
        });
    }

    // out[i] = op(tone[i - from], bed value) over [from, to).
    template <typename Op>
    void under(const std::int16_t* tone, std::int16_t* out, int from, int to, Op op) const
    {
        const int start = from;
        pieces(from, to, [&](int a, int b, std::int16_t value) {
            if (b - a == 16)
                op(tone + (a - start), out + a, 16, value);
            else
                op(tone + (a - start), out + a, b - a, value);
        });
    }
};

}  // namespace

// One pass over the output: the noise bed (or silence) between the tones,
// each tone at the level on the bed under it, clip(tone * level / 100 +
// noise) as value by value. The noise values are drawn first, one per run.
void MorseCode::mixFromTones(std::int16_t* output, int n, int noiseAmplitude, int levelPercent)
{
    // Each tone is written once, over what lies under it: they must not overlap.
    for (int k = 0, end = 0; k < elementCount_ && levelPercent != 0; ++k) {
        const SineToneCache::Tone& raw = tones_[size_t(k)];
        const int start = elements_[size_t(k)].start;
        if (!raw || start >= n)
            continue;
        if (start < end) {
            mixFromBuffer(output, n, noiseAmplitude, levelPercent);
            return;
        }
        end = start + int(raw->size());
    }

    thread_local std::vector<std::int16_t> runs;
    NoiseBed bed;
    if (noiseAmplitude == 0) {
        bed.first = n;
    } else {
        const int half = noiseAmplitude / 2;
        bed.first = (n - 1) % 16;
        const int count = (n - bed.first + 15) / 16;
        runs.resize(size_t(count));
        RandomStream stream;
        const DrawModulo modulo(noiseAmplitude);
        int r = 0;
        for (; r + 4 <= count; r += 4) {
            int draws[4];
            stream.draw4(draws);
            for (int k = 0; k < 4; ++k)
                runs[size_t(r + k)] = std::int16_t(half - modulo(draws[k]));
        }
        for (; r < count; ++r)
            runs[size_t(r)] = std::int16_t(half - modulo(stream.draw()));
        noiseOffset_ = half - runs[size_t(count - 1)];
        bed.runs = runs.data();
    }

    int written = 0;
    if (levelPercent != 0) {
        for (int k = 0; k < elementCount_; ++k) {
            const SineToneCache::Tone& raw = tones_[size_t(k)];
            const Element& element = elements_[size_t(k)];
            if (!raw || element.start >= n)
                continue;
            const int count = std::min(int(raw->size()), n - element.start);
            bed.write(output, written, element.start);
            const int from = element.start;
            const int to = from + count;
            if (levelPercent != 100 && freshTones_[size_t(k)]) {
                // A tone seen once may never come again: no scaled copy for it.
                bed.under(raw->data(), output, from, to,
                          [levelPercent](const std::int16_t* tone, std::int16_t* out, int values, std::int16_t noise) {
                              MixKernel::fast(tone, out, values, levelPercent, noise);
                          });
            } else {
                const SineToneCache::Tone scaled = levelPercent == 100
                    ? raw
                    : SineToneCache::scaledTone(raw, element.tone, pitch_, chirp_, levelPercent);
                bed.under(scaled->data(), output, from, to,
                          [](const std::int16_t* tone, std::int16_t* out, int values, std::int16_t noise) {
                              MixKernel::addConstClipped(tone, out, values, noise);
                          });
            }
            written = to;
        }
    }
    bed.write(output, written, n);
}

void MorseCode::mixFromBuffer(std::int16_t* output, int n, int noiseAmplitude, int levelPercent)
{
    const std::int16_t* src = Samples();
    const int half = noiseAmplitude / 2;
    if (!fitsKernel(levelPercent, noiseAmplitude)) {
        // Far outside what the send cycle passes: the same steps in 64 bits.
        std::int64_t offset = half;
        for (int i = 0; i < n; ++i) {
            std::int64_t x = std::int64_t(src[i]) * levelPercent / 100;
            if (noiseAmplitude != 0) {
                if ((n - 1 - i) % 16 == 0)
                    offset = DrawRandom(noiseAmplitude);
                x = x + half - offset;
            }
            output[i] = clipped64(x);
        }
        if (noiseAmplitude != 0)
            noiseOffset_ = int(offset);
        return;
    }
    if (noiseAmplitude == 0) {
        MixKernel::fast(src, output, n, levelPercent, 0);
        return;
    }
    RandomStream stream;
    const DrawModulo modulo(noiseAmplitude);
    noiseOffset_ = mixNoise(output, src, n, levelPercent, half, [&] { return modulo(stream.draw()); });
}
